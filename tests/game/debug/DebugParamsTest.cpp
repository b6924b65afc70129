/*
 * Checks which debug settings take effect, where they come from and what is left when their file
 * is bad. Switches gathers the on/off settings in one list, and ExpectReleased uses it to state
 * what a player's game looks like: no switch on, no forced value, normal speed. The tests hold a
 * new set, a loaded set and a manager's set against that state, then read a good and a bad file
 * through ReadTable directly, which works in either kind of build. The last two tests fill a set
 * by hand to check its accessors and what ApplyValues passes on.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/io/Storage.h"
#include "game/core/tables/DesignerTable.h"
#include "game/debug/DebugManager.h"
#include "game/debug/DebugParams.h"
#include "tests/support/EngineFixture.h"

namespace {

using tarn::DebugParams;

// A missing file fails the test here by name, and the "{}" fallback then lets the parse go on with
// an empty object instead of throwing on absent text.
nlohmann::json ReadFixture(const std::string& name) {
    auto text = eng::Storage::ReadAllText(std::string(TARN_TEST_FIXTURES) + "/tables/" + name);
    EXPECT_TRUE(text.has_value()) << name;
    return nlohmann::json::parse(text.value_or("{}"));
}

// Every switch a player must never see on, read through the accessors the game uses.
std::vector<std::pair<const char*, bool>> Switches(const DebugParams& p) {
    // Each value is paired with its name so that a failure says which switch was wrong. A switch
    // left out of this list is missed both by ExpectReleased and by the test that expects every
    // one on. fishEatFast and isDebugInfinityBonus are read as fields because their accessors also
    // depend on the master switch and on the kind of build.
    return {{"IsDebugMode", p.IsDebugMode()},
            {"IsDebugLogMode", p.IsDebugLogMode()},
            {"IsDebugFpsDisp", p.IsDebugFpsDisp()},
            {"IsDrawFPSFlag", p.IsDrawFPSFlag()},
            {"IsDrawRevisionFlag", p.IsDrawRevisionFlag()},
            {"IsNotVibration", p.IsNotVibration()},
            {"isPlayerLvMode", p.isPlayerLvMode},
            {"isLureLvMode", p.isLureLvMode},
            {"isAllMissionRelease", p.isAllMissionRelease},
            {"isAllAvatar", p.isAllAvatar},
            {"isAllItemFull", p.isAllItemFull},
            {"isMoner", p.isMoner},
            {"isFishSizeType", p.isFishSizeType},
            {"debugSendTournamentDummyData", p.debugSendTournamentDummyData},
            {"debugSendProfileDummyData", p.debugSendProfileDummyData},
            {"IsTournamentNPCRegister", p.IsTournamentNPCRegister()},
            {"isInterstitialStartButtonFlag", p.isInterstitialStartButtonFlag},
            {"isHookGaugeStop", p.isHookGaugeStop},
            {"isReelParfect", p.isReelParfect},
            {"isGameSpeed", p.isGameSpeed},
            {"fishEatFast", p.fishEatFast},
            {"isDebuglureFishPointrDisp", p.isDebuglureFishPointrDisp()},
            {"isDebuglureColliderDisp", p.isDebuglureColliderDisp()},
            {"isDebugAllLureFull", p.isDebugAllLureFull()},
            {"isDebugForcedRetryHookOff", p.isDebugForcedRetryHookOff()},
            {"IsDebugReinglingArea", p.IsDebugReinglingArea()},
            {"IsChangeBoundaryLine", p.IsChangeBoundaryLine()},
            {"IsMissionClearButtonFlag", p.IsMissionClearButtonFlag()},
            {"isTutorialArrowPositionSet", p.isTutorialArrowPositionSet},
            {"isDebugInfinityBonus", p.isDebugInfinityBonus}};
}

// The forced values use -1 for "not forced", since 0 is a value a file can ask for: weather, for
// one, accepts -1 to 2. The time scale rests at 1, not 0. The text in what tells apart the sets
// that are checked through here.
void ExpectReleased(const DebugParams& p, const std::string& what) {
    for (const auto& [name, on] : Switches(p)) EXPECT_FALSE(on) << what << ": " << name;
    EXPECT_EQ(p.IsSizeChange(), -1) << what;
    EXPECT_EQ(p.IsMonsterSizeChange(), -1) << what;
    EXPECT_EQ(p.IsWeatherChange(), -1) << what;
    EXPECT_EQ(p.isDebugPositionType(), -1) << what;
    EXPECT_EQ(p.isDebugFishingPointActiveDistance(), 0.0f) << what;
    EXPECT_EQ(p.TimeScale(), 1) << what;
    for (bool use : p.itemUse) EXPECT_FALSE(use) << what;
}

class DebugParameters : public tarn::test::EngineFixture {};

TEST_F(DebugParameters, ANewSetIsTheReleasedGame) {
    ExpectReleased(DebugParams{}, "new set");
}

TEST_F(DebugParameters, ANormalBuildIgnoresADebugFileInTheAssetFolder) {
    // This asset folder holds a debug file with every switch on.
    eng::Resources::SetRoot(std::string(TARN_TEST_FIXTURES) + "/tables");
    // Proves that the file can be found under this root. Without it, a wrong path would also give
    // a released set and the check below would pass for the wrong reason.
    ASSERT_TRUE(eng::Resources::FindFile(DebugParams::AssetPath, {".json"}).has_value());
    auto loaded = DebugParams::Load();
    // The manager gets its parameters while the component is added, with no frame run, so both
    // ways of loading are checked: the direct call above and the manager's own.
    auto* manager = eng::GameObject::Create("debug")->AddComponent<tarn::DebugManager>();
    ASSERT_NE(manager->DebugParams(), nullptr);
    // The build kind is a compile-time constant, so one run of the tests covers one of these
    // branches. Covering both takes two builds.
    if constexpr (DebugParams::DevelopmentBuild) {
        EXPECT_TRUE(loaded->IsDebugMode());
        EXPECT_TRUE(manager->DebugParams()->IsDebugLogMode());
    } else {
        ExpectReleased(*loaded, "loaded");
        ExpectReleased(*manager->DebugParams(), "manager");
    }
}

TEST_F(DebugParameters, TheDebugFileIsReadInFullWhereADevelopmentBuildReadsIt) {
    eng::LogCapture log;
    DebugParams p;
    // Reads the set without going through Load, so the file's contents are checked even in a build
    // where Load ignores it.
    tarn::ReadTable(p, ReadFixture("Data/DebugParams.json"), "Data/DebugParams");
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, ""));
    for (const auto& [name, on] : Switches(p)) EXPECT_TRUE(on) << name;
    // The expected numbers all differ from the released ones, so a member that was skipped shows
    // up. Weather 0 also shows that zero is kept as a real choice and not taken for "not set".
    EXPECT_EQ(p.IsSizeChange(), 2);
    EXPECT_EQ(p.IsMonsterSizeChange(), 1);
    EXPECT_EQ(p.IsWeatherChange(), 0);
    EXPECT_EQ(p.isDebugPositionType(), 3);
    EXPECT_EQ(p.isDebugFishingPointActiveDistance(), 15.0f);
    EXPECT_EQ(p.TimeScale(), 10);
    for (bool use : p.itemUse) EXPECT_TRUE(use);
    // The daily bonus on every check is for development builds only.
    EXPECT_EQ(p.IsDebugInfinityBonus(), DebugParams::DevelopmentBuild);
}

TEST_F(DebugParameters, ABadDebugFileKeepsEachBadValueOff) {
    eng::LogCapture log;
    DebugParams p;
    // The table name is passed apart from the file name, and the error lines begin with the table
    // name, not with DebugParams_bad.
    tarn::ReadTable(p, ReadFixture("DebugParams_bad.json"), "Data/DebugParams");
    struct Case {
        const char* line;
    };
    // One line for each way a member can be refused: wrong type, absent, out of range, wrong list
    // length and unknown name. All come from one read, so an early error must not stop the later
    // members from being checked.
    const Case cases[] = {
        {"Data/DebugParams: isDebugMode: expected true or false, found string"},
        {"Data/DebugParams: isNotVibration: missing"},
        {"Data/DebugParams: isWeatherChange: expected a whole number in -1..2"},
        {"Data/DebugParams: timeScale: expected a whole number in 0..100"},
        {"Data/DebugParams: itemUse: has 3 entries, expected 10"},
        {"Data/DebugParams: isDebugMod: unknown member"},
    };
    for (const Case& c : cases) EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.line)) << c.line;
    EXPECT_FALSE(p.IsDebugMode());
    EXPECT_FALSE(p.IsNotVibration());
    EXPECT_EQ(p.IsWeatherChange(), -1) << "a refused weather must not force weather 0";
    EXPECT_EQ(p.TimeScale(), 1);
    // A list of the wrong length is reported but its entries are still used: the three given ones,
    // true, false, true, fill items 0 to 2, and items 3 to 9 stay off.
    EXPECT_EQ(std::vector<bool>(p.itemUse.begin(), p.itemUse.end()),
              (std::vector<bool>{true, false, true, false, false, false, false, false, false, false}));
    // The good values next to them are kept.
    EXPECT_TRUE(p.IsDebugLogMode());
    EXPECT_EQ(p.IsSizeChange(), 2);
}

TEST_F(DebugParameters, OnlyFishEatFastWaitsForTheMasterSwitch) {
    struct Case {
        bool master, flag, expected;
    };
    // The full truth table: only the last row, with both master and flag on, gives true.
    const Case cases[] = {
        {false, false, false}, {false, true, false}, {true, false, false}, {true, true, true}};
    for (const Case& c : cases) {
        DebugParams p;
        p.isDebugMode = c.master;
        p.fishEatFast = c.flag;
        EXPECT_EQ(p.FishEatFast(), c.expected) << c.master << c.flag;
    }
    // These act by themselves.
    DebugParams p;
    // The master switch is left off in this set, so a true answer below can only come from the
    // switch's own flag.
    p.lureFishPointrDisp = p.isNotVibration = p.isDrawFPSFlag = p.isDrawRevisionFlag = true;
    p.isTutorialArrowPositionSet = true;
    EXPECT_TRUE(p.isDebuglureFishPointrDisp());
    EXPECT_TRUE(p.IsNotVibration());
    EXPECT_TRUE(p.IsDrawFPSFlag());
    EXPECT_TRUE(p.IsDrawRevisionFlag());
}

TEST_F(DebugParameters, ApplyingTheValuesSetsTheTimeScaleAndEveryItemFlag) {
    DebugParams p;
    p.timeScale = 3;
    p.itemUse = {true, false, true, false, false, false, false, false, false, true};
    std::vector<std::pair<int, bool>> switched;
    // The callback is also called for items that are off, which lets a receiver clear a flag set
    // earlier. Items arrive in index order, and the comparison below depends on that: entries 0, 2
    // and 9 are on, giving 1, 4 and 1 << 9 = 512.
    p.ApplyValues([&](int flag, bool on) { switched.emplace_back(flag, on); });
    EXPECT_EQ(eng::Time::timeScale(), 3.0f);
    // Item n is bit n.
    const std::vector<std::pair<int, bool>> expected = {{1, true},    {2, false},  {4, true},   {8, false},
                                                        {16, false},  {32, false}, {64, false}, {128, false},
                                                        {256, false}, {512, true}};
    EXPECT_EQ(switched, expected);
    // Without an item manager only the time scale changes.
    p.timeScale = 1;
    // The engine still runs at 3 from the call above, so reading 1 afterwards shows that this call
    // wrote the scale too.
    p.ApplyValues();
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

}  // namespace
