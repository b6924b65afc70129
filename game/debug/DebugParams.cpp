/*
 * Builds the set of debug parameters and puts its values into effect. Load chooses between a
 * default set and one filled from the asset. Read fills a set from JSON: first the flags, driven
 * by a table of names and members, then the ranged overrides and the item list, and last a search
 * for names it does not know. Problems go to the reader as messages while reading continues.
 * ApplyValues is a separate step that Load does not take.
 */
#include "game/debug/DebugParams.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "game/core/tables/DesignerTable.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

namespace {
using BoolField = std::pair<const char*, bool DebugParams::*>;
// Read uses this table twice, to fill the flags and to recognise their names. A new flag needs a
// row here; without one it stays off and its name in the file is reported as unknown.
const BoolField kBoolFields[] = {
    {"isDebugMode", &DebugParams::isDebugMode},
    {"isDebugLogMode", &DebugParams::isDebugLogMode},
    {"isDebugFpsDisp", &DebugParams::isDebugFpsDisp},
    {"isDrawFPSFlag", &DebugParams::isDrawFPSFlag},
    {"isDrawRevisionFlag", &DebugParams::isDrawRevisionFlag},
    {"isNotVibration", &DebugParams::isNotVibration},
    {"isPlayerLvMode", &DebugParams::isPlayerLvMode},
    {"isLureLvMode", &DebugParams::isLureLvMode},
    {"isAllMissionRelease", &DebugParams::isAllMissionRelease},
    {"isAllAvatar", &DebugParams::isAllAvatar},
    {"isAllItemFull", &DebugParams::isAllItemFull},
    {"isMoner", &DebugParams::isMoner},
    {"isFishSizeType", &DebugParams::isFishSizeType},
    {"debugSendTournamentDummyData", &DebugParams::debugSendTournamentDummyData},
    {"debugSendProfileDummyData", &DebugParams::debugSendProfileDummyData},
    {"isTournamentNPCRegister", &DebugParams::isTournamentNPCRegister},
    {"isInterstitialStartButtonFlag", &DebugParams::isInterstitialStartButtonFlag},
    {"isHookGaugeStop", &DebugParams::isHookGaugeStop},
    {"isReelParfect", &DebugParams::isReelParfect},
    {"isGameSpeed", &DebugParams::isGameSpeed},
    {"fishEatFast", &DebugParams::fishEatFast},
    {"lureFishPointrDisp", &DebugParams::lureFishPointrDisp},
    {"lureColliderDisp", &DebugParams::lureColliderDisp},
    {"isAllLureFull", &DebugParams::isAllLureFull},
    {"isForcedRetryHookOff", &DebugParams::isForcedRetryHookOff},
    {"isDebugReinglingArea", &DebugParams::isDebugReinglingArea},
    {"isChangeBoundaryLine", &DebugParams::isChangeBoundaryLine},
    {"isMissionClearButtonFlag", &DebugParams::isMissionClearButtonFlag},
    {"isTutorialArrowPositionSet", &DebugParams::isTutorialArrowPositionSet},
    {"isDebugInfinityBonus", &DebugParams::isDebugInfinityBonus},
};
}  // namespace

void DebugParams::Read(TableJsonReader& reader, const nlohmann::json& json) {
    DebugParams& p = *this;
    // Resetting first means that nothing survives from an earlier read, and that a file which is
    // not an object leaves every flag off.
    p = DebugParams{};
    if (!json.is_object()) {
        reader.Error("", "expected an object");
        return;
    }
    for (const auto& [name, field] : kBoolFields) {
        if (json.contains(name)) {
            p.*field = reader.Bool(json, "", name);
        } else {
            // The flag keeps its false from the reset and the loop goes on, so one read reports
            // every missing flag.
            reader.Error(name, "missing");
        }
    }
    // A whole number within min..max, else (with a line) the given neutral value: for the overrides
    // 0 would act, so a refused value means "no change", and a refused time scale the normal speed.
    auto ranged = [&](const char* name, int min, int max, int neutral) {
        auto it = json.find(name);
        if (it == json.end()) {
            reader.Error(name, "missing");
            return neutral;
        }
        // The type is tested before get, which throws on a text. The range is tested at 64 bits
        // before narrowing to int: 4294967297 is refused, where a plain cast would turn it into 1.
        // A value written as 2.0 is refused too, being no integer in JSON terms.
        if (!it->is_number_integer() || it->get<int64_t>() < min || it->get<int64_t>() > max) {
            reader.Error(name, eng::Format("expected a whole number in {0}..{1}", min, max));
            return neutral;
        }
        return int(it->get<int64_t>());
    };
    // SchoolChild.SizeType and SchoolController.PositionType run -1 (None) to 4 (Num); weather 0..2.
    p.isSizeChange = ranged("isSizeChange", -1, 4, NoChange);
    p.isMonsterSizeChange = ranged("isMonsterSizeChange", -1, 4, NoChange);
    p.isWeatherChange = ranged("isWeatherChange", -1, 2, NoChange);
    p.debugPositionType = ranged("debugPositionType", -1, 4, NoChange);
    // 0 is accepted and stops scaled time; 101 is reported and gives 1.
    p.timeScale = ranged("timeScale", 0, 100, 1);
    p.debugFishingPointActiveDistance =
        reader.Float(json, "", "debugFishingPointActiveDistance", -1000.0f, 1000.0f);
    std::vector<bool> items = reader.BoolArray(json, "", "itemUse", int(p.itemUse.size()));
    // Indexes as many entries as itemUse has, so it relies on BoolArray returning the length it
    // was asked for.
    for (size_t i = 0; i < p.itemUse.size(); ++i) p.itemUse[i] = items[i];
    std::initializer_list<std::string_view> known = {"isSizeChange",
                                                     "isMonsterSizeChange",
                                                     "isWeatherChange",
                                                     "debugPositionType",
                                                     "debugFishingPointActiveDistance",
                                                     "timeScale",
                                                     "itemUse"};
    // Catches misspelt names, which are reported but change nothing. A flag written as
    // "isGameSped" gives two messages: "isGameSpeed" missing and "isGameSped" unknown. A new
    // member that is not a flag must be added to the list above.
    for (auto it = json.begin(); it != json.end(); ++it) {
        bool found = false;
        for (const auto& f : kBoolFields) found = found || it.key() == f.first;
        for (std::string_view k : known) found = found || it.key() == k;
        if (!found) reader.Error(it.key(), "unknown member");
    }
}

std::shared_ptr<DebugParams> DebugParams::Load() {
    if constexpr (!DevelopmentBuild) {
        // A released build never looks for the file, wherever one may lie.
        return std::make_shared<DebugParams>();
    } else {
        // Looking for the file first makes its absence an ordinary case, with an information line
        // and a default set. Every path returns an object, never null.
        if (!eng::Resources::FindFile(AssetPath, {".json"})) {
            eng::Log::Info("debug parameters: no debug file in the assets; every flag is off");
            return std::make_shared<DebugParams>();
        }
        auto params = std::make_shared<DebugParams>();
        LoadTable(*params);
        return params;
    }
}

void DebugParams::ApplyValues(const std::function<void(int flag, bool on)>& switchItem) const {
    // Set before the early return, so the time scale applies even when there is no item manager to
    // reach.
    eng::Time::set_timeScale(float(timeScale));
    if (!switchItem) return;
    // Entry n goes with ItemFlags[n], so the two must keep the same order. Items that are off are
    // sent as well, which clears flags set by an earlier call.
    for (size_t n = 0; n < itemUse.size(); ++n) switchItem(Tarn3Define::ItemFlags[n], itemUse[n]);
}

}  // namespace tarn
