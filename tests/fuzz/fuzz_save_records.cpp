// The save records' decoding: the first byte picks the file, the rest is its decrypted body (the
// MessagePack map, or the fish file's raw bytes). Any body loads, keeps what it can or is refused with
// a reason; none crashes, and what loads packs and reads back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/core/save/SaveData.h"
#include "game/core/save/SaveDataPacker.h"
#include "game/core/save/SaveData_CommonSaveData.h"
#include "game/core/save/SaveData_CourseRelease.h"
#include "game/core/save/SaveData_EventData.h"
#include "game/core/save/SaveData_FishData.h"
#include "game/core/save/SaveData_MissionData.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/save/SaveData_SystemData.h"
#include "game/core/save/SaveData_TournamentData.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

template <class R>
void FuzzSaveRecord(const uint8_t* data, size_t size) {
    R record;
    std::string error;
    if (!tarn::SaveDataPacker::Unpack(data, size, record, error, "fuzz.dat")) {
        if (error.empty()) std::abort();  // a refusal always says why
        return;
    }
    // What was read is a record the game can write and read again.
    const std::vector<uint8_t> packed = tarn::SaveDataPacker::Pack(record);
    R again;
    if (!tarn::SaveDataPacker::Unpack(packed.data(), packed.size(), again, error, "fuzz.dat")) std::abort();
}

void FuzzFishFile(const uint8_t* data, size_t size) {
    tarn::SaveData::FishData fish;
    if (!fish.Load(std::vector<uint8_t>(data, data + size))) return;
    std::vector<uint8_t> out;
    fish.Save(out);
    if (out.size() != tarn::SaveData::FishData::FileSize) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tarn::fuzz::QuietLog();
    if (size < 1) return 0;
    const uint8_t* body = data + 1;
    const size_t n = size - 1;
    using S = tarn::SaveData;
    switch (data[0] % 9) {
        case 0:
            FuzzSaveRecord<S::SystemData>(body, n);
            break;
        case 1:
            FuzzSaveRecord<S::PlayerData>(body, n);
            break;
        case 2:
            FuzzSaveRecord<S::MissionData>(body, n);
            break;
        case 3:
            FuzzSaveRecord<S::TournamentData>(body, n);
            break;
        case 4:
            FuzzSaveRecord<S::EventData>(body, n);
            break;
        case 5:
            FuzzSaveRecord<S::CourseRelease>(body, n);
            break;
        case 6:
            FuzzSaveRecord<S::NiftyCloudData>(body, n);
            break;
        case 7:
            FuzzSaveRecord<S::CommonSaveData>(body, n);
            break;
        default:
            FuzzFishFile(body, n);
            break;
    }
    return 0;
}
