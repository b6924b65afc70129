// The end of a mission outing in the "Game" scene: a solo clear grades its stars, spins them in,
// pays the first-clear coins once whatever is pressed during its share, and ends on the catch list;
// a versus clear ends on the versus list with its stars; each of the three failures (time-up, the
// cast limit, a rival's race win) drops the same banner and opens the list, booking nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/host/Host.h"
#include "engine/io/StorageWriter.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/save/SaveData_MissionData.h"
#include "game/modes/BattleMissionLogGUI.h"
#include "game/modes/MissionClearAnime.h"
#include "game/modes/MissionFailedGUIMove.h"
#include "game/rivals/NPCManager.h"
#include "tests/support/CatchFixture.h"

namespace {

using EndCondition = tarn::GameManager::ConditionType;
using EndMissionType = tarn::GameManager::MissionType;
using ClearState = tarn::MissionClearAnime::StateType;

// Runs one outing per test through EnterMode, whose callback edits the mission row and the
// player's state before the outing is played. A test then brings about the end, by a landing, by
// the clock or by calling a manager directly, and waits on the screens' own state instead of
// counting frames. The helpers are static so that the captureless lambdas can use them too.
class MissionEndScenario : public tarn::test::CatchFixture {
  protected:
    // A solo mission of one fish from 9:00 to 12:00, 60 and 30 minutes left for three and two stars,
    // paying 250 coins on its first clear.
    static void SoloOneFish(tarn::MissionInfoTbl::MissionInfo& m) {
        // Only these fields are overwritten; the rest keep what the row already held. Tests that
        // need a variation call this first and then change single fields, so the order matters:
        // called last, it would undo their changes. Emptying npcDataNum makes a rival pushed
        // afterwards number 0.
        m.missionType = EndMissionType::Solo_Mission;
        m.conditionType = EndCondition::Solo_FishNum;
        m.targetFishName = tarn::FishType::Any;
        m.necessaryFishNum = 1;
        m.endTimeHour = 12;
        m.checkStarTime0 = 60;
        m.checkStarTime1 = 30;
        m.CoinNum = 250;
        m.npcDataNum.clear();
    }
    static tarn::MissionClearAnime* clearScreen() {
        return HudObject("MissionClearGUI")->GetComponent<tarn::MissionClearAnime>();
    }
    static tarn::MissionFailedGUIMove* failedScreen() {
        return HudObject("MissionFailedGUI")->GetComponent<tarn::MissionFailedGUIMove>();
    }
    // Counts by the name of the sprite showing, so a star that is present but unlit adds nothing.
    // Empty slots, objects without a Sprite and sprites without a name count as unlit too.
    static int StarsLit(const tarn::MissionClearAnime* screen) {
        int lit = 0;
        for (const auto& star : screen->mMissionStar)
            if (auto* s = star ? star->GetComponent<eng::Sprite>() : nullptr)
                lit += s->CurrentSpriteName().value_or("") == "e_star_on" ? 1 : 0;
        return lit;
    }
    void LandKeeper() { Land(Landed(tarn::FishType::LargeMouthBass, Size::Middle, 800.0f, 35.0f)); }
};

TEST_F(MissionEndScenario, ASoloClearSpinsItsStarsPaysOnceAndEndsOnTheCatchList) {
    EnterMode(Status::Mission, tarn::CourseType::LakeAcer, [] {
        gm()->MissionNum(0);
        Mission(SoloOneFish);
    });
    // Nothing in this test answers a level-up window, which for a new player's first fish stands
    // before the clear screen, so the player starts at level 10 with no experience gathered.
    gm()->PlayerLV(10);
    gm()->PlayerEXP(0);
    gm()->PlayerData().Money(1000);
    gm()->setCourseRelease(tarn::CourseType::LakeAcer, 0);
    // Both logs are emptied just before the landing, so the event and the profile request searched
    // for below can only come from this clear, not from entering the outing.
    host.analytics->events.clear();
    backend()->ClearRequests();
    LandKeeper();
    tarn::MissionClearAnime* screen = clearScreen();
    ASSERT_TRUE(RunUntil([&] { return screen->gameObject()->activeSelf(); }, 4.0f));
    bool reported = false;
    for (const auto& e : host.analytics->events)
        reported = reported || (e.category == "MISSION clear" && e.action == "LA Lv1");
    // The event's label counts missions from one: mission 0 is reported as Lv1.
    EXPECT_TRUE(reported);
    // Barely a minute played of three hours: three stars, the coins shown and booked at once.
    ASSERT_TRUE(RunUntil([&] { return screen->State() == ClearState::MoveFishingLog; }, 6.0f));
    Step();
    EXPECT_EQ(screen->Booked().stars, 3);
    EXPECT_EQ(StarsLit(screen), 3);
    EXPECT_EQ(gm()->getStarNum(tarn::CourseType::LakeAcer, 0), 3);
    EXPECT_EQ(gm()->ClearMissionNum, 2) << "mission 1 (one-based 2) opened";
    EXPECT_EQ(screen->mCoinNum->text(), "250");
    EXPECT_TRUE(screen->mFastClearBonus[0]->activeSelf());
    EXPECT_FALSE(flow()->IsTimeTimer());
    EXPECT_EQ(gm()->GetMissionTotalPoint(), 20);
    EXPECT_EQ(gm()->GetMissionTotalClear(), 1);
    const auto& sent = backend()->Requests();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "SetProfileData false"), sent.end())
        << "the profile goes out with the new points and clears";
    // Read while OK and share are still waiting for a press: the clear books its coins by itself.
    // The same figure is compared again after all the presses and on disk, so a second payment
    // from any of them would show.
    const int paid = gm()->PlayerMoney();
    EXPECT_EQ(paid, 1000 + 250 + int(kCoins[2])) << "the fish's coins and the bonus";
    EXPECT_TRUE(Shown(screen->mShareButton));
    EXPECT_TRUE(Shown(screen->mOkButton));

    // The share: the buttons go for the screenshot and stay gone; presses meanwhile change nothing.
    screen->TouchShareButton();
    Step(2);
    EXPECT_TRUE(screen->IsSharing());
    EXPECT_FALSE(Shown(screen->mOkButton));
    EXPECT_FALSE(Shown(screen->mShareButton));
    EXPECT_TRUE(Shown(screen->mShareLogo));
    EXPECT_TRUE(Shown(screen->mShareMissionClear));
    // Either press could do harm here: OK could open the list in the middle of the screenshot, and
    // a second share could send a second request. The closed list below and the single request at
    // the end check one each.
    screen->TouchOkButton();
    screen->TouchShareButton();
    Step(10);
    EXPECT_FALSE(Shown(screen->mOkButton)) << "the per-frame buttons wait for the share";
    EXPECT_FALSE(fishLog()->gameObject()->activeSelf());
    // No further press is made: the end of the share itself closes this screen and opens the list.
    ASSERT_TRUE(RunUntil([] { return fishLog()->gameObject()->activeSelf(); }, 3.0f));
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(fishLog()->mOpenType, tarn::FishLogGUI::OpenType::LandingState);
    // Closing a screen that has already closed must not start the ending again; the two seconds
    // leave time for a late share or payment to appear.
    screen->CloseMissionClearAnime();
    RunFor(2.0f);
    EXPECT_EQ(host.shareSheet->requests.size(), 1u);
    EXPECT_EQ(gm()->PlayerMoney(), paid) << "the bonus is paid once";
    // What the next launch reads.
    eng::StorageWriter::WaitAll();
    const auto disk = Reread();
    EXPECT_EQ(disk->missionData->getStarNum(tarn::CourseType::LakeAcer, 0), 3);
    // The index counts from zero, so 1 is the same mission that ClearMissionNum gave as 2.
    EXPECT_TRUE(disk->missionData->getCourseRelease(tarn::CourseType::LakeAcer, 1));
    EXPECT_EQ(disk->playerData->Money(), paid);
}

TEST_F(MissionEndScenario, AReplayWithFewerStarsKeepsTheStoredOnesAndPaysNothing) {
    EnterMode(Status::Mission, tarn::CourseType::LakeAcer, [] {
        gm()->MissionNum(0);
        Mission([](tarn::MissionInfoTbl::MissionInfo& m) {
            SoloOneFish(m);
            // Two and a half hours asked for three stars, two hours for two: one minute played gives two.
            m.checkStarTime0 = 180;
            m.checkStarTime1 = 120;
        });
    });
    gm()->PlayerLV(10);
    // Stars stored before the landing are what make this a replay and not a first clear.
    gm()->setStarNum(tarn::CourseType::LakeAcer, 0, 3);
    const int money = gm()->PlayerMoney();
    LandKeeper();
    tarn::MissionClearAnime* screen = clearScreen();
    ASSERT_TRUE(RunUntil([&] { return screen->State() == ClearState::MoveFishingLog; }, 8.0f));
    // From 9:00 to 12:00 there are 180 minutes, so once the clock has moved fewer than 180 are
    // left, which misses three stars, while about 179 is well over the 120 for two.
    EXPECT_EQ(screen->Booked().stars, 2);
    EXPECT_EQ(StarsLit(screen), 2);
    EXPECT_EQ(gm()->getStarNum(tarn::CourseType::LakeAcer, 0), 3);
    EXPECT_FALSE(screen->mFastClearBonus[0]->activeSelf());
    // -1 means that no mission was newly opened, so the menu has nothing to announce.
    EXPECT_EQ(gm()->ClearMissionNum, -1);
    screen->TouchOkButton();
    Step(2);
    EXPECT_TRUE(fishLog()->gameObject()->activeSelf());
    // The money was read before the landing, so the fish's own coins are in the difference; the
    // mission's 250 are not.
    EXPECT_EQ(gm()->PlayerMoney(), money + int(kCoins[2]));
}

TEST_F(MissionEndScenario, EachFailureDropsTheBannerAndOpensTheListBookingNothing) {
    enum class Cause { TimeUp, CastLimit, RivalWin };
    for (Cause cause : {Cause::TimeUp, Cause::CastLimit, Cause::RivalWin}) {
        SCOPED_TRACE(int(cause));
        const bool versus = cause == Cause::RivalWin;
        EnterMode(Status::Mission, tarn::CourseType::ThunderLake, [&] {
            gm()->MissionNum(0);
            Mission([&](tarn::MissionInfoTbl::MissionInfo& m) {
                SoloOneFish(m);
                m.necessaryFishNum = 3;
                // The time-up case ends at 9:01, one game minute after the start; the other two
                // keep 12:00 so that the clock cannot end them first.
                m.endTimeHour = cause == Cause::TimeUp ? 9 : 12;
                m.endTimeMinute = cause == Cause::TimeUp ? 1 : 0;
                if (cause == Cause::CastLimit) m.castingRestriction = 2;
                if (versus) {
                    m.missionType = EndMissionType::VS_Mission;
                    m.conditionType = EndCondition::VS_SpeedFishingNum;
                    m.necessaryFishNum = 2;
                    m.npcDataNum.push_back({0, 0, 30, 0});
                }
            });
        });
        // Taken anew in each pass, after the outing is entered and before the failure, since the
        // passes share one set of records. The screen is looked up again as well, because
        // EnterMode runs each time.
        const int stars = gm()->getStarNum(tarn::CourseType::ThunderLake, 0);
        const int points = gm()->GetMissionTotalPoint();
        tarn::MissionFailedGUIMove* screen = failedScreen();
        switch (cause) {
            case Cause::TimeUp:
                break;
            case Cause::CastLimit:
                // Two casts use up the limit of 2 set above; the count is judged only when
                // CheckCastingNum is called after them.
                for (int i = 0; i < 2; ++i) players()->Player()->AddCastingNum();
                players()->Player()->CheckCastingNum();
                break;
            case Cause::RivalWin:
                // The race is to two fish, so the rival's second catch wins it while the player
                // has none.
                for (int i = 0; i < 2; ++i)
                    tarn::NPCManager::Instance()->SetGetFish(0, {tarn::FishType::LargeMouthBass, 0, 500, 30});
                break;
        }
        // A time-up has to wait for the game clock to run through its minute; the other causes
        // have already happened and get one second.
        ASSERT_TRUE(RunUntil([&] { return screen->gameObject()->activeSelf(); },
                             cause == Cause::TimeUp ? 8.0f : 1.0f));
        EXPECT_TRUE(screen->filter->activeSelf());
        Step(2);
        EXPECT_FALSE(flow()->IsTimeTimer());
        EXPECT_FALSE(gm()->NpcPauseFlag());
        // The banner falls, turns, holds and gives way to the list; the filter stays under it.
        auto listOpen = [&] {
            // A versus mission ends on its own list and a solo one on the catch list, so the wait
            // has to look at the right one.
            if (versus) {
                auto* log = HudObject("BattleMissionLogGUI");
                return log && log->activeSelf();
            }
            return fishLog()->gameObject()->activeSelf();
        };
        ASSERT_TRUE(RunUntil(listOpen, 4.0f)) << "state " << int(screen->State());
        EXPECT_FALSE(screen->gameObject()->activeSelf());
        EXPECT_TRUE(screen->filter->activeSelf());
        EXPECT_EQ(gm()->getStarNum(tarn::CourseType::ThunderLake, 0), stars);
        EXPECT_EQ(gm()->GetMissionTotalPoint(), points);
        EXPECT_EQ(gm()->ClearStarNum, 0);
    }
}

TEST_F(MissionEndScenario, AVersusClearAtTheTimeUpEndsOnTheVersusListWithItsStars) {
    EnterMode(Status::Mission, tarn::CourseType::ThunderLake, [] {
        gm()->MissionNum(0);
        Mission([](tarn::MissionInfoTbl::MissionInfo& m) {
            SoloOneFish(m);
            m.missionType = EndMissionType::VS_Mission;
            m.conditionType = EndCondition::VS_FishNum;
            // In a versus mission these two fields are compared with the lead in fish, not with
            // minutes left: 3 ahead for three stars, 2 for two. Here 2 - 0 = 2 gives two.
            m.checkStarTime0 = 3;
            m.checkStarTime1 = 2;
            m.endTimeHour = 9;
            m.endTimeMinute = 1;
            m.npcDataNum.push_back({0, 0, 30, 0});
        });
    });
    gm()->InitRankArray();
    // Two keepers against none: won by two, two stars.
    for (int i = 0; i < 2; ++i) {
        tarn::PlayerManager::PlayerGetFishList keeper;
        keeper.weight = 500;
        keeper.length = 30;
        keeper.smallOrMore = true;
        // The catches go straight into the player's list without a landing, so the result is
        // decided when the clock reaches 9:01.
        players()->SetGetFish(keeper);
    }
    tarn::MissionClearAnime* screen = clearScreen();
    // The longer limit covers the game minute up to the time-up as well as the stars' animation.
    ASSERT_TRUE(RunUntil([&] { return screen->State() == ClearState::MoveFishingLog; }, 12.0f));
    Step();
    EXPECT_EQ(screen->Booked().stars, 2);
    EXPECT_EQ(gm()->ClearStarNum, 2);
    EXPECT_FALSE(Shown(screen->mShareButton)) << "the versus list offers the share";
    EXPECT_TRUE(Shown(screen->mOkButton));
    screen->TouchOkButton();
    Step(2);
    EXPECT_TRUE(HudObject("BattleMissionLogGUI")->activeSelf());
    EXPECT_FALSE(fishLog()->gameObject()->activeSelf());
}

}  // namespace
