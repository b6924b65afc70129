// The designer tables' loader: the first byte picks a table, the rest is its JSON asset, read through
// the same loader the game uses. Any file gives a table (its neutral values where the file is bad)
// and log lines, never a crash.
#include <cstdint>
#include <string>

#include "engine/io/Resources.h"
#include "game/angler/LureDistanceRangeTbl.h"
#include "game/angler/PlayerExpTbl.h"
#include "game/core/tables/DesignerTable.h"
#include "game/core/tables/GameSettingParameter.h"
#include "game/core/tables/MissionInfoReleaseTbl.h"
#include "game/core/tables/MissionInfoTbl.h"
#include "game/core/tables/TournamentConditionInfoTbl.h"
#include "game/core/tables/TournamentDataTbl.h"
#include "game/core/tables/TournamentNpcDataTbl.h"
#include "game/fish/CameraSettingParamTbl.h"
#include "game/fish/FishInfoTbl.h"
#include "game/fish/FishLightTbl.h"
#include "game/fish/FishSettingParameter.h"
#include "game/fish/InitFishingPointExcelData.h"
#include "game/fish/WaterTemperatureTbl.h"
#include "game/outing/BoatInfoTbl.h"
#include "game/outing/NpcPlaceTable.h"
#include "game/rivals/NPCInfoTblManager.h"
#include "game/rivals/NPCMovePosTbl.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
// Each call builds a fresh T, so a table starts from its constructed values and not from what an
// earlier input loaded into it. Nothing is asserted on the result: an input passes when the load
// returns.
template <class T>
void FuzzTable() {
    T table;
    // The asset name is relative to the resource root and has no extension; it has to match the
    // Data/Fuzz.json that the entry point writes before it calls this.
    tarn::LoadTable(table, "Data/Fuzz");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tarn::fuzz::QuietLog();
    // An empty input has no byte to pick a table with, and size - 1 below would wrap to a huge
    // length.
    if (size < 1) return 0;
    const auto& dir = tarn::fuzz::ScratchDir();
    // The static's initializer runs once per process, on the first input that is not empty. It
    // makes the Data folder before the first write below needs it.
    static const bool rooted = [&] {
        std::filesystem::create_directories(dir / "Data");
        eng::Resources::SetRoot(dir.string());
        return true;
    }();
    (void)rooted;
    // The file has to be written before the switch, since the load happens there. An input of one
    // byte gives an empty asset.
    tarn::fuzz::WriteBytes(dir / "Data" / "Fuzz.json", data + 1, size - 1);
    // The remainder lets every byte value pick a table: 20 % 18 = 2 loads BoatInfoTbl. A new table
    // needs a larger divisor as well as its case, and that changes which table the bytes of a
    // stored corpus pick.
    switch (data[0] % 18) {
        case 0:
            FuzzTable<tarn::GameSettingParameter>();
            break;
        case 1:
            FuzzTable<tarn::FishInfoTbl::Table>();
            break;
        case 2:
            FuzzTable<tarn::BoatInfoTbl>();
            break;
        case 3:
            FuzzTable<tarn::NPCInfoTblManager::Table>();
            break;
        case 4:
            FuzzTable<tarn::TournamentNpcDataTbl>();
            break;
        case 5:
            FuzzTable<tarn::MissionInfoReleaseTbl>();
            break;
        case 6:
            FuzzTable<tarn::FishLightTbl>();
            break;
        case 7:
            FuzzTable<tarn::FishSettingParameter>();
            break;
        case 8:
            FuzzTable<tarn::NpcPlaceTable>();
            break;
        case 9:
            FuzzTable<tarn::CameraSettingParamTbl>();
            break;
        case 10:
            FuzzTable<tarn::WaterTemperatureTbl::Table>();
            break;
        case 11:
            FuzzTable<tarn::PlayerExpTbl>();
            break;
        case 12:
            FuzzTable<tarn::LureDistanceRangeTbl>();
            break;
        case 13:
            FuzzTable<tarn::InitFishingPointExcelData>();
            break;
        case 15:
            FuzzTable<tarn::MissionInfoTbl>();
            break;
        case 16:
            FuzzTable<tarn::TournamentDataTbl>();
            break;
        case 17:
            FuzzTable<tarn::TournamentConditionInfoTbl>();
            break;
        // Only remainder 14 lands here, for instance from byte 14 or 32, because 0 to 13 and 15 to
        // 17 have their own labels.
        default:
            FuzzTable<tarn::NPCMovePosTbl::Courses>();
            break;
    }
    return 0;
}
