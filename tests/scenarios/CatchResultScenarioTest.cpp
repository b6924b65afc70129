// A landed fish in each mode, from the result panel's booking to the save files a new launch reads:
// coins, experience, records, course flags, the catch log, mission clear and the tournament replay.
#include <gtest/gtest.h>

#include <utility>

#include "engine/host/Host.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/hud/LevelUpGUI.h"
#include "game/hud/NpcGetFishIconGUI.h"
#include "game/modes/MissionClearAnime.h"
#include "game/modes/MissionMoveGUI.h"
#include "game/modes/SoloMissionGUI.h"
#include "tests/support/CatchFixture.h"

namespace {

using tarn::FishType;
using Size = tarn::SchoolChild::SizeType;
using Condition = tarn::GameManager::ConditionType;
using MissionType = tarn::GameManager::MissionType;

// Tests follow one pattern: EnterMode sets up the outing, the player's level is fixed, Land books
// a fish through the result panel, and the checks read the live objects or the files through
// Reread. EnterMode comes first because its callback shapes the mission or tournament the catch is
// judged by.
class CatchResultScenario : public tarn::test::CatchFixture {
  protected:
    // A player well short of the next level (level 10 needs 825 in all), so no level-up interferes.
    static void NoLevelUp() {
        // With experience at zero the expected totals are plain sums of the rewards: 20 after one
        // big fish, 45 after a small and two big ones.
        gm()->PlayerLV(10);
        gm()->PlayerEXP(0);
    }
};

// One carp is followed through everything a catch touches: the panel's texts and pictures, the
// catch log, the files on disk, and finally the state after the panel closes.
TEST_F(CatchResultScenario, FreeFishingCatchIsPaidRecordedFlaggedAndSaved) {
    EnterMode(Status::FreeFishing, tarn::CourseType::ThunderLake);
    NoLevelUp();
    // NoLevelUp leaves the coins alone, so the payment is checked as a difference from this
    // amount.
    const int money = gm()->PlayerMoney();
    tarn::LandingGUI* panel = landing();
    Land(Landed(FishType::Carp, Size::Big, 1500.0f, 42.3f));

    // Weight and length are shown with two decimals and without a unit; the units are separate
    // texts, checked further down.
    EXPECT_EQ(panel->m_WeightNumText, "1500.00");
    EXPECT_EQ(panel->m_LengthText, "42.30");
    EXPECT_EQ(panel->m_CoinNumText, "50");
    EXPECT_EQ(panel->mExp, "20");
    EXPECT_EQ(panel->mSizeSprite, "g_fishsize_big");
    EXPECT_EQ(panel->mFishNameAutoText, "common/fish_name_07");
    // The panel shows the kind's picture and the coin beside the reward.
    EXPECT_EQ(panel->mFishPicture, "fish_icon_07");
    // Both parts are looked up below the panel's root and must be active with all their parents.
    // The ASSERTs stop the test before a missing part or sprite is dereferenced, and value_or
    // turns a sprite without a name into a plain mismatch.
    for (const auto& [part, sprite] :
         {std::pair{"FishPicture", "fish_icon_07"}, std::pair{"CoinIcon", "icon_coin"}}) {
        eng::Transform* t = panel->GUI->transform()->Find(part);
        ASSERT_NE(t, nullptr) << part;
        EXPECT_TRUE(t->gameObject()->activeInHierarchy()) << part;
        auto* picture = t->gameObject()->GetComponent<eng::Sprite>();
        ASSERT_NE(picture, nullptr) << part;
        EXPECT_EQ(picture->CurrentSpriteName().value_or(""), sprite) << part;
    }
    EXPECT_FALSE(panel->mLevelUpFlag);
    EXPECT_TRUE(Shown(panel->mShareButton)) << "a big fish may be shared";
    EXPECT_TRUE(Shown(panel->m_NewRecordIcon));
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(panel->mWeightUnit, "g");
    EXPECT_EQ(panel->mLengthUnit, "cm");

    // This is a reference to the live list, not a copy, so it shows the log as it stands at each
    // check.
    const auto& log = players()->getFishList();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].fishType, FishType::Carp);
    EXPECT_EQ(log[0].hourTime, 9);
    EXPECT_EQ(log[0].minuteTime, 0);
    EXPECT_TRUE(log[0].smallOrMore);
    EXPECT_TRUE(log[0].designationKind);

    // Carp is slot 2 of Thunder Lake; the catch is on every record and in the files.
    auto save = Reread();
    // These values come from the reread save, so they fail if the booking changed only the objects
    // in memory.
    EXPECT_EQ(save->playerData->Money(), money + 50);
    EXPECT_EQ(save->playerData->EXP(), 20);
    EXPECT_EQ(save->playerData->LV(), 10);
    EXPECT_FLOAT_EQ(save->fishData->getMaxWeight(int(FishType::Carp)), 1500.0f);
    EXPECT_FLOAT_EQ(save->fishData->getMaxLength(int(FishType::Carp)), 42.3f);
    // Comparing each flag with slot == 2 checks both directions: the carp's slot must be set and
    // the other four must stay clear.
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(save->fishData->getFishFlag(0, slot), slot == 2) << slot;

    // Next: back to casting with the clock running and the fish gone.
    panel->startMissionClear();
    EXPECT_TRUE(Shown(panel->mShareButton));
    // The pointer has to be taken before CastingReturn, which leaves FightFish() null. Afterwards
    // it is only handed to IsAlive and never dereferenced, because the fish is gone by then.
    eng::GameObject* fish = tarn::FishManager::Instance()->FightFish();
    panel->CastingReturn();
    EXPECT_TRUE(flow()->IsTimeTimer());
    EXPECT_FALSE(Shown(panel->mShareButton));
    EXPECT_TRUE(hud()->FightEndTouchFlag);
    EXPECT_EQ(tarn::FishManager::Instance()->FightFish(), nullptr);
    EXPECT_FALSE(eng::IsAlive(fish));
    EXPECT_TRUE(gm()->NpcPauseFlag());
    EXPECT_FALSE(panel->IsOpen());
    // Free fishing leaves the standings and the solo counter alone.
    EXPECT_EQ(tarn::MissionMoveGUI::Instance()->ForcingRankingCount(), 0);
}

TEST_F(CatchResultScenario, TutorialCatchIsLoggedAndSavedButNotPaid) {
    EnterMode(Status::Tutorial);
    NoLevelUp();
    // Puts the starting coins and records on disk, so the reread after the landing is compared
    // with a known state.
    gm()->Save();
    const int money = gm()->PlayerMoney();
    tarn::LandingGUI* panel = landing();
    Land(Landed(FishType::LargeMouthBass, Size::Monster, 3000.0f, 50.0f));

    // A monster pays experience in other modes, so unchanged coins and zero experience show that
    // the tutorial skips the reward, while the catch log still gains its entry.
    EXPECT_EQ(gm()->PlayerMoney(), money);
    EXPECT_EQ(gm()->PlayerEXP(), 0);
    EXPECT_FALSE(panel->mLevelUpFlag);
    EXPECT_FALSE(Shown(panel->mShareButton));
    EXPECT_EQ(gm()->getMaxWeight(0), 0.0f);
    EXPECT_EQ(gm()->monsterSizeFishing(0), 0);
    EXPECT_EQ(players()->getFishList().size(), 1u);
    auto save = Reread();
    EXPECT_EQ(save->playerData->Money(), money);
    EXPECT_EQ(save->fishData->getMaxWeight(0), 0.0f);

    panel->startMissionClear();
    EXPECT_TRUE(hud()->TutorialLanding);
    EXPECT_FALSE(Shown(panel->mShareButton));
    // The level-up popup appears one second after startMissionClear, so 1.5 seconds is long enough
    // for a wrongly started one to show.
    RunFor(1.5f);
    EXPECT_FALSE(Shown(panel->mLevelUpGUI));
}

// A keeper here must meet both limits, 500 g and 20 cm. The three landings cover a fish that
// fails, the first keeper and the second, which completes the mission.
TEST_F(CatchResultScenario, VsSpeedMissionClearsOnTheSecondKeeperAndRestoresTheStandings) {
    EnterMode(Status::Mission, tarn::CourseType::ThunderLake, [] {
        Mission([](tarn::MissionInfoTbl::MissionInfo& m) {
            m.missionType = MissionType::VS_Mission;
            m.conditionType = Condition::VS_SpeedFishingLength;
            m.targetFishName = FishType::Any;
            m.necessaryFishNum = 2;
            m.necessaryFishWeight = 500;
            m.KeeperSize_cm = 20.0f;
        });
    });
    NoLevelUp();
    tarn::LandingGUI* panel = landing();
    // Below the weight: logged, not a keeper.
    Land(Landed(FishType::BlueGill, Size::Small, 300.0f, 25.0f));
    // At 25 cm the bluegill passes the length limit, so it is the 300 g against 500 g alone that
    // makes it no keeper.
    EXPECT_FALSE(players()->getFishList()[0].smallOrMore);
    EXPECT_TRUE(Shown(panel->m_ReleaseFrame[0]));
    EXPECT_FALSE(panel->mOpenMissionClear);
    panel->CastingReturn();
    // The standings are refreshed when the panel closes; in free fishing and in a solo mission
    // this count stays at 0.
    EXPECT_EQ(tarn::MissionMoveGUI::Instance()->ForcingRankingCount(), 1);
    EXPECT_TRUE(tarn::MissionMoveGUI::Instance()->IsShown());
    EXPECT_TRUE(tarn::NpcGetFishIconGUI::Instance()->IsShown());

    Land(Landed(FishType::LargeMouthBass, Size::Big, 800.0f, 30.0f));
    EXPECT_FALSE(panel->mOpenMissionClear) << "one keeper of two";
    panel->CastingReturn();
    Land(Landed(FishType::LargeMouthBass, Size::Big, 900.0f, 31.0f));
    EXPECT_TRUE(panel->mOpenMissionClear);
    EXPECT_FALSE(Shown(panel->mNextButton));
    EXPECT_FALSE(Shown(panel->mShareButton));
    panel->startMissionClear();
    EXPECT_TRUE(Shown(panel->mMissionClearGUI));
    EXPECT_EQ(panel->mMissionClearGUI->GetComponent<tarn::MissionClearAnime>()->ShownCount(), 1);
    EXPECT_FALSE(Shown(panel->mShareButton));
    // The released bluegill still earns its 5, and the two big bass earn 20 each, so 45 is on disk
    // although only two fish counted for the mission.
    EXPECT_EQ(Reread()->playerData->EXP(), 5 + 20 + 20);
}

TEST_F(CatchResultScenario, SoloMissionCatchUpdatesTheCounterAndClosingShowsIt) {
    EnterMode(Status::Mission, tarn::CourseType::ThunderLake, [] {
        Mission([](tarn::MissionInfoTbl::MissionInfo& m) {
            m.missionType = MissionType::Solo_Mission;
            m.conditionType = Condition::Solo_FishNum;
            m.targetFishName = FishType::LargeMouthBass;
            m.necessaryFishNum = 1;
        });
    });
    NoLevelUp();
    tarn::SoloMissionGUI::Instance()->HideSoloMissionUi(false);
    tarn::LandingGUI* panel = landing();
    // Not the target kind: notice 1, no clear.
    Land(Landed(FishType::Crappie, Size::Middle, 400.0f, 20.0f));
    EXPECT_TRUE(Shown(panel->m_ReleaseFrame[1]));
    EXPECT_FALSE(Shown(panel->m_ReleaseFrame[0]));
    EXPECT_FALSE(panel->mOpenMissionClear);
    // The landing refreshed the panel: a crappie is not the mission's kind.
    EXPECT_EQ(tarn::SoloMissionGUI::Instance()->mFishNumNow->text(), "0");
    panel->CastingReturn();
    EXPECT_TRUE(tarn::SoloMissionGUI::Instance()->IsShown());
    EXPECT_EQ(tarn::MissionMoveGUI::Instance()->ForcingRankingCount(), 0);
    // Same size, weight and length as the crappie, so only the kind differs. One fish is enough,
    // and the counter already reads 1 before the panel is closed.
    Land(Landed(FishType::LargeMouthBass, Size::Middle, 400.0f, 20.0f));
    EXPECT_TRUE(panel->mOpenMissionClear);
    EXPECT_EQ(tarn::SoloMissionGUI::Instance()->mFishNumNow->text(), "1");
}

TEST_F(CatchResultScenario, TournamentCatchesFillTheReplayAndItsLevel) {
    EnterMode(Status::Tournament, tarn::CourseType::ThunderLake, [] {
        Tournament([](tarn::TournamentDataTbl::TournamentData& t) {
            t.target = FishType::LargeMouthBass;
            t.condition = tarn::GameManager::TournamentConditionType::FishNum;
        });
    });
    NoLevelUp();
    tarn::NCMBEventManager::SetEventCourseDay(25);
    // The lobby's day: the level is graded by the cycle the outing was entered for.
    gm()->GetStartTournamentDayNum = 25;
    // Day and index must be in place before Land, since the booking writes the replay's level.
    // They are added first and then divided as integers: 25 + 7 = 32, and 32 / 10 gives 3.
    gm()->TournamentIndex = 7;
    tarn::LandingGUI* panel = landing();
    Land(Landed(FishType::SmallMouthBass, Size::Middle, 1250.0f, 35.5f));
    const tarn::TournamentReplayData& replay = gm()->TournamentReplayDataPlayer;
    EXPECT_TRUE(players()->getFishList()[0].designationKind) << "a bass tournament counts either bass";
    EXPECT_EQ(panel->mReplayTargetFishNum, 1);
    EXPECT_EQ(replay.playDataFishKind[0], int(FishType::SmallMouthBass));
    // The replay keeps whole hundredths: 1250.0 g becomes 125000 and 35.5 cm becomes 3550.
    EXPECT_EQ(replay.playDataWeight[0], 125000);
    EXPECT_EQ(replay.playDataLength[0], 3550);
    // The game time is cut to a whole number, and the comparison stands before CastingReturn
    // because that call sets the clock running again.
    EXPECT_EQ(replay.playDataTime[0], int(flow()->getGameTime()));
    // One level flag, plus ten for (25 + 7) / 10 = 3 rounds.
    EXPECT_EQ(replay.playDataLvID, 1 + 30);
    panel->CastingReturn();
    EXPECT_EQ(tarn::MissionMoveGUI::Instance()->ForcingRankingCount(), 1);
}

TEST_F(CatchResultScenario, EventModeCatchIsPaidAndLogged) {
    EnterMode(Status::Event);
    NoLevelUp();
    const int money = gm()->PlayerMoney();
    Land(Landed(FishType::Pike, Size::Small, 600.0f, 40.0f));
    // A small fish pays 5 coins, where the big carp of the free-fishing test pays 50.
    EXPECT_EQ(gm()->PlayerMoney(), money + 5);
    EXPECT_EQ(players()->getFishList().size(), 1u);
    EXPECT_FALSE(Shown(landing()->mShareButton)) << "a small fish is not offered for sharing";
    EXPECT_EQ(Reread()->playerData->Money(), money + 5);
}

// A single catch causes both events, and they must follow one another: first the level-up popup,
// then the mission clear window once the popup is closed.
TEST_F(CatchResultScenario, LevelUpAndMissionClearKeepNextHiddenUntilThePanelTakesOver) {
    EnterMode(Status::Mission, tarn::CourseType::ThunderLake, [] {
        Mission([](tarn::MissionInfoTbl::MissionInfo& m) {
            m.missionType = MissionType::Solo_Mission;
            m.conditionType = Condition::Solo_FishNum;
            m.targetFishName = FishType::Any;
            m.necessaryFishNum = 1;
        });
    });
    // Level 1 needs 15: a monster's 40 raises it.
    gm()->PlayerLV(1);
    gm()->PlayerEXP(0);
    tarn::LandingGUI* panel = landing();
    Land(Landed(FishType::LargeMouthBass, Size::Monster, 3000.0f, 55.0f));
    EXPECT_TRUE(panel->mLevelUpFlag);
    EXPECT_TRUE(panel->mOpenMissionClear);
    EXPECT_FALSE(Shown(panel->mNextButton));
    panel->startMissionClear();
    EXPECT_TRUE(panel->mWindowWaitFlag);
    // The checks at 0.9 and 1.1 seconds bracket the one-second wait with a margin for the frame
    // length.
    RunFor(0.9f);
    EXPECT_FALSE(Shown(panel->mLevelUpGUI)) << "the popup waits a second";
    RunFor(0.2f);
    ASSERT_TRUE(Shown(panel->mLevelUpGUI));
    EXPECT_EQ(panel->mLevelUpGUI->GetComponent<tarn::LevelUpGUI>()->mLevelText, "Lv 2");
    EXPECT_FALSE(Shown(panel->mNextButton));
    // Closing the popup is what brings up the mission clear window. Next stays hidden throughout,
    // so the player cannot go back to casting in a mission that is over.
    panel->CloseLevelUpWindow();
    EXPECT_FALSE(Shown(panel->mLevelUpGUI));
    EXPECT_TRUE(Shown(panel->mMissionClearGUI));
    EXPECT_FALSE(Shown(panel->mNextButton));
    EXPECT_FALSE(Shown(panel->mShareButton));
}

TEST_F(CatchResultScenario, ShareShowsTheLogoForTwoSecondsOncePerCatch) {
    EnterMode(Status::FreeFishing);
    NoLevelUp();
    tarn::LandingGUI* panel = landing();
    Land(Landed(FishType::LargeMouthBass, Size::Monster, 3000.0f, 55.0f));
    panel->startMissionClear();
    ASSERT_TRUE(Shown(panel->mShareButton));
    panel->TouchShareButton();
    EXPECT_TRUE(Shown(panel->mShareLogo));
    EXPECT_FALSE(Shown(panel->mTimeParent));
    EXPECT_FALSE(Shown(panel->mNextButton));
    EXPECT_FALSE(Shown(panel->mShareButton));
    // 1.9 and then 2.2 seconds in all bracket the two seconds of the logo. The clock display and
    // Next come back with its end, but the share button does not.
    RunFor(1.9f);
    EXPECT_TRUE(Shown(panel->mShareLogo));
    RunFor(0.3f);
    EXPECT_FALSE(Shown(panel->mShareLogo));
    EXPECT_TRUE(Shown(panel->mTimeParent));
    EXPECT_TRUE(Shown(panel->mNextButton));
    EXPECT_FALSE(Shown(panel->mShareButton)) << "one share per catch";
    // Counted after the logo has gone, so a second request sent at its end would be caught as
    // well.
    EXPECT_EQ(host.shareSheet->requests.size(), 1u);
}

}  // namespace
