// The chosen fish's approach and bite: it swims at its state's speed and turns at most 270 degrees
// a second, bites on contact with the lure unless the bite is refused, and goes through the hook
// set to the fight by the lure's kind and the underwater camera.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/NpcGetFishIconGUI.h"
#include "game/modes/MissionMoveGUI.h"
#include "game/modes/SoloMissionGUI.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/UnderwaterFightCamera.h"
#include "game/scenes/OutingSubscriptions.h"
#include "game/sound/SoundManager.h"
#include "tests/game/fish/RegistryTestSupport.h"

namespace tarn {
namespace {

class FishBiteTest : public test::RegistryFixture {
  protected:
    using Phase = Fish::Phase;

    // The HUD hears the bite as the game scene has it hear it.
    void SetUp() override {
        RegistryFixture::SetUp();
        SubscribeOutingScreens(eng::GameObject::Create("InGameGUIManager")->AddComponent<InGameGUIManager>(),
                               nullptr);
    }

    // The lure 3 m from a small bass; the bass notices and starts its approach.
    Fish* Engage(const eng::Vector3& offset = {3, 0, 0}) {
        Fish* fish = Bass(offset);
        Step();
        fish->AppealPoint(60);
        Floats({0});
        Step(3);               // noticed; set going; its first step takes the scene's references
        fish->AppealPoint(0);  // it stays noticed; no more rolls are drawn
        return fish;
    }
    // Ends the fish's cast and opens the next one.
    void NextCast(Fish* fish) {
        fm()->resetAppealPoint();
        eng::Destroy(fish->gameObject());
        StageFlow::Instance()->IsTimeTimer(true);
        fm()->IsFighting(false);
        fm()->IsFishSearch(true);
        fm()->NoticeProbabilityFlag(false);
        lure->set_tag("Lure");
        LureAt({0, -1, 20});
        Step();
    }
    // Puts the lure on the fish; the contact comes with the next physics step.
    void LureOnto(Fish* fish) { LureAt(fish->transform()->position()); }
};

TEST_F(FishBiteTest, ApproachSpeedAndTurnRate) {
    struct Case {
        State state;
        float speed;
    };
    const Case cases[] = {{State::Noticed, 1.25f}, {State::Interest, 1.9f}, {State::Normal, 0.0f}};
    for (const Case& c : cases) {
        Fish* fish = Engage();
        ASSERT_EQ(fish->FishPhase(), Phase::LureSearch);
        fish->FishStateType(c.state);
        // Facing +z with the lure toward -x: a quarter turn away.
        fish->transform()->set_rotation(eng::Quaternion::identity());
        const eng::Vector3 before = fish->transform()->position();
        Step();
        const float dt = eng::Time::deltaTime();
        EXPECT_NEAR(eng::Quaternion::Angle(eng::Quaternion::identity(), fish->transform()->rotation()),
                    270.0f * dt, 0.05f)
            << int(c.state);
        EXPECT_NEAR(eng::Vector3::Distance(before, fish->transform()->position()), c.speed * dt, 1e-4f)
            << int(c.state);
        NextCast(fish);
    }
}

TEST_F(FishBiteTest, SwimsToTheLureAndBites) {
    UnderwaterFightCamera::Create();
    Fish* fish = Engage();
    ASSERT_EQ(fish->FishPhase(), Phase::LureSearch);
    ASSERT_TRUE(RunUntil([&] { return fm()->IsFighting(); }, 5.0f));
    // The contact comes in the frame's physics step; the hook set runs in the same frame.
    EXPECT_EQ(fish->FishPhase(), Phase::FightInit);
    EXPECT_EQ(fm()->FightFish(), fish->gameObject());
    EXPECT_EQ(fish->transform()->parent(), player->transform());
    EXPECT_FALSE(fm()->NoticeProbabilityFlag());
    EXPECT_FLOAT_EQ(player->AppealPoint, 0.0f);
    EXPECT_FALSE(PlayerManager::Instance()->getLureStateInfo().IsAction);
    EXPECT_NEAR(lure->transform()->localPosition().z, -0.08f * fish->transform()->localScale().x, 1e-6f);
    InGameGUIManager* hud = InGameGUIManager::Instance();
    EXPECT_TRUE(hud->IsFightGUI());
    EXPECT_FALSE(hud->IsButtonsShown());
    EXPECT_TRUE(SoundManager::Instance()->IsNextRequest());  // the fight music fades in
    EXPECT_TRUE(lure->GetComponent<LureAnimController>()->IsAnimatorEnabled());
    EXPECT_TRUE(fish->IsFight());
    EXPECT_EQ(lureAction->LureState(), LureAction::BassLureState::FishingInit);
    EXPECT_TRUE(hud->IsTensionGaugeVisible());
    EXPECT_EQ(PlayerManager::Instance()->LineInfo().mode, LineMode::Fishing);
    Step();  // the underwater camera is on: the fight starts at once
    EXPECT_EQ(fish->FishPhase(), Phase::FightMoveSelect);
    EXPECT_TRUE(player->FightButtonsActive());
    EXPECT_EQ(fm()->SelectPhase(), FishManager::FishSelectPhase::Fight);
}

TEST_F(FishBiteTest, RefusedBites) {
    struct Case {
        const char* what;
        std::function<void(Fish*)> set;
    };
    const Case cases[] = {
        {"clock stopped", [](Fish*) { StageFlow::Instance()->IsTimeTimer(false); }},
        {"a fish already on", [](Fish*) { fm()->IsFighting(true); }},
        {"not interested", [](Fish* f) { f->FishStateType(State::Normal); }},
        {"not the lure", [this](Fish*) { lure->set_tag("Untagged"); }},
    };
    for (const Case& c : cases) {
        Fish* fish = Engage();
        c.set(fish);
        LureOnto(fish);
        Step(3);
        EXPECT_NE(fish->FishPhase(), Phase::FightWait) << c.what;
        EXPECT_NE(fish->FishPhase(), Phase::FightInit) << c.what;
        EXPECT_EQ(fm()->FightFish(), nullptr) << c.what;
        NextCast(fish);
    }
}

TEST_F(FishBiteTest, GoalDisplaysMakeWayForTheFight) {
    using Status = GameManager::GameStatusNum;
    using MT = GameManagerTypes::MissionType;
    struct Case {
        const char* what;
        Status mode;
        MT missionType;
        bool boardShown, iconsShown, counterShown;
    };
    const Case cases[] = {
        {"free fishing", Status::FreeFishing, MT::Solo_Mission, true, true, true},
        {"solo mission", Status::Mission, MT::Solo_Mission, true, true, false},
        {"versus mission", Status::Mission, MT::VS_Mission, false, false, true},
        {"tournament", Status::Tournament, MT::Solo_Mission, false, false, true},
    };
    auto* board = eng::GameObject::Create("MissionMoveGUI")->AddComponent<MissionMoveGUI>();
    auto* icons = eng::GameObject::Create("NpcGetFishIconGUI")->AddComponent<NpcGetFishIconGUI>();
    auto* counter = eng::GameObject::Create("SoloMissionGUI")->AddComponent<SoloMissionGUI>();
    for (const Case& c : cases) {
        board->RenderEnabled(true);
        icons->HideSprite(true);
        counter->HideSoloMissionUi(true);
        MissionInfoTbl::MissionInfo row;
        row.missionType = c.missionType;
        MissionRow(row);
        Mode(c.mode);
        Fish* fish = Engage();
        LureOnto(fish);
        ASSERT_TRUE(RunUntil([&] { return fm()->IsFighting(); }, 2.0f)) << c.what;
        EXPECT_EQ(board->IsShown(), c.boardShown) << c.what;
        EXPECT_EQ(icons->IsShown(), c.iconsShown) << c.what;
        EXPECT_EQ(counter->IsShown(), c.counterShown) << c.what;
        NextCast(fish);
    }
}

TEST_F(FishBiteTest, LevelBonusStartsFromTheCreationValues) {
    // Level 1: both factors are drawn from [1, 1].
    Fish* fish = Engage();
    LureOnto(fish);
    ASSERT_TRUE(RunUntil([&] { return fm()->IsFighting(); }, 2.0f));
    EXPECT_FLOAT_EQ(fish->Weight(), 1000.0f);
    EXPECT_FLOAT_EQ(fish->CentimeterSize(), 30.0f);
}

TEST_F(FishBiteTest, LevelBonusWeightDrawnFirst) {
    GameManager::Instance()->PlayerLV(50);
    Fish* fish = Engage();
    LureOnto(fish);
    Ints({1});              // turns left after the hook set
    Floats({1.1f, 1.05f});  // weight factor, then length factor
    ASSERT_TRUE(RunUntil([&] { return fm()->IsFighting(); }, 2.0f));
    EXPECT_FLOAT_EQ(fish->Weight(), 1100.0f);
    EXPECT_FLOAT_EQ(fish->CentimeterSize(), 31.5f);
}

TEST_F(FishBiteTest, LevelBonusAtTheTopLevelStaysUnderItsCaps) {
    // The real generator: at level 99 the weight factor lies in [1, 1.196], the length's in [1, 1.098].
    eng::Random::InitState(7);  // unscripted draws come from the seeded generator
    GameManager::Instance()->PlayerLV(99);
    float maxA = 0, maxB = 0;
    for (int i = 0; i < 20; ++i) {
        Fish* fish = Engage();
        LureOnto(fish);
        if (!RunUntil([&] { return fm()->IsFighting(); }, 2.0f)) {
            ADD_FAILURE() << "no bite " << i;
            break;
        }
        const float a = fish->Weight() / 1000.0f, b = fish->CentimeterSize() / 30.0f;
        EXPECT_GE(a, 1.0f);
        EXPECT_LE(a, 1.196f + 1e-5f);
        EXPECT_GE(b, 1.0f);
        EXPECT_LE(b, 1.098f + 1e-5f);
        maxA = std::max(maxA, a);
        maxB = std::max(maxB, b);
        NextCast(fish);
    }
    EXPECT_GT(maxA, 1.1f);  // the draws do spread over the range
    EXPECT_GT(maxB, 1.05f);
}

TEST_F(FishBiteTest, TopWaterLureWaitsOneSecondBeforeTheFight) {
    player->CurrentEquipBassLure = 0;
    GameManager::Instance()->PlayerData().setLureLv(0, 1);
    Fish* fish = Engage({1, 0, 0});
    ASSERT_EQ(fish->FishPhase(), Phase::LureSearchTopWater);
    // The point half a metre beyond the lure, seen from the angler at the origin, comes first.
    ASSERT_TRUE(RunUntil([&] { return fish->FishPhase() == Phase::LureSearch; }, 5.0f));
    const eng::Vector3 p = LurePos();
    const eng::Vector3 v = eng::Vector3(p.x, -0.02f, p.z).normalized();
    EXPECT_LE(eng::Vector3::Distance(fish->transform()->position(), p + v * 0.5f), 0.25f + 1e-4f);
    ASSERT_TRUE(RunUntil([&] { return fm()->IsFighting(); }, 5.0f));
    Step();  // the fight's start: no underwater camera, a top-water lure
    ASSERT_EQ(fish->FishPhase(), Phase::BiteDownWait);
    EXPECT_TRUE(fm()->BiteDownWaitFlag());
    int frames = 0;
    while (fish->FishPhase() == Phase::BiteDownWait && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 30);  // 30 frame units at 30 frames a second
    EXPECT_EQ(fish->FishPhase(), Phase::FightMoveSelect);
    EXPECT_FALSE(fm()->BiteDownWaitFlag());
}

TEST_F(FishBiteTest, DivingLureWithoutTheCameraDivesFirst) {
    Fish* fish = Engage();
    LureOnto(fish);
    ASSERT_TRUE(RunUntil([&] { return fm()->IsFighting(); }, 2.0f));
    Step();
    EXPECT_EQ(fish->FishPhase(), Phase::FightInit);
    ASSERT_TRUE(RunUntil([&] { return fish->FishPhase() == Phase::FightMoveSelect; }, 2.0f));
    EXPECT_LT(fish->transform()->position().y, Fish::BiteCompPosY);
    EXPECT_GT(fish->transform()->position().y, Fish::BiteCompPosY - 0.1f);
}

TEST_F(FishBiteTest, MouthOpensNearTheLure) {
    // A largemouth bass: head -10 and jaw 30 degrees a second, held at those angles.
    struct Case {
        bool head, jaw;
    };
    const Case cases[] = {{true, true}, {false, true}, {true, false}};
    auto angleX = [](eng::GameObject* bone) {
        const float x = bone->transform()->localEulerAngles().x;
        return x > 180.0f ? x - 360.0f : x;
    };
    for (const Case& c : cases) {
        Fish* fish = Bass({1, 0, 0});
        eng::GameObject* head = eng::GameObject::Create("Head", fish->transform());
        eng::GameObject* jaw = eng::GameObject::Create("Jaw", fish->transform());
        if (c.head) fish->m_HeadBone = head;
        if (c.jaw) fish->m_JawBone = jaw;
        Step();
        fish->AppealPoint(60);
        Floats({0});
        Step(3);
        ASSERT_EQ(fish->FishPhase(), Phase::LureSearch);
        fish->FishStateType(State::Normal);  // it holds its place 1 m from the lure
        fish->AppealPoint(0);
        const float head0 = angleX(head), jaw0 = angleX(jaw);
        Step(5);
        const float dt = eng::Time::deltaTime();
        const bool headMoves = c.head && c.jaw;
        EXPECT_NEAR(angleX(head), headMoves ? head0 - 10.0f * dt * 5 : 0.0f, 1e-3f) << c.head << c.jaw;
        EXPECT_NEAR(angleX(jaw), c.jaw ? jaw0 + 30.0f * dt * 5 : 0.0f, 1e-3f) << c.head << c.jaw;
        Step(40);
        EXPECT_NEAR(angleX(head), headMoves ? -10.0f : 0.0f, 1e-3f) << c.head << c.jaw;
        EXPECT_NEAR(angleX(jaw), c.jaw ? 30.0f : 0.0f, 1e-3f) << c.head << c.jaw;
        NextCast(fish);
    }
}

TEST_F(FishBiteTest, SearchGivesUpWhenANewChoiceOpens) {
    Fish* fish = Engage();
    fm()->IsFishSearch(true);
    Step();
    EXPECT_EQ(fish->FishPhase(), Phase::Wait);
    EXPECT_FALSE(fish->enabled());
    EXPECT_TRUE(fish->GetComponent<SchoolChild>()->enabled());
}

TEST_F(FishBiteTest, MissingLureIsReportedOnceAndTheFishWaits) {
    Fish* fish = Engage();
    eng::LogCapture log;
    PlayerManager::Instance()->m_CurrentEquipLureRoot = nullptr;
    const eng::Vector3 at = fish->transform()->position();
    Step(5);
    EXPECT_EQ(fish->transform()->position(), at);
    EXPECT_EQ(log.Count("has no lure to swim to"), 1u);
    // The cast ends: the fish goes back to its school.
    fm()->IsFishSearch(true);
    Step();
    EXPECT_EQ(fish->FishPhase(), Phase::Wait);
}

TEST_F(FishBiteTest, RangeBoxFlagFollowsTheContact) {
    Fish* fish = Bass({30, 0, 0});
    Step();
    auto* box = eng::GameObject::Create("FishRangeBox");
    box->set_layer(eng::LayerMask::NameToLayer("FishBox"));
    auto* shape = box->AddComponent<eng::BoxCollider>();
    shape->set_size({4, 4, 4});
    box->transform()->set_position(fish->transform()->position());
    Step(2);
    EXPECT_TRUE(fish->IsBoxFish());
    box->transform()->set_position({500, 0, 500});
    Step(2);
    EXPECT_FALSE(fish->IsBoxFish());
}

}  // namespace
}  // namespace tarn
