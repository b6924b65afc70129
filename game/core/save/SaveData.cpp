#include "game/core/save/SaveData.h"

#include <chrono>
#include <ctime>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Storage.h"
#include "game/core/Common.h"
#include "game/core/Tarn3Define.h"
#include "game/core/save/SaveCrypto.h"
#include "game/core/save/SaveDataLink.h"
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
#include "game/core/save/SaveSettings.h"

namespace tarn {

namespace {

enum class ReadOutcome { Loaded, Missing, Damaged, NoKey };

void PutLE32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

int32_t GetLE32(const uint8_t* p) {
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

bool IsUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = uint8_t(s[i]);
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k) {
            if ((uint8_t(s[i + k]) & 0xc0) != 0x80) return false;
        }
        i += n;
    }
    return true;
}

// The encrypted layout: IV length (always 16), IV text, cipher length, cipher. Both lengths are
// checked against the file before anything is read behind them.
bool OpenEncrypted(const std::vector<uint8_t>& file, std::vector<uint8_t>& plain, std::string& reason) {
    if (file.size() < 4) {
        reason = eng::Format("only {0} bytes", file.size());
        return false;
    }
    const int32_t ivLength = GetLE32(file.data());
    if (ivLength != SaveData::EncryptPasswordCount) {
        reason = eng::Format("an IV length of {0}", ivLength);
        return false;
    }
    const size_t cipherAt = 8 + size_t(ivLength);
    if (file.size() < cipherAt) {
        reason = "cut short inside the IV";
        return false;
    }
    const int32_t cipherLength = GetLE32(file.data() + 4 + ivLength);
    if (cipherLength <= 0 || cipherLength % int32_t(SaveCrypto::BlockBytes) != 0) {
        reason = eng::Format("a cipher length of {0}", cipherLength);
        return false;
    }
    if (file.size() - cipherAt < size_t(cipherLength)) {
        reason = eng::Format("a cipher of {0} bytes with {1} left", cipherLength, file.size() - cipherAt);
        return false;
    }
    const std::string iv(reinterpret_cast<const char*>(file.data() + 4), size_t(ivLength));
    if (!IsUtf8(iv)) {
        reason = "an IV that is not a text";
        return false;
    }
    const std::vector<uint8_t> cipher(file.begin() + std::ptrdiff_t(cipherAt),
                                      file.begin() + std::ptrdiff_t(cipherAt) + cipherLength);
    if (!SaveData::DecryptAes(cipher, iv, plain)) {
        reason = "it does not decrypt with the save key";
        return false;
    }
    return true;
}

void KeepAside(std::string_view name, const std::string& reason) {
    const std::string path = SaveData::PathOf(name);
    eng::Storage::Rename(path, path + ".corrupt");
    eng::Log::Error(
        eng::Format("{0} could not be read ({1}); kept as {0}.corrupt and started afresh", name, reason));
}

template <class R>
ReadOutcome ReadRecord(std::string_view name, std::unique_ptr<R>& slot) {
    const std::string path = SaveData::PathOf(name);
    if (!eng::Storage::Exists(path)) return ReadOutcome::Missing;
    if (!SaveSettings::HasKey()) {
        // Without the key nothing can be told about the file, so it is left exactly as it is.
        eng::Log::Error(eng::Format("{0} is left unread: the save key setting is unavailable", name));
        return ReadOutcome::NoKey;
    }
    std::string reason = "it cannot be opened";
    std::vector<uint8_t> plain;
    if (auto bytes = eng::Storage::ReadAllBytes(path); bytes && OpenEncrypted(*bytes, plain, reason)) {
        auto record = std::make_unique<R>();
        if (SaveDataPacker::Unpack(plain.data(), plain.size(), *record, reason, name)) {
            slot = std::move(record);
            return ReadOutcome::Loaded;
        }
    }
    KeepAside(name, reason);
    slot.reset();
    return ReadOutcome::Damaged;
}

template <class R>
bool WriteRecord(std::string_view name, const R* record) {
    if (!record) {
        eng::Log::Error(eng::Format("{0} not saved: its record has not been loaded", name));
        return false;
    }
    if (!SaveSettings::HasKey()) {
        eng::Log::Error(eng::Format("{0} not saved: the save key setting is unavailable", name));
        return false;
    }
    const std::vector<uint8_t> plain = SaveDataPacker::Pack(*record);
    std::string iv;
    std::vector<uint8_t> cipher;
    if (!SaveData::EncryptAes(plain, iv, cipher)) {
        eng::Log::Error(eng::Format("{0} not saved: it could not be encrypted", name));
        return false;
    }
    std::vector<uint8_t> file;
    file.reserve(8 + iv.size() + cipher.size());
    PutLE32(file, uint32_t(iv.size()));
    file.insert(file.end(), iv.begin(), iv.end());
    PutLE32(file, uint32_t(cipher.size()));
    file.insert(file.end(), cipher.begin(), cipher.end());
    return eng::Storage::WriteAllBytes(SaveData::PathOf(name), file);
}

}  // namespace

SaveData::SaveData() = default;
SaveData::~SaveData() = default;

std::string SaveData::PathOf(std::string_view fileName) {
    return Common::GetDocumentPath() + std::string(fileName);
}

// --- the whole store ------------------------------------------------------------------------------

void SaveData::Load() {
    LoadSystemData();
    LoadPlayerData();
    LoadFishData();
    LoadMissionData();
    LoadTournamentData();
    LoadEventData();
    LoadCorseReleaseData();
    LoadNiftyCloudData();
    LoadCommonData();
}

bool SaveData::Save() {
    eng::Storage::WriteBatch batch;  // nine atomic files, one flush
    bool ok = SaveSystemData();
    ok = SavePlayerData() && ok;
    ok = SaveFishData() && ok;
    ok = SaveMissionData() && ok;
    ok = SaveTournamentData() && ok;
    ok = SaveEventData() && ok;
    ok = SaveCorseReleaseData() && ok;
    ok = SaveNiftyCloudData() && ok;
    ok = SaveCommonData() && ok;
    return batch.Commit() && ok;
}

void SaveData::DeleteData() {
    for (std::string_view name :
         {SystemDataName, PlayerDataName, FishDataName, MissionDataName, TournamentDataName, EventDataName,
          NiftyCloudDataName, CorseReleaseDataName, CommonSaveDataName}) {
        const std::string path = PathOf(name);
        if (eng::Storage::Exists(path)) eng::Storage::Delete(path);
    }
}

void SaveData::MakeInitialSystemData() {
    systemData = std::make_unique<SystemData>();
    systemData->NextDisplayOwnCompanyAdIndex(0);
}

// --- loading, with each file's first-run step ------------------------------------------------------

void SaveData::LoadSystemData() {
    if (ReadRecord(SystemDataName, systemData) == ReadOutcome::Loaded) return;
    MakeInitialSystemData();
    SaveSystemData();
    SaveDataLink::DebugLog("new system data created.");
}

void SaveData::LoadPlayerData() {
    if (ReadRecord(PlayerDataName, playerData) == ReadOutcome::Loaded) return;
    if (!playerData) playerData = std::make_unique<PlayerData>();
    PlayerData& p = *playerData;
    for (int lure = 0; lure < PlayerData::MaxLureLv; ++lure) p.setLureLv(lure, lure % 2 == 0 ? 1 : 0);
    p.setBoatPurchased(int(BoatType::Boat00));
    for (int i = 0; i < 4; ++i) {
        p.setFacePurchased(i);
        p.setClothesPurchased(i);
    }
    p.setEquipFace(eng::Random::Range(0, Tarn3Define::FaceTypeNum));
    p.setEquipClothes(eng::Random::Range(0, Tarn3Define::ClothesTypeNum));
    p.CourseType(CourseType::CircleLake);
    SavePlayerData();
    SaveDataLink::DebugLog("new player data created.");
}

void SaveData::LoadFishData() {
    const std::string path = PathOf(FishDataName);
    if (eng::Storage::Exists(path)) {
        auto bytes = eng::Storage::ReadAllBytes(path);
        if (bytes && bytes->size() == FishData::FileSize) {
            if (!fishData) fishData = std::make_unique<FishData>();
            fishData->Load(*bytes);
            return;
        }
        KeepAside(FishDataName,
                  bytes ? eng::Format("{0} bytes where {1} belong", bytes->size(), FishData::FileSize)
                        : std::string("it cannot be opened"));
    }
    fishData = std::make_unique<FishData>();
    SaveFishData();
}

void SaveData::LoadMissionData() {
    if (ReadRecord(MissionDataName, missionData) == ReadOutcome::Loaded) return;
    if (!missionData) missionData = std::make_unique<MissionData>();
    SaveMissionData();
}

void SaveData::LoadTournamentData() {
    if (ReadRecord(TournamentDataName, tournamentData) == ReadOutcome::Loaded) return;
    if (!tournamentData) tournamentData = std::make_unique<TournamentData>();
    SaveTournamentData();
}

void SaveData::LoadEventData() {
    if (ReadRecord(EventDataName, eventData) == ReadOutcome::Loaded) return;
    if (!eventData) eventData = std::make_unique<EventData>();
    SaveEventData();
}

void SaveData::LoadCorseReleaseData() {
    if (ReadRecord(CorseReleaseDataName, courseRelease) == ReadOutcome::Loaded) return;
    if (!courseRelease) courseRelease = std::make_unique<CourseRelease>();
    courseRelease->AddCourseReleaseFlag(CourseType::CircleLake);
    // Courses the player's level (as just loaded) has already earned.
    const int lv = playerData ? playerData->LV() : 1;
    if (lv > 2) courseRelease->AddCourseReleaseFlag(CourseType::ThunderLake);
    if (lv > 4) courseRelease->AddCourseReleaseFlag(CourseType::NorthWetland);
    if (lv > 6) courseRelease->AddCourseReleaseFlag(CourseType::LakeAcer);
    if (lv > 8) courseRelease->AddCourseReleaseFlag(CourseType::SouthWetland);
    if (lv > 9) courseRelease->AddCourseReleaseFlag(CourseType::RedRiver);
    SaveCorseReleaseData();
}

void SaveData::LoadNiftyCloudData() {
    // A new id record stays in memory until the next full save.
    if (ReadRecord(NiftyCloudDataName, m_NiftyCloud) != ReadOutcome::Loaded) {
        m_NiftyCloud = std::make_unique<NiftyCloudData>();
    }
}

void SaveData::LoadCommonData() {
    if (ReadRecord(CommonSaveDataName, commonSaveData) == ReadOutcome::Loaded) return;
    if (!commonSaveData) commonSaveData = std::make_unique<CommonSaveData>();
    SaveCommonData();
    SaveDataLink::DebugLog("new Common data created.");
}

// --- saving ---------------------------------------------------------------------------------------

bool SaveData::SaveSystemData() {
    return WriteRecord(SystemDataName, systemData.get());
}
bool SaveData::SavePlayerData() {
    return WriteRecord(PlayerDataName, playerData.get());
}
bool SaveData::SaveMissionData() {
    return WriteRecord(MissionDataName, missionData.get());
}
bool SaveData::SaveTournamentData() {
    return WriteRecord(TournamentDataName, tournamentData.get());
}
bool SaveData::SaveEventData() {
    return WriteRecord(EventDataName, eventData.get());
}
bool SaveData::SaveCorseReleaseData() {
    return WriteRecord(CorseReleaseDataName, courseRelease.get());
}
bool SaveData::SaveNiftyCloudData() {
    return WriteRecord(NiftyCloudDataName, m_NiftyCloud.get());
}
bool SaveData::SaveCommonData() {
    return WriteRecord(CommonSaveDataName, commonSaveData.get());
}

bool SaveData::SaveFishData() {
    if (!fishData) fishData = std::make_unique<FishData>();
    std::vector<uint8_t> bytes;
    fishData->Save(bytes);
    return eng::Storage::WriteAllBytes(PathOf(FishDataName), bytes);
}

// --- cipher and random texts ----------------------------------------------------------------------

bool SaveData::EncryptAes(const std::vector<uint8_t>& plain, std::string& iv, std::vector<uint8_t>& cipher) {
    if (!SaveSettings::HasKey()) return false;
    iv = CreatePassword(EncryptPasswordCount);
    return SaveCrypto::EncryptAes256Cbc(plain, SaveSettings::EncryptKey(), iv, cipher);
}

bool SaveData::DecryptAes(const std::vector<uint8_t>& cipher, const std::string& iv,
                          std::vector<uint8_t>& plain) {
    if (!SaveSettings::HasKey()) return false;
    return SaveCrypto::DecryptAes256Cbc(cipher, SaveSettings::EncryptKey(), iv, plain);
}

std::string SaveData::CreatePassword(int count) {
    return SaveCrypto::SecureRandomText(count, PasswordChars);
}

std::string SaveData::CreatePassword_Sub(int count) {
    return SaveCrypto::SecureRandomText(count, PasswordChars_small);
}

int32_t SaveData::ClockSeed(int num, int dayOfMonth, int hour, int minute, int second, int millisecond) {
    return num + dayOfMonth * 5184000 + hour * 216000 + minute * 3600 + second * 60 + millisecond;
}

void SaveData::RandomSeedChange() {
    RandomSeedChange(0);
}

void SaveData::RandomSeedChange(int num) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    eng::Random::InitState(ClockSeed(num, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, int(ms)));
}

}  // namespace tarn
