// The lure's appeal spread over the fish: distance bands (inclusive edges, the nearer band first),
// the height bonus, the level correction by size class, the appeal-up kind, the tutorial's boost, the
// running action's bands, and the emissions that are lost.
#include <gtest/gtest.h>

#include "tests/game/fish/RegistryTestSupport.h"

namespace tarn {
namespace {

class FishAppealTest : public test::RegistryFixture {};

TEST_F(FishAppealTest, DistanceBandsAndHeight) {
    // Lure type 2: factors 1, 0.5, 0.25 for the bands 0-2, 2-4 and 4-6 m; power 1; emission 10.
    struct Case {
        eng::Vector3 offset;
        float appeal;
    };
    const Case cases[] = {
        {{1, 0, 0}, 30},     // band 0, same height: 1 × 3 × 10
        {{2, 0, 0}, 30},     // the edge shared by bands 0 and 1 takes band 0
        {{3, 0, 0}, 15},     // band 1
        {{4, 0, 0}, 15},     // the edge between 1 and 2 takes band 1
        {{5, 0, 0}, 7.5f},   // band 2
        {{6, 0, 0}, 7.5f},   // the last edge still counts
        {{6.5f, 0, 0}, 0},   // beyond the last edge: nothing
        {{0, -1, 0}, 30},    // 1 m below: within the height range, still × 3
        {{0, 1.5f, 0}, 10},  // 1.5 m above: band 0 without the height bonus
        {{0, 0, 0}, 30},     // on the lure
    };
    std::vector<Fish*> fish;
    for (const Case& c : cases) fish.push_back(Bass(c.offset));
    Step();
    fm()->addAppealPoint(10);
    for (size_t i = 0; i < fish.size(); ++i) EXPECT_FLOAT_EQ(fish[i]->AppealPoint(), cases[i].appeal) << i;
    EXPECT_FLOAT_EQ(player->AppealPoint, 10.0f);
    fm()->addAppealPoint(10);
    EXPECT_FLOAT_EQ(fish[0]->AppealPoint(), 60.0f);
    EXPECT_FLOAT_EQ(player->AppealPoint, 20.0f);
}

TEST_F(FishAppealTest, LevelCorrectionBySizeClass) {
    struct Case {
        int level;
        S size;
        float factor;
    };
    const Case cases[] = {
        {1, S::Monster, 1},      {1, S::Big, 1},      {1, S::Middle, 1},      {1, S::Small, 1},
        {99, S::Monster, 3.94f}, {99, S::Big, 2.96f}, {99, S::Middle, 1.98f}, {99, S::Small, 1},
        {11, S::Monster, 1.3f},  {11, S::Big, 1.2f},  {11, S::Middle, 1.1f},
    };
    for (const Case& c : cases) {
        GameManager::Instance()->PlayerLV(c.level);
        Fish* fish = Bass({1, 0, 0}, c.size);
        Step();
        fm()->addAppealPoint(10);
        EXPECT_NEAR(fish->AppealPoint(), 30.0f * c.factor, 1e-3f) << c.level << " " << int(c.size);
        eng::Destroy(fish->gameObject());
    }
}

TEST_F(FishAppealTest, AppealUpKindDoublesOnlyTheChosenKind) {
    Fish* bass = Bass({1, 0, 0});
    Fish* gill = AddFish("BlueGill", S::Small, LurePos() + eng::Vector3(1, 0, 0));
    Step();
    // The item is off: the chosen kind reads -255 and no kind matches.
    fm()->addAppealPoint(10);
    EXPECT_FLOAT_EQ(bass->AppealPoint(), 30.0f);
    EXPECT_FLOAT_EQ(gill->AppealPoint(), 30.0f);
    items()->AppealBoosterTargetIndex = int(FishManager::FishType::LargeMouthBass);
    fm()->addAppealPoint(10);
    EXPECT_FLOAT_EQ(bass->AppealPoint(), 90.0f);
    EXPECT_FLOAT_EQ(gill->AppealPoint(), 60.0f);
}

TEST_F(FishAppealTest, WideAppealAndRangeLevelWidenTheBands) {
    Fish* far = Bass({7, 0, 0});
    Step();
    fm()->addAppealPoint(10);
    EXPECT_FLOAT_EQ(far->AppealPoint(), 0.0f);
    // Wide appeal × 2: bands 0-4, 4-8, 8-12; 7 m is in band 1.
    items()->RangeUpBoosterCoefficient = 2.0f;
    fm()->addAppealPoint(10);
    EXPECT_FLOAT_EQ(far->AppealPoint(), 15.0f);

    // Level 3: power 1 + 2 × 0.1 = 1.2, range 1 + 2 × 0.05 = 1.1, so band 0 reaches 2.2 m.
    items()->RangeUpBoosterCoefficient = 1.0f;
    GameManager::Instance()->PlayerData().setLureLv(2, 3);
    Fish* near = Bass({2.1f, 0, 0});
    Step();
    fm()->addAppealPoint(10);
    EXPECT_NEAR(near->AppealPoint(), 1.2f * 3 * 10, 1e-4f);
}

TEST_F(FishAppealTest, RunningActionChoosesItsBands) {
    auto& list = GameManager::Instance()->LureDistanceRange().m_LureActionInitTbl[2].LureActionType;
    list.push_back({BassLure::ActionType::Jerk, {0, 1, 2, 3}, 1.0f});
    Fish* fish = Bass({1.5f, 0, 0});
    Step();
    lureAction->setCurrentLureAction(BassLure::ActionType::Jerk);
    fm()->addAppealPoint(10);
    EXPECT_FLOAT_EQ(fish->AppealPoint(), 15.0f);  // band 1 of the jerk's entry
    // An action without an entry of its own uses entry 0.
    lureAction->setCurrentLureAction(BassLure::ActionType::Twitch);
    fm()->addAppealPoint(10);
    EXPECT_FLOAT_EQ(fish->AppealPoint(), 45.0f);
}

TEST_F(FishAppealTest, TutorialReachesEveryFish) {
    Mode(GameManager::GameStatusNum::Tutorial);
    Fish* far = Bass({50, 0, 0});
    Fish* deep = Bass({0, -30, 0});
    Step();
    fm()->addAppealPoint(10);
    // D = 100 and K = 100 whatever the distance.
    EXPECT_FLOAT_EQ(far->AppealPoint(), 100.0f * 3 * 100 * 10);
    EXPECT_FLOAT_EQ(deep->AppealPoint(), 100.0f * 1 * 100 * 10);
}

TEST_F(FishAppealTest, LostEmissions) {
    Fish* fish = Bass({1, 0, 0});
    Step();
    struct Case {
        const char* what;
        bool fighting, running;
    };
    const Case cases[] = {{"fighting", true, true}, {"clock stopped", false, false}};
    for (const Case& c : cases) {
        fm()->IsFighting(c.fighting);
        StageFlow::Instance()->IsTimeTimer(c.running);
        fm()->addAppealPoint(10);
        EXPECT_FLOAT_EQ(fish->AppealPoint(), 0.0f) << c.what;
        EXPECT_FLOAT_EQ(player->AppealPoint, 0.0f) << c.what;
    }
}

TEST_F(FishAppealTest, AbsentInactiveAndLandedFish) {
    Fish* gone = Bass({1, 0, 0});
    Fish* culled = Bass({1, 0, 0});
    Fish* landed = Bass({1, 0, 0});
    Step();
    eng::Destroy(gone->gameObject());
    culled->gameObject()->SetActive(false);
    landed->IsFished(true);
    fm()->addAppealPoint(10);
    EXPECT_FLOAT_EQ(culled->AppealPoint(), 30.0f);
    EXPECT_FLOAT_EQ(landed->AppealPoint(), 30.0f);
    EXPECT_EQ(fm()->getRegisterFishCount(), 3);
}

TEST_F(FishAppealTest, MissingLureIsReportedOnceAndSkipped) {
    Fish* fish = Bass({1, 0, 0});
    Step();
    struct Case {
        const char* what;
        std::function<void()> breakIt, mend;
        const char* line;
    };
    PlayerManager* pm = PlayerManager::Instance();
    const Case cases[] = {
        {"no lure root", [&] { pm->m_CurrentEquipLureRoot = nullptr; },
         [&] { pm->m_CurrentEquipLureRoot = lureRoot; }, "no root object"},
        {"bad lure type", [&] { player->CurrentEquipBassLure = 12; },
         [&] { player->CurrentEquipBassLure = 2; }, "lure type 12"},
        {"no bands",
         [&] { GameManager::Instance()->LureDistanceRange().m_LureActionInitTbl[2].LureActionType.clear(); },
         [&] {
             GameManager::Instance()->LureDistanceRange().m_LureActionInitTbl[2].LureActionType = {
                 LureDistanceRangeTbl::LureDistanceRange{
                     BassLure::ActionType::None, {0.0f, 2.0f, 4.0f, 6.0f}, 1.0f}};
         },
         "no distance bands"},
    };
    for (const Case& c : cases) {
        c.breakIt();
        eng::LogCapture log;
        fm()->addAppealPoint(10);
        fm()->addAppealPoint(10);
        Step(2);
        EXPECT_EQ(log.Count(c.line), 1u) << c.what;
        EXPECT_FLOAT_EQ(fish->AppealPoint(), 0.0f) << c.what;
        c.mend();
    }
    fm()->addAppealPoint(10);
    EXPECT_FLOAT_EQ(fish->AppealPoint(), 30.0f);
}

}  // namespace
}  // namespace tarn
