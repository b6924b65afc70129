// The per-frame choice of the one fish that goes for the lure: the state check's thresholds and
// rolls, the loss of interest and its calming down, the monster bite check, the tutorial's forced
// fish, and the registry order deciding a same-frame notice.
#include <gtest/gtest.h>

#include "tests/game/fish/RegistryTestSupport.h"

namespace tarn {
namespace {

class FishNoticeTest : public test::RegistryFixture {
  protected:
    // One fresh check: the notice flag clear and the search open.
    void Check(Fish* fish, float appeal, State state = State::Normal) {
        fm()->NoticeProbabilityFlag(false);
        fm()->IsFishSearch(false);
        fish->AppealPoint(appeal);
        fish->FishStateType(state);
        fm()->fishStateCheck(fish);
    }
};

TEST_F(FishNoticeTest, ThresholdsRollsAndLoss) {
    // Small bass: N 50, I 80, O 130; power 1; the fish 1 m from the lure (band 0, notice 30 %).
    Fish* fish = Bass({1, 0, 0});
    Step();
    struct Case {
        const char* what;
        float appeal;
        std::vector<float> draws;
        State state;
        float after;
        bool noticeFlag, searchFlag;
    };
    const Case cases[] = {
        {"below N", 10, {}, State::Normal, 10, false, false},
        {"exactly N: no roll", 50, {}, State::Normal, 50, false, false},
        {"between N and I, roll 30 passes", 60, {30}, State::Noticed, 60, true, false},
        {"between N and I, roll 30.5 fails", 60, {30.5f}, State::Normal, 54, false, false},
        {"exactly I rolls", 80, {0}, State::Noticed, 80, true, false},
        {"just under O, failed roll", 129, {99}, State::Normal, 129 * 0.9f, false, false},
        // 5 + U(1, 3) with U = 2.
        {"exactly O with power 1: loss", 130, {2}, State::LossInterest, 130, false, true},
        {"far above O: loss", 1000, {1}, State::LossInterest, 1000, false, true},
    };
    for (const Case& c : cases) {
        for (float d : c.draws) Floats({d});
        Check(fish, c.appeal);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fish->FishStateType(), c.state);
        EXPECT_FLOAT_EQ(fish->AppealPoint(), c.after);
        EXPECT_EQ(fm()->NoticeProbabilityFlag(), c.noticeFlag);
        EXPECT_EQ(fm()->IsFishSearch(), c.searchFlag);
        EXPECT_EQ(random().PendingFloats(), 0u);
    }
    // The loss time of the last case: 5 + 1.
    EXPECT_FLOAT_EQ(fish->LossTime(), 6.0f);
    EXPECT_EQ(fm()->SelectPhase(), FishManager::FishSelectPhase::Init);
}

TEST_F(FishNoticeTest, BetweenOAndPowerTimesONothingHappens) {
    // Level 3: power 1.2, so the loss starts at 1.2 × 130 = 156.
    GameManager::Instance()->PlayerData().setLureLv(2, 3);
    Fish* fish = Bass({1, 0, 0});
    Step();
    Check(fish, 140);
    EXPECT_EQ(fish->FishStateType(), State::Normal);
    EXPECT_FLOAT_EQ(fish->AppealPoint(), 140.0f);
    Floats({1});
    Check(fish, 156);
    EXPECT_EQ(fish->FishStateType(), State::LossInterest);
}

TEST_F(FishNoticeTest, WeakLureLosesNoInterestAtLowAppeal) {
    // Power 0.5: P × O = 65 lies below N; an appeal at or below N still changes nothing.
    for (auto& l : LureInfoTbl::Instance()->m_LureInfo) l.AppealData.AppealPowerInit = 0.5f;
    Fish* fish = Bass({1, 0, 0});
    Step();
    Check(fish, 40);
    EXPECT_EQ(fish->FishStateType(), State::Normal);
    EXPECT_FALSE(fm()->IsFishSearch());
    Floats({1});
    Check(fish, 130);
    EXPECT_EQ(fish->FishStateType(), State::LossInterest);
}

TEST_F(FishNoticeTest, LureLevelOutsideItsRangeIsReportedAndTakenAsOne) {
    GameManager::Instance()->PlayerData().setLureLv(2, 57);
    Fish* fish = Bass({1, 0, 0});
    Step();
    eng::LogCapture log;
    fm()->addAppealPoint(10);
    fm()->addAppealPoint(10);
    EXPECT_FLOAT_EQ(fish->AppealPoint(), 60.0f);  // power 1 as at level 1
    EXPECT_EQ(log.Count("has level 57"), 1u);
}

TEST_F(FishNoticeTest, AppealUpKindNeverLosesInterest) {
    // The booster is on: while it is off the manager reads its kind as none.
    items()->FlagOn(1 << 0);
    items()->AppealBoosterTargetIndex = int(FishManager::FishType::LargeMouthBass);
    Fish* fish = Bass({1, 0, 0});
    Step();
    Check(fish, 100000);
    EXPECT_EQ(fish->FishStateType(), State::Normal);
    EXPECT_FALSE(fm()->IsFishSearch());
}

TEST_F(FishNoticeTest, NoticeFlagAlreadySetKeepsTheAppeal) {
    Fish* fish = Bass({1, 0, 0});
    Step();
    fish->AppealPoint(60);
    fm()->NoticeProbabilityFlag(true);
    Floats({0});  // a roll that would pass is still drawn
    fm()->fishStateCheck(fish);
    EXPECT_EQ(fish->FishStateType(), State::Normal);
    EXPECT_FLOAT_EQ(fish->AppealPoint(), 60.0f);
    EXPECT_EQ(random().PendingFloats(), 0u);
}

TEST_F(FishNoticeTest, OutsideEveryBandFailsWithoutDrawing) {
    Fish* fish = Bass({10, 0, 0});
    Step();
    Floats({0});
    Check(fish, 60);
    EXPECT_EQ(fish->FishStateType(), State::Normal);
    EXPECT_FLOAT_EQ(fish->AppealPoint(), 54.0f);
    EXPECT_EQ(random().PendingFloats(), 1u);
}

TEST_F(FishNoticeTest, NoticeBandsAreEntryZerosWhateverTheAction) {
    auto& list = GameManager::Instance()->LureDistanceRange().m_LureActionInitTbl[2].LureActionType;
    list.push_back({BassLure::ActionType::Jerk, {0, 1, 2, 3}, 1.0f});
    lureAction->setCurrentLureAction(BassLure::ActionType::Jerk);
    // 5 m: beyond the jerk's bands but in band 2 of entry 0 (10 %).
    Fish* fish = Bass({5, 0, 0});
    Step();
    Floats({10});
    Check(fish, 60);
    EXPECT_EQ(fish->FishStateType(), State::Noticed);
    Floats({10.5f});
    Check(fish, 60);
    EXPECT_EQ(fish->FishStateType(), State::Normal);
}

TEST_F(FishNoticeTest, LossInterestCalmsDownAfterItsTime) {
    Fish* fish = Bass({1, 0, 0});
    Step();
    const float dt = eng::Time::deltaTime();
    fish->LossTime(6.0f);
    fish->LossCountTimer(6.0f);  // not yet above the time: only the counter grows
    Check(fish, 1000, State::LossInterest);
    EXPECT_EQ(fish->FishStateType(), State::LossInterest);
    EXPECT_FLOAT_EQ(fish->LossCountTimer(), 6.0f + dt);
    EXPECT_FLOAT_EQ(fish->AppealPoint(), 1000.0f);
    fm()->fishStateCheck(fish);
    EXPECT_EQ(fish->FishStateType(), State::Normal);
    EXPECT_FLOAT_EQ(fish->AppealPoint(), 0.0f);
    EXPECT_FLOAT_EQ(fish->LossCountTimer(), dt);
}

TEST_F(FishNoticeTest, MonsterRowsAndColumns) {
    // 1000 ± 200 g: lo 800, span 400; the thirds split at 932 and 1064.
    struct Case {
        float weight;
        int lureLevel;
        float roll;
        bool bites;
    };
    const Case cases[] = {
        {900, 1, 60, true},   {900, 1, 60.5f, false},   // light, column 0: 60 %
        {932, 1, 40, true},   {932, 1, 40.5f, false},   // the lower boundary is the middle row
        {1064, 1, 40, true},                            // the upper boundary too
        {1100, 1, 20, true},  {1100, 1, 20.5f, false},  // heavy, column 0: 20 %
        {932, 4, 40, true},   {932, 4, 40.5f, false},   // level 4 rolls as level 1
        {1100, 2, 40, true},  {1100, 5, 40.5f, false},  // column 1
        {900, 3, 100, true},  {1100, 9, 60, true},      // column 2
        {1100, 10, 20, true}, {1100, 10, 20.5f, false},
    };
    Fish* fish = Bass({1, 0, 0}, S::Monster);  // thresholds × 2: N 100, I 160, O 260
    Step();
    for (const Case& c : cases) {
        GameManager::Instance()->PlayerData().setLureLv(2, c.lureLevel);
        fish->Weight(c.weight);
        Floats({0, c.roll});  // the notice roll passes, then the monster check
        Check(fish, 120);
        EXPECT_EQ(fish->FishStateType() == State::Noticed, c.bites)
            << c.weight << " lv " << c.lureLevel << " roll " << c.roll;
    }
}

TEST_F(FishNoticeTest, TutorialOnlyTheForcedFishChanges) {
    Mode(GameManager::GameStatusNum::Tutorial);
    GameManager::Instance()->TutorialForcedFishFlag = true;
    Fish* forced = Bass({1, 0, 0});
    GameManager::Instance()->TutorialForcedFishFlag = false;
    Fish* other = Bass({1, 0, 0});
    Step();
    Check(forced, 80);
    EXPECT_EQ(forced->FishStateType(), State::Interest);
    Check(other, 80);
    EXPECT_EQ(other->FishStateType(), State::Normal);
    Check(other, 100000);  // no loss of interest either, and no decay
    EXPECT_EQ(other->FishStateType(), State::Normal);
    EXPECT_FLOAT_EQ(other->AppealPoint(), 100000.0f);
    // An inactive forced fish stays as it is.
    forced->gameObject()->SetActive(false);
    Check(forced, 80);
    EXPECT_EQ(forced->FishStateType(), State::Normal);
}

TEST_F(FishNoticeTest, EarlierRegistryEntryWinsAndLeavesItsSchool) {
    Fish* first = Bass({1, 0, 0});
    Fish* second = Bass({1, 0, 0});
    Step();  // the choice starts: Init
    first->AppealPoint(60);
    second->AppealPoint(60);
    Floats({0});  // one roll: the first fish's
    Step();
    EXPECT_EQ(first->FishStateType(), State::Noticed);
    EXPECT_EQ(second->FishStateType(), State::Normal);
    EXPECT_FLOAT_EQ(second->AppealPoint(), 60.0f);
    EXPECT_EQ(fm()->FishTarget(), first->gameObject());
    EXPECT_EQ(fm()->FightFishGameObject(), first);
    EXPECT_FALSE(fm()->IsFishSearch());
    EXPECT_EQ(fm()->SelectPhase(), FishManager::FishSelectPhase::FishSetting);
    Step();
    EXPECT_FALSE(first->GetComponent<SchoolChild>()->enabled());
    EXPECT_TRUE(first->enabled());
    EXPECT_EQ(fm()->SelectPhase(), FishManager::FishSelectPhase::CheckFishState);
    EXPECT_FALSE(second->enabled());
}

TEST_F(FishNoticeTest, AFailedFirstFishLetsTheNextNotice) {
    Fish* first = Bass({1, 0, 0});
    Fish* second = Bass({1, 0, 0});
    Step();
    first->AppealPoint(60);
    second->AppealPoint(60);
    Floats({50, 0});
    Step();
    EXPECT_FLOAT_EQ(first->AppealPoint(), 54.0f);
    EXPECT_EQ(second->FishStateType(), State::Noticed);
    EXPECT_EQ(fm()->FishTarget(), second->gameObject());
}

TEST_F(FishNoticeTest, WithoutTheSearchFlagNoTargetIsTaken) {
    Fish* fish = Bass({1, 0, 0});
    Step();
    fm()->IsFishSearch(false);
    fish->AppealPoint(60);
    Floats({0});
    Step(3);
    EXPECT_EQ(fish->FishStateType(), State::Noticed);
    EXPECT_EQ(fm()->FishTarget(), nullptr);
    EXPECT_FALSE(fish->enabled());
    EXPECT_EQ(fm()->SelectPhase(), FishManager::FishSelectPhase::CheckFishState);
}

TEST_F(FishNoticeTest, LossOfTheTargetReopensTheChoice) {
    Fish* fish = Bass({1, 0, 0});
    Step();
    fish->AppealPoint(60);
    Floats({0});
    Step(2);  // noticed and set going
    ASSERT_EQ(fm()->SelectPhase(), FishManager::FishSelectPhase::CheckFishState);
    fish->AppealPoint(500);
    Floats({1});
    Step();
    EXPECT_EQ(fish->FishStateType(), State::LossInterest);
    EXPECT_TRUE(fm()->IsFishSearch());
    EXPECT_FALSE(fm()->NoticeProbabilityFlag());
    // The fish gives up its approach and swims with its school again.
    Step();
    EXPECT_FALSE(fish->enabled());
    EXPECT_TRUE(fish->GetComponent<SchoolChild>()->enabled());
    EXPECT_EQ(fish->FishPhase(), Fish::Phase::Wait);
}

TEST_F(FishNoticeTest, TargetDestroyedWhileNoticedIsReportedOnceAndReplaced) {
    Fish* first = Bass({1, 0, 0});
    Fish* second = Bass({1, 0, 0});
    Step();
    first->AppealPoint(60);
    Floats({0});
    Step(2);
    ASSERT_EQ(fm()->FishTarget(), first->gameObject());
    eng::LogCapture log;
    eng::Destroy(first->gameObject());
    Step();
    EXPECT_EQ(log.Count("no longer exists"), 1u);
    EXPECT_FALSE(fm()->NoticeProbabilityFlag());
    EXPECT_TRUE(fm()->IsFishSearch());
    // The next fish can now notice and be chosen.
    second->AppealPoint(60);
    Floats({0});
    Step(3);
    EXPECT_EQ(fm()->FishTarget(), second->gameObject());
    EXPECT_TRUE(second->enabled());
    EXPECT_EQ(log.Count("no longer exists"), 1u);
}

TEST_F(FishNoticeTest, PreviewChecksNothing) {
    Mode(GameManager::GameStatusNum::Preview);
    Fish* fish = Bass({1, 0, 0});
    Step();
    Check(fish, 1000);
    EXPECT_EQ(fish->FishStateType(), State::Normal);
}

}  // namespace
}  // namespace tarn
