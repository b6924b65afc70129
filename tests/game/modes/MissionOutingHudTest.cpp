// The mission outing's own objects on a real game scene: readiness of the mission and its map, the
// solo panel's texts, the standings board's swaps (with the catch notices and a forced snap), and the
// versus result list in its two views.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/sprite/SpriteText.h"
#include "game/angler/PlayerManager.h"
#include "game/core/Utility.h"
#include "game/hud/CommonGUI.h"
#include "game/hud/NpcGetFishIconGUI.h"
#include "game/language/AutoTextSetter.h"
#include "game/language/LanguageManager.h"
#include "game/modes/BattleMissionLogGUI.h"
#include "game/modes/MissionManager.h"
#include "game/modes/MissionMoveGUI.h"
#include "game/modes/SoloMissionGUI.h"
#include "game/modes/missions/Mission.h"
#include "game/outing/Map.h"
#include "tests/support/RivalsFixture.h"

namespace {

using tarn::FishType;
using OutingSlots = std::array<int, 3>;

// The tests drive the HUD by data instead of input: a mission is entered, then fish are landed or
// the manager's two ranking arrays are written, frames are stepped, and the rows and texts are
// read back. Id 0 is the player and ids 1 and 2 are the rivals. Rows are indexed by id, while the
// ranking arrays are indexed by place.
class MissionOutingHud : public tarn::test::RivalsFixture {
  protected:
    // The language lives in a shared instance, and several tests leave it on English. It goes back
    // to Japanese here so that the next test's units don't depend on which test ran before it.
    void TearDown() override {
        tarn::LanguageManager::Instance().SetLanguage(tarn::SystemLanguage::Japanese);
        RivalsFixture::TearDown();
    }
    static void English() { tarn::LanguageManager::Instance().SetLanguage(tarn::SystemLanguage::English); }
    // Enters a versus mission with `rivals` equal entries, after clearing the ranks the previous
    // mission may have left. The second entry exists only with two rivals, so its different
    // position is set under that check; without it, one rival would mean writing past the end of
    // the vector.
    void Versus(Condition condition, int rivals) {
        gm()->InitRankArray();
        MissionSetUp m;
        m.condition = condition;
        m.entries.assign(size_t(rivals), {0, 0, 30, 0});
        if (rivals == 2) m.entries[1].postionNumX = 20;
        EnterMission(m, {Row(0)});
    }
    // Lands a counted catch for the player. Weight and length are in grams and centimetres
    // whatever the language; the panels convert them for display.
    static void PlayerLands(float grams, float cm, FishType kind = FishType::LargeMouthBass) {
        tarn::PlayerManager::PlayerGetFishList e;
        e.fishType = kind;
        e.weight = grams;
        e.length = cm;
        e.smallOrMore = true;
        tarn::PlayerManager::Instance()->SetGetFish(e);
    }
    // The standings as the last evaluation left them: `was` before it, `now` after.
    static void Standings(OutingSlots was, OutingSlots now) {
        // Writing both arrays makes a difference for the board to notice and animate. The index is
        // the place and the value is the id: {1, 0, -1} puts rival 1 first and the player second,
        // and -1 fills the place nobody holds.
        gm()->m_MissionRankingOld() = was;
        gm()->m_MissionRanking() = now;
    }
    static tarn::MissionMoveGUI* board() { return tarn::MissionMoveGUI::Instance(); }
    // `id` picks whose row it is, not where it stands: RowAt(0) is the player's row even when the
    // player is last.
    static eng::Vector3 RowAt(int id) {
        return board()->m_MissionMove[size_t(id)]->transform()->localPosition();
    }
    // Checks that the row of `id` stands at the height of `place`, counted from 0. `x` is given
    // unscaled: where the place rests at x 0, a slide of 50 is compared with 50 times the
    // horizontal resolution scale.
    static void ExpectAt(int id, float x, int place, const char* when) {
        const eng::Vector3 rest = board()->RestPosition(place);
        const float sx = rest.x == 0 ? tarn::Utility::GetResolutionScale().x : 1.0f;
        EXPECT_NEAR(RowAt(id).x, sx * x, 0.01f) << when << ", row " << id;
        EXPECT_NEAR(RowAt(id).y, rest.y, 0.01f) << when << ", row " << id;
    }
    // A missing label reads "(none)", which differs from a label that exists with no text, so a
    // test can tell the two apart and a null reference fails a comparison instead of being
    // followed.
    static std::string Text(const eng::Ref<eng::SpriteText>& t) { return t ? t->text() : "(none)"; }
};

// Changes one condition at a time, so each expectation has a single cause. The order matters: the
// second mission is made only after the first is fully ready, which shows that readiness follows
// the current mission and is not remembered from the earlier one.
TEST_F(MissionOutingHud, AMissionIsReadyWithOneActiveMissionAndAnActiveMap) {
    Record(Status::Mission, 8, 0, Weather::Sunny);
    auto* manager = eng::GameObject::Create("MissionManager")->AddComponent<tarn::MissionManager>();
    EXPECT_FALSE(manager->isCompletePreparation()) << "no mission registered";
    auto* first = eng::GameObject::Create("Mission")->AddComponent<tarn::Mission>();
    EXPECT_EQ(manager->Mission(), first) << "a mission registers itself when it is made";
    EXPECT_FALSE(manager->isCompletePreparation()) << "no map yet";
    auto* map = eng::GameObject::Create("Map")->AddComponent<tarn::Map>();
    first->RegisterMap(nullptr);
    EXPECT_EQ(first->Map(), nullptr) << "a missing map changes nothing";
    first->RegisterMap(map);
    EXPECT_TRUE(manager->isCompletePreparation());
    map->gameObject()->SetActive(false);
    EXPECT_FALSE(manager->isCompletePreparation()) << "the map's object is off";
    map->gameObject()->SetActive(true);
    auto* second = eng::GameObject::Create("Mission2")->AddComponent<tarn::Mission>();
    EXPECT_EQ(manager->Mission(), second) << "the last one made wins";
    EXPECT_FALSE(first->gameObject()->activeSelf()) << "the earlier mission is switched off";
    EXPECT_FALSE(manager->isCompletePreparation()) << "the new mission has no map";
    auto* map2 = eng::GameObject::Create("Map2")->AddComponent<tarn::Map>();
    // The first mission's map is handed to the second one first, so that registering map2 has an
    // earlier map to replace and switch off.
    second->RegisterMap(map);
    second->RegisterMap(map2);
    EXPECT_FALSE(map->gameObject()->activeSelf()) << "the earlier map is switched off";
    EXPECT_TRUE(manager->isCompletePreparation());
    // A null registration is ignored: the second mission stays current and is not cleared.
    manager->RegisterMission(nullptr);
    EXPECT_EQ(manager->Mission(), second);
}

// Both modes must become ready within four seconds of entering.
TEST_F(MissionOutingHud, EveryOutingOfTheGameSceneIsReadyThroughItsMission) {
    // The scene registers the course's map with its mission, so a mission outing starts; free
    // fishing does not wait for it.
    for (Status mode : {Status::Mission, Status::FreeFishing}) {
        Record(mode, 8, 0, Weather::Sunny);
        Enter();
        ASSERT_TRUE(RunUntil([] { return flow()->IsCompletePreparation(); }, 4.0f)) << int(mode);
        // Checked in free fishing too, where the flow's own readiness would not reveal a map that
        // was never registered.
        EXPECT_TRUE(tarn::MissionManager::Instance()->isCompletePreparation());
    }
}

// Each case enters its own solo mission, lands its catches, and reads the one panel its condition
// uses. The texts are compared as strings, so the number of decimals counts as well as the value.
TEST_F(MissionOutingHud, TheSoloPanelShowsProgressInTheLanguagesUnits) {
    struct Case {
        const char* name;
        Condition condition;
        bool english;
        FishType target;
        std::vector<float> catches;  // grams, each 40 cm and counted
        // The shown panel's texts: now, goal, unit ("" none), kind text file ("" hidden).
        std::string now, goal, unit, kind;
    };
    // In the first case 1234.5 + 800 = 2034.5 g is shown against 3000 g. The goals in pounds come
    // from drawLbs and are not converted from grams: 3000 g would be 6.61 lbs, yet 4.50 is
    // expected. The over-weight case's goal of "2" is likewise drawLbs, not the required count of
    // 3. In the last case the target is a pike and the catch a bass, so the count stays 0.
    const Case kCases[] = {
        {"total weight in grams",
         Condition::Solo_FishTotalWeigtht,
         false,
         FishType::Any,
         {1234.5f, 800.0f},
         "2034.50",
         "3000.00",
         "g",
         "common/fish_name_any"},
        // 1000 / 453.592 = 2.2046, cut to 2.20.
        {"total weight in pounds",
         Condition::Solo_FishTotalWeigtht,
         true,
         FishType::Any,
         {1000.0f},
         "2.20",
         "4.50",
         "lbs",
         "common/fish_name_any"},
        {"a count over a weight in pounds",
         Condition::Solo_FishWeigthtThatsAll,
         true,
         FishType::Any,
         {},
         "0",
         "2",
         "lbs",
         "common/fish_name_any"},
        {"kinds, any kind",
         Condition::Solo_FishNumKide,
         false,
         FishType::Any,
         {500.0f},
         "1",
         "3",
         "",
         "common/fish_name_species"},
        {"count of one kind", Condition::Solo_FishNum, false, FishType::Pike, {500.0f}, "0", "3", "", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        tarn::LanguageManager::Instance().SetLanguage(c.english ? tarn::SystemLanguage::English
                                                                : tarn::SystemLanguage::Japanese);
        MissionSetUp m;
        m.type = tarn::GameManager::MissionType::Solo_Mission;
        m.condition = c.condition;
        m.target = c.target;
        // A solo mission has no rivals, so the entries are emptied before entering.
        m.entries.clear();
        m.necessaryFishNum = 3;
        m.necessaryFishWeight = 900;
        m.fishGrossWeight = 3000;
        // The goal shown in English: 4.5 for the total weight, 2 for the rest. The cases in grams
        // and the plain counts expect figures from the other fields, so a mix-up of the two would
        // show in the text.
        m.drawLbs = c.condition == Condition::Solo_FishTotalWeigtht ? 4.5f : 2.0f;
        m.castingRestriction = 5;
        EnterMission(m, {Row(0)});
        auto* solo = tarn::SoloMissionGUI::Instance();
        for (float g : c.catches) {
            // The kind is recorded by a call of its own, which PlayerLands does not make. The
            // kinds case needs it to count one kind.
            tarn::PlayerManager::Instance()->setFishKind(int(FishType::LargeMouthBass));
            PlayerLands(g, 40.0f);
        }
        // Called directly, so the texts can be read without stepping a frame after the catches.
        solo->UpdateScore();
        std::string now, goal, unit;
        eng::GameObject* panel = nullptr;
        tarn::AutoTextSetter* kind = nullptr;
        // Every condition has its own set of labels. The kinds and count panels have no unit label
        // to read here, so `unit` stays empty for them, matching the empty unit in their cases.
        switch (c.condition) {
            case Condition::Solo_FishTotalWeigtht:
                panel = solo->mTotalWeight.Get();
                now = Text(solo->mTotalWeightNow), goal = Text(solo->mTotalWeightNecessary);
                unit = Text(solo->mTotalWeightUnit);
                kind = solo->mTotalWeightFishKind.Get();
                break;
            case Condition::Solo_FishWeigthtThatsAll:
                panel = solo->mOverWeight.Get();
                now = Text(solo->mOverWeightFishNumNow), goal = Text(solo->mOverWeightNecessary);
                unit = Text(solo->mOverWeightUnit);
                kind = solo->mOverWeightFishKind.Get();
                break;
            case Condition::Solo_FishNumKide:
                panel = solo->mFishKindNum.Get();
                now = Text(solo->mFishKindNumNow), goal = Text(solo->mFishKindNumNecessary);
                kind = solo->mFishKindNumKind.Get();
                break;
            default:
                panel = solo->mFishNum.Get();
                now = Text(solo->mFishNumNow), goal = Text(solo->mFishNumNecessary);
                kind = solo->mFishNumKind.Get();
                break;
        }
        // Stops the test here if the panel is missing, since the following lines use the pointer.
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_EQ(now, c.now);
        EXPECT_EQ(goal, c.goal);
        // An empty unit in a case means that there is nothing to compare, not that the label must
        // be blank.
        if (!c.unit.empty()) {
            EXPECT_EQ(unit, c.unit);
        }
        ASSERT_NE(kind, nullptr);
        // An empty kind expects the label's object to be hidden; its text file is then not looked
        // at.
        EXPECT_EQ(kind->gameObject()->activeSelf(), !c.kind.empty());
        if (!c.kind.empty()) {
            EXPECT_EQ(kind->textFileName, c.kind);
        }
        EXPECT_TRUE(solo->mCastingNum->activeSelf());
        EXPECT_EQ(Text(solo->mCastingNumResidue), "5") << "no cast made yet";
        // A bite hides the panel and the casts; the landing shows them again.
        solo->HideSoloMissionUi(false);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_FALSE(solo->mCastingNum->activeSelf());
        solo->HideSoloMissionUi(true);
        EXPECT_TRUE(panel->activeSelf());
    }
}

TEST_F(MissionOutingHud, NoCastsPanelWithoutALimitAndNoPanelOutsideASoloMission) {
    // Zero and a negative number both mean that casts are unlimited.
    for (int limit : {0, -1}) {
        MissionSetUp m;
        m.type = tarn::GameManager::MissionType::Solo_Mission;
        m.condition = Condition::Solo_FishNum;
        m.entries.clear();
        m.castingRestriction = limit;
        EnterMission(m, {Row(0)});
        auto* solo = tarn::SoloMissionGUI::Instance();
        EXPECT_TRUE(solo->mFishNum->activeSelf()) << limit;
        EXPECT_FALSE(solo->mCastingNum->activeSelf()) << limit;
        // An empty string, not "(none)": the label is there, but no number was put in it.
        EXPECT_EQ(Text(solo->mCastingNumResidue), "") << "never written";
    }
    Versus(Condition::VS_FishNum, 1);
    EXPECT_EQ(tarn::SoloMissionGUI::Find(), nullptr) << "a versus mission has the board instead";
    EXPECT_TRUE(board()->IsLive());
}

// Follows one swap through its three steps, checking both rows at the end of each, so a wrong
// order of movements fails even if the final places are right.
TEST_F(MissionOutingHud, ARivalOvertakingThePlayerSlidesOutUpAndBackIn) {
    Versus(Condition::VS_FishNum, 1);
    Step(2);
    EXPECT_TRUE(board()->m_MissionMove[0]->activeSelf());
    EXPECT_TRUE(board()->m_MissionMove[1]->activeSelf());
    EXPECT_FALSE(board()->m_MissionMove[2]->activeSelf()) << "one rival: two rows";
    ExpectAt(0, 0, 0, "at rest");
    ExpectAt(1, 0, 1, "at rest");
    Standings({0, 1, -1}, {1, 0, -1});
    Step();
    EXPECT_TRUE(board()->IsAnimetion());
    EXPECT_EQ(board()->RankUpIndex(), 1);
    EXPECT_EQ(board()->RankDownIndex()[0], 0);
    // The time of one step, not of the whole swap. It applies because a rival is climbing; when
    // the player climbs, the next test expects 0.
    EXPECT_FLOAT_EQ(board()->MoveTime(), 0.5f);
    // Each step takes 0.5 s: out to the right at place 2's height, up to place 1 while the player
    // moves down, then back in; 1.5 s in all.
    const float sx = tarn::Utility::GetResolutionScale().x;
    // Adds one frame of 1/30 s each time the condition is polled, and carries on over all three
    // waits. Three steps of 0.5 s give 1.5 s, and the tolerance of 0.15 s allows for about four
    // frames of stepping between them.
    float elapsed = 0;
    auto timed = [&](auto done) {
        return RunUntil(
            [&] {
                elapsed += 1.0f / 30.0f;
                return done();
            },
            3.0f);
    };
    ASSERT_TRUE(timed([&] { return std::abs(RowAt(1).x - 50 * sx) < 0.01f; }));
    ExpectAt(1, 50, 1, "after the slide out");
    ExpectAt(0, 0, 0, "the player waits");
    ASSERT_TRUE(timed([&] { return std::abs(RowAt(1).y - board()->RestPosition(0).y) < 0.01f; }));
    ExpectAt(1, 50, 0, "after the climb");
    ExpectAt(0, 0, 1, "after the climb");
    EXPECT_TRUE(board()->IsAnimetion());
    ASSERT_TRUE(timed([] { return !board()->IsAnimetion(); }));
    EXPECT_NEAR(elapsed, 1.5f, 0.15f);
    ExpectAt(1, 0, 0, "at the end");
    EXPECT_FALSE(board()->RankChangePending());
    // The old standings now equal the new ones, which is what leaves no change pending.
    EXPECT_EQ(gm()->m_MissionRankingOld(), (OutingSlots{1, 0, -1})) << "the board caught up";
}

// Covers the two cases the plain swap leaves out: a climb by the player, which is immediate, and a
// change in which all three rows move.
TEST_F(MissionOutingHud, APlayerClimbingJumpsAndThreeRowsFindClimberMiddleAndFaller) {
    Versus(Condition::VS_FishNum, 2);
    Step(2);
    // The player passes both rivals: every step takes no time.
    Standings({1, 2, 0}, {0, 1, 2});
    Step();
    EXPECT_EQ(board()->RankUpIndex(), 0);
    EXPECT_FLOAT_EQ(board()->MoveTime(), 0.0f);
    // A few frames are enough, because steps of zero length still have to run one after another
    // but take no time of their own.
    Step(4);
    EXPECT_FALSE(board()->IsAnimetion());
    // In {0, 1, 2} each id equals its place, so the same number serves for both.
    for (int id = 0; id < 3; ++id) ExpectAt(id, 0, id, "after the jump");

    // {0, 1, 2} -> {1, 2, 0}: rival 1 climbs first, rival 2 climbs behind it, the player falls.
    Standings({0, 1, 2}, {1, 2, 0});
    Step();
    EXPECT_EQ(board()->RankUpIndex(), 1);
    // With three rows moving, two of them climb. The one reaching the top is the climber, and the
    // one going from third to second is the middle climber.
    EXPECT_EQ(board()->RankUpMiddleIndex(), 2);
    EXPECT_EQ(board()->RankDownIndex()[0], 0);
    ASSERT_TRUE(RunUntil([] { return !board()->IsAnimetion(); }, 3.0f));
    ExpectAt(1, 0, 0, "the climber");
    ExpectAt(2, 0, 1, "the middle climber");
    ExpectAt(0, 0, 2, "the faller");
}

// Only one of the two animations may run at a time. The first half holds a swap back behind a
// notice, the second holds a notice back behind a swap.
TEST_F(MissionOutingHud, NoticesAndSwapsWaitForEachOther) {
    Versus(Condition::VS_FishNum, 1);
    Step(2);
    auto* notices = tarn::NpcGetFishIconGUI::Instance();
    // Raising the flag by hand stands in for a notice that is playing, so the test decides when it
    // ends.
    notices->AnimationFlag(true);
    Standings({0, 1, -1}, {1, 0, -1});
    // Several frames, so that a swap merely starting late would be caught too.
    Step(3);
    EXPECT_TRUE(board()->RankChangePending());
    EXPECT_FALSE(board()->IsAnimetion()) << "the swap waits for the notice";
    notices->AnimationFlag(false);
    Step();
    EXPECT_TRUE(board()->IsAnimetion());
    // A rival's catch during the swap waits in the queue.
    notices->startAnimation(1, 2, 0, tarn::NPCGetFishList{FishType::LargeMouthBass, 2, 500.0f, 30.0f});
    EXPECT_FALSE(notices->AnimationFlag());
    EXPECT_EQ(notices->QueuedCount(), 1);
    ASSERT_TRUE(RunUntil([] { return !board()->IsAnimetion(); }, 3.0f));
    // The swap's end and the notice's start may fall in different frames, hence one more step
    // before looking at the queue.
    Step();
    EXPECT_EQ(notices->QueuedCount(), 0) << "the notice starts once the swap has ended";
}

// New standings that arrive during a swap must neither disturb it nor be dropped: each is played
// afterwards as a swap of its own.
TEST_F(MissionOutingHud, TwoChangesDuringASwapAreShownInOrderEndingOnTheNewest) {
    Versus(Condition::VS_FishNum, 2);
    Step(2);
    std::vector<OutingSlots> shown;
    // Records the standings being shown while a swap runs, and only when they differ from the last
    // ones recorded, so a swap lasting many frames adds a single entry.
    auto watch = [&] {
        if (board()->IsAnimetion() && (shown.empty() || shown.back() != board()->ShownStandings()))
            shown.push_back(board()->ShownStandings());
    };
    Standings({0, 1, 2}, {1, 0, 2});
    Step();
    watch();
    RunFor(0.3f);
    // Only the new standings are written. Using Standings() here would also overwrite the old
    // ones, which the board itself brings up to date. The two changes come about 0.3 s and 0.6 s
    // into a swap of 1.5 s, so both fall within it.
    gm()->m_MissionRanking() = {1, 2, 0};
    RunFor(0.3f);
    gm()->m_MissionRanking() = {2, 1, 0};
    // No animation alone is not enough to stop on, as there can be a gap between two swaps. The
    // wait ends once nothing is pending either and the old standings match the newest.
    ASSERT_TRUE(RunUntil(
        [&] {
            watch();
            return !board()->IsAnimetion() && !board()->RankChangePending() &&
                   gm()->m_MissionRankingOld() == gm()->m_MissionRanking();
        },
        10.0f));
    // The middle entry is the point: jumping straight from {1, 0, 2} to {2, 1, 0} would end in the
    // right places but skip a change.
    const std::vector<OutingSlots> expected{{1, 0, 2}, {1, 2, 0}, {2, 1, 0}};
    EXPECT_EQ(shown, expected);
    ExpectAt(2, 0, 0, "the newest leader");
    ExpectAt(1, 0, 1, "second");
    ExpectAt(0, 0, 2, "third");
}

// A snap must finish everything the swap held up: the rows, the old standings and the waiting
// notice. It must also leave the board able to animate again.
TEST_F(MissionOutingHud, AForcedSnapDuringASwapEndsItAndTheNoticesResume) {
    Versus(Condition::VS_FishNum, 1);
    Step(2);
    auto* notices = tarn::NpcGetFishIconGUI::Instance();
    Standings({0, 1, -1}, {1, 0, -1});
    Step();
    // Stops inside the first step of 0.5 s, with the rival's row still on its way out.
    RunFor(0.3f);
    ASSERT_TRUE(board()->IsAnimetion());
    notices->startAnimation(1, 2, 0, tarn::NPCGetFishList{FishType::LargeMouthBass, 2, 500.0f, 30.0f});
    ASSERT_EQ(notices->QueuedCount(), 1);
    // The landing screen closes mid-swap.
    board()->SetForcingRanking();
    EXPECT_FALSE(board()->IsAnimetion());
    EXPECT_FALSE(board()->RankChangePending());
    ExpectAt(1, 0, 0, "snapped");
    ExpectAt(0, 0, 1, "snapped");
    EXPECT_EQ(gm()->m_MissionRankingOld(), (OutingSlots{1, 0, -1}));
    // No frame is stepped since the snap, so the snap itself must release the notice.
    EXPECT_EQ(notices->QueuedCount(), 0) << "the queued notice starts at once";
    // Longer than the 1.2 s the interrupted swap had left, so any step still scheduled would have
    // moved a row by now.
    RunFor(2.0f);
    ExpectAt(1, 0, 0, "no stale step moves a row afterwards");
    // And the board swaps again, once the notice has played.
    ASSERT_TRUE(RunUntil([&] { return !notices->AnimationFlag(); }, 5.0f));
    // The swap would be held back while the notice plays, hence the wait before it. The player is
    // the one climbing, so three frames are enough.
    Standings({1, 0, -1}, {0, 1, -1});
    Step(3);
    ExpectAt(0, 0, 0, "the player's climb after the snap");
    ExpectAt(1, 0, 1, "the player's climb after the snap");
    EXPECT_EQ(gm()->m_MissionRankingOld(), (OutingSlots{0, 1, -1}));
}

// First the count goal with its weight limit, then the four conditions that show a measured
// figure, each in the unit of its language.
TEST_F(MissionOutingHud, TheRowsShowScoresInTheGoalsMeasure) {
    // English count goal: the twin of 2 lbs (907.18 g) applies, not the plain 1000 g.
    English();
    MissionSetUp m;
    m.condition = Condition::VS_FishNum;
    m.necessaryFishWeight = 1000;
    m.necessaryFishWeightLbs = 2.0f;
    EnterMission(m, {Row(0)});
    // Rivals are numbered from 0 here but have rows from 1, so this catch shows in row 1. Its 950
    // g lies between the two limits: it counts against 907.18 g and would not against 1000 g, so a
    // score of 1 proves which limit is used.
    tarn::NPCManager::Instance()->SetGetFish(
        0, tarn::NPCGetFishList{FishType::LargeMouthBass, 2, 950.0f, 30.0f});
    Step();
    EXPECT_EQ(Text(board()->m_MissionDisplayFishNum[1]), "1");
    EXPECT_EQ(Text(board()->m_MissionDisplayFishNum[0]), "0");
    EXPECT_TRUE(board()->mFishNumPanel[1]->activeSelf());
    EXPECT_FALSE(board()->mWeightPanel[1]->activeSelf());

    struct Case {
        Condition condition;
        bool english;
        std::string player, unit;
    };
    // One counted catch of 1000 g and 30 cm: 2.2046 lbs and 11.811 in, cut to two decimals.
    const Case kCases[] = {{Condition::VS_MaxWeight, true, "2.20", "lbs"},
                           {Condition::VS_MaxLength, true, "11.81", "in"},
                           {Condition::VS_SpeedFishingWeight, false, "1000.00", "g"},
                           {Condition::VS_SpeedFishingLength, false, "30.00", "cm"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(int(c.condition));
        tarn::LanguageManager::Instance().SetLanguage(c.english ? tarn::SystemLanguage::English
                                                                : tarn::SystemLanguage::Japanese);
        // The mission is entered anew after the language is set, so no score or unit carries over
        // from the case before.
        Versus(c.condition, 1);
        PlayerLands(1000.0f, 30.0f);
        Step();
        // Chooses the weight or the length labels; the other set does not belong to this condition
        // and is not read.
        const bool weight =
            c.condition == Condition::VS_MaxWeight || c.condition == Condition::VS_SpeedFishingWeight;
        EXPECT_EQ(Text(weight ? board()->m_MissionDisplayWeight[0] : board()->m_MissionDisplayLength[0]),
                  c.player);
        EXPECT_EQ(
            Text(weight ? board()->m_MissionDisplayWeightUnit[0] : board()->m_MissionDisplayLengthUnit[0]),
            c.unit);
        // The rival has caught nothing, and its row shows a zero with two decimals instead of
        // staying blank.
        EXPECT_EQ(Text(weight ? board()->m_MissionDisplayWeight[1] : board()->m_MissionDisplayLength[1]),
                  "0.00");
    }
}

// The same list object is opened in both views, so every opening has to set its buttons again and
// not rely on how the last one left them.
TEST_F(MissionOutingHud, TheVersusListShowsTheStandingsInItsPauseAndResultViews) {
    English();
    Versus(Condition::VS_MaxLength, 2);
    PlayerLands(1000.0f, 30.0f);
    // Index 1 is rival 2. Its fish is longer but lighter than the player's, so ranking by weight
    // by mistake would put the player first.
    tarn::NPCManager::Instance()->SetGetFish(
        1, tarn::NPCGetFishList{FishType::LargeMouthBass, 2, 500.0f, 40.0f});
    board()->UpdateFlag();
    Step();
    auto* log = eng::FindObjectOfType<tarn::CommonGUI>()->m_BattleMissionLogGUI.Get();
    ASSERT_NE(log, nullptr) << "the catch-log button reaches the versus list";
    // The catch-log button opens the pause view.
    tarn::CommonGUI::Instance()->OpenFishLog();
    ASSERT_TRUE(log->IsOpened());
    // The clock stands still while the pause view is open; closing the list must start it again.
    EXPECT_FALSE(flow()->IsTimeTimer());
    EXPECT_FALSE(log->m_OkButton->activeSelf());
    EXPECT_TRUE(log->m_BackButton->activeSelf());
    EXPECT_FALSE(log->mShareButton->activeSelf());
    for (const auto& mark : log->m_Result) EXPECT_FALSE(mark->activeSelf()) << "no result mark while paused";
    EXPECT_TRUE(log->m_RankFrame[2]->activeSelf()) << "two rivals: three rows";
    // Rows in standings order: rival 2 (40 cm) leads the player (30 cm); rival 1 has nothing.
    EXPECT_EQ(log->PlayerRow(), 1);
    // 15.748 is expected as 15.75, so the figure is rounded; cutting it would give 15.74. The
    // player's 11.811 reads 11.81 either way.
    EXPECT_EQ(Text(log->m_Index0_TypeB[0]), "15.75");  // 40 / 2.54 = 15.748
    EXPECT_EQ(Text(log->m_Index0_TypeB[1]), "11.81");  // 30 / 2.54 = 11.811
    EXPECT_EQ(Text(log->m_UnitIndex0_TypeB[1]), "in");
    // The second column gives the weight of the fish that set the length, in pounds here: 1000 /
    // 453.592 = 2.2046.
    EXPECT_EQ(Text(log->m_Index1[1]), "2.20");  // the longest fish's 1000 g
    EXPECT_EQ(Text(log->m_UnitIndex1[1]), "lbs");
    EXPECT_FALSE(log->m_Index0_TypeA[1]->gameObject()->activeSelf()) << "only the length figures";
    log->CloseBattleMissionLog();
    EXPECT_FALSE(log->IsOpened());
    EXPECT_TRUE(flow()->IsTimeTimer()) << "back resumes the clock";

    // The result view after a failure: no share button, OK in the middle, the player's mark.
    gm()->ClearStarNum = 0;
    log->OpenBattleMissionLog(tarn::BattleMissionLogGUI::OpenType::LandingState);
    EXPECT_TRUE(log->m_OkButton->activeSelf());
    EXPECT_FALSE(log->m_BackButton->activeSelf());
    EXPECT_FALSE(log->mShareButton->activeSelf());
    EXPECT_FLOAT_EQ(log->m_OkButton->transform()->localPosition().x, 0.0f);
    EXPECT_TRUE(log->m_Result[1]->activeSelf());
    // After a clear of two stars the share button shows and OK moves left.
    gm()->ClearStarNum = 2;
    // Opened again without closing, so the share button and the position of OK must be worked out
    // from the new star count.
    log->OpenBattleMissionLog(tarn::BattleMissionLogGUI::OpenType::LandingState);
    EXPECT_TRUE(log->mShareButton->activeSelf());
    // OK makes room for the share button by moving 112 unscaled units to the left of the middle.
    EXPECT_FLOAT_EQ(log->m_OkButton->transform()->localPosition().x,
                    tarn::Utility::GetResolutionScale().x * -112.0f);
}

}  // namespace
