// The angler's aim and cast on a small rig: a flat lake bottom 5 m down, boxes of land where a case
// needs a shore, the stick pushed by the keys. The angler stands at the origin facing +z (yaw 0) unless
// a case turns it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/sprite/Sprite.h"
#include "game/angler/LureAction.h"
#include "game/angler/PlayerManager.h"
#include "game/hud/VirtualPad.h"
#include "game/modes/MissionManager.h"
#include "game/shop/ItemManager.h"
#include "tests/support/ControlsFixture.h"

namespace tarn {
namespace {

using CastPhase = Player::Phase;
using CastStatus = GameManager::GameStatusNum;

class PlayerCastTest : public test::ControlsFixture {
  protected:
    void SetUp() override {
        ControlsFixture::SetUp();
        ground = eng::LayerMask::GetMask({"Ground"});
        // The stick first, so the angler reads this frame's axes.
        eng::GameObject* padGo = eng::GameObject::Create("VirtualPad");
        padGo->AddComponent<eng::Sprite>("Hud", "g_analog_pad");
        pad = padGo->AddComponent<VirtualPad>();
        pad->AnalogPad = padGo->AddComponent<eng::SpriteButton>();
        eng::GameObject* knob = eng::GameObject::Create("AnalogKey", padGo->transform());
        pad->AnalogKey = knob->AddComponent<eng::Sprite>("Hud", "g_analog_key");

        players = eng::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        eng::GameObject* angler = eng::GameObject::Create("Player");
        player = angler->AddComponent<Player>();
        players->RegisterPlayer(player);
        // The rod tip 2 m straight above the angler: the lure starts its flight over the angler.
        eng::GameObject* tip = eng::GameObject::Create("RodBoneTop", angler->transform());
        tip->transform()->set_localPosition({0, 2, 0});
        player->m_RodBoneTop = tip;
        lure = eng::GameObject::Create("Lure")->AddComponent<LureAction>();
        player->m_Lure = lure->gameObject();

        eng::GameObject* marker = eng::GameObject::Create("CastPoint");
        player->m_CastPoint = marker->AddComponent<CastPoint>();
        marker->AddComponent<RayCast>()->mask = ground;
        auto probe = [&](const eng::Vector3& at) {
            eng::GameObject* go = eng::GameObject::Create("Probe", marker->transform());
            go->transform()->set_localPosition(at);
            auto* ray = go->AddComponent<RayCast>();
            ray->mask = ground;
            return ray;
        };
        player->m_RightRay = probe({2, 0, 0});
        player->m_LefRay = probe({-2, 0, 0});
        player->m_UpRay = probe({0, 0, 2});
        player->m_DownRay = probe({0, 0, -2});
        auto point = [&](float x) {
            eng::GameObject* go = eng::GameObject::Create("RayPoint", angler->transform());
            go->transform()->set_localPosition({x, 0, 0});
            return go;
        };
        player->mRayRightPoint = point(0.6f);
        player->mRayLeftPoint = point(-0.6f);
        player->mGroundMask = ground;
        Land({0, -5.5f, 0}, {2000, 1, 2000});  // the lake bottom
        Step();
    }
    void TearDown() override {
        eng::Input::Reset();
        ControlsFixture::TearDown();
    }

    void Land(const eng::Vector3& centre, const eng::Vector3& size) {
        eng::GameObject* go = eng::GameObject::Create("Land");
        go->set_layer(8);
        go->transform()->set_position(centre);
        go->AddComponent<eng::BoxCollider>()->set_size(size);
    }
    CastingInfo& info() { return players->CastingInfo(); }
    // Stands up and sets the aim by hand.
    void Aim(float dist, float yaw = 0.0f) {
        player->transform()->set_localEulerAngles({0, yaw, 0});
        player->StartCastPoint(false);
        info().castPointDist = dist;
        Step();
    }
    float Yaw() const { return player->transform()->localEulerAngles().y; }
    void Hold(eng::KeyCode key) { eng::Input::KeyDown(key); }

    int ground = 0;
    VirtualPad* pad = nullptr;
    PlayerManager* players = nullptr;
    Player* player = nullptr;
    LureAction* lure = nullptr;
};

TEST_F(PlayerCastTest, TheFirstCastPointWalksUntilTheForwardProbeMeetsLand) {
    struct Case {
        CastStatus mode;
        float shore;  // z of a shore's face ahead, 0 for open water
        float expected;
    };
    // The marker starts 3 m out and then stands at the walked distance; each step looks 4 m ahead of it:
    // a face at 6.5 is seen at once, one at 7.5 from 4 m (after 4 steps), one at 19.5 from 16 m.
    const Case kCases[] = {{CastStatus::FreeFishing, 0, 18},   {CastStatus::Tutorial, 0, 22},
                           {CastStatus::Preview, 0, 35},       {CastStatus::FreeFishing, 6.5f, 0},
                           {CastStatus::FreeFishing, 7.5f, 4}, {CastStatus::FreeFishing, 19.5f, 16}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.shore);
        manager->GameStatus(c.mode);
        eng::GameObject* shore = nullptr;
        if (c.shore > 0) {
            Land({0, 0, c.shore + 50}, {200, 10, 100});
            shore = eng::FindObjectsOfType<eng::BoxCollider>().back()->gameObject();
        }
        player->StartCastPoint(false);
        player->CastPointSetUp();
        EXPECT_FLOAT_EQ(info().castPointDist, c.expected);
        EXPECT_NEAR(info().castPoint.z, c.expected, 1e-4f);
        EXPECT_FLOAT_EQ(info().castPoint.y, 0.0f);
        if (shore) eng::DestroyImmediate(shore);
    }
}

TEST_F(PlayerCastTest, TheStickMovesTheAimOnlyOverWaterAndWithinItsBounds) {
    struct Case {
        eng::KeyCode key;
        float start;
        bool farWater, nearWater;
        float expected;  // 3 m/s for one 1/30 s frame: 0.1 m
    };
    const Case kCases[] = {
        {eng::KeyCode::UpArrow, 20, true, true, 20.1f},
        {eng::KeyCode::UpArrow, 35, true, true, 35.1f},
        {eng::KeyCode::UpArrow, 35.01f, true, true, 35.01f},
        {eng::KeyCode::UpArrow, 20, false, true, 20},
        {eng::KeyCode::DownArrow, 20, true, true, 19.9f},
        {eng::KeyCode::DownArrow, 15, true, true, 14.9f},
        {eng::KeyCode::DownArrow, 14.99f, true, true, 14.99f},
        {eng::KeyCode::DownArrow, 20, true, false, 20},
        {eng::KeyCode::None, 20, true, true, 20},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.start);
        player->m_UpRay->mask = c.farWater ? ground : 0;
        player->m_DownRay->mask = c.nearWater ? ground : 0;
        Aim(c.start);
        if (c.key != eng::KeyCode::None) Hold(c.key);
        Step();
        EXPECT_NEAR(info().castPointDist, c.expected, 1e-4f);
        eng::Input::Reset();
        Step();
    }
}

TEST_F(PlayerCastTest, TheAnglerTurnsWithinItsArcAndOnlyWhereTheLineIsClear) {
    struct Case {
        eng::KeyCode key;
        float yaw;
        bool shoreOnRight;  // land across the right-hand clearance ray
        float expected;     // 10 degrees a second for one 1/30 s frame
    };
    const float turn = 10.0f / 30.0f;
    const Case kCases[] = {
        {eng::KeyCode::RightArrow, 180, false, 180 + turn},
        {eng::KeyCode::RightArrow, 215, false, 215 + turn},
        {eng::KeyCode::RightArrow, 216, false, 216},
        {eng::KeyCode::RightArrow, 180, true, 180},
        {eng::KeyCode::LeftArrow, 180, false, 180 - turn},
        {eng::KeyCode::LeftArrow, 130, false, 130 - turn},
        {eng::KeyCode::LeftArrow, 129, false, 129},
        {eng::KeyCode::LeftArrow, 180, true, 180 - turn},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.yaw);
        eng::GameObject* shore = nullptr;
        if (c.shoreOnRight) {
            // Facing -z at yaw 180, the right-hand ray runs 0.6 m to the angler's right (-x), 0.5 m up.
            Land({-0.6f, 0.5f, -10}, {0.4f, 0.4f, 2});
            shore = eng::FindObjectsOfType<eng::BoxCollider>().back()->gameObject();
        }
        Aim(20, c.yaw);
        Hold(c.key);
        Step();
        EXPECT_NEAR(Yaw(), c.expected, 1e-3f);
        EXPECT_EQ(player->RightRotationFlag(), !c.shoreOnRight);
        EXPECT_TRUE(player->LeftRotationFlag());
        eng::Input::Reset();
        if (shore) eng::DestroyImmediate(shore);
    }
}

// The scatter's spread over many casts from one aim: within the band's half-width, and wider than the
// band below it would allow.
float ScatterSpread(Player* player, CastingInfo& info, float dist, float* minOut = nullptr,
                    float* maxOut = nullptr) {
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 400; ++i) {
        player->StartCastPoint(false);
        info.castPointDist = dist;
        player->StartCastLoop();
        const float landed = info.castPoint.z - dist;
        lo = std::min(lo, landed);
        hi = std::max(hi, landed);
        EXPECT_FLOAT_EQ(info.castPointDist, dist) << "the aim itself keeps its value";
    }
    if (minOut) *minOut = lo;
    if (maxOut) *maxOut = hi;
    return std::max(-lo, hi);
}

TEST_F(PlayerCastTest, TheScatterTakesTheLowerBandAtItsBounds) {
    struct Case {
        float dist, halfWidth;
    };
    const Case kCases[] = {{5, 0.5f}, {10, 0.5f}, {10.01f, 1}, {20, 1}, {30, 1.5f}, {31, 2}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.dist);
        const float spread = ScatterSpread(player, info(), c.dist);
        EXPECT_LE(spread, c.halfWidth + 1e-4f);
        EXPECT_GT(spread, c.halfWidth * 0.9f);
    }
}

TEST_F(PlayerCastTest, TheTargetCameraLandsOnTheAimAndAShoreOnlyShortensTheScatter) {
    ItemManager* items = eng::GameObject::Create("ItemManager")->AddComponent<ItemManager>();
    items->FlagOn(1 << 2);
    EXPECT_FLOAT_EQ(ScatterSpread(player, info(), 20), 0.0f);
    items->FlagOff(1 << 2);

    // A shore 1 m past a 10 m aim: the marker's 2 m ray sees it.
    Land({0, 0, 61}, {200, 10, 100});
    Aim(10);
    Step();
    ASSERT_TRUE(player->m_CastPoint->IsHitRay());
    float lo = 0, hi = 0;
    ScatterSpread(player, info(), 10, &lo, &hi);
    EXPECT_LE(hi, 0.0f);
    EXPECT_LT(lo, -0.4f);
}

TEST_F(PlayerCastTest, TheCastPointRayGrowsWithTheDistance) {
    struct Case {
        float dist, length;
    };
    const Case kCases[] = {{0, 2},     {10, 2},    {10.01f, 2.25f}, {20, 2.25f}, {25, 2.5f},
                           {30, 2.5f}, {30.5f, 3}, {1000, 3},       {-0.1f, 0},  {1000.1f, 0}};
    for (const Case& c : kCases) EXPECT_FLOAT_EQ(CastPoint::RayLength(c.dist), c.length) << c.dist;
}

TEST_F(PlayerCastTest, AModeThatAllowsOneLureGroupStartsWithItsLure) {
    using Restriction = GameManagerTypes::LureConditionType;
    struct Case {
        CastStatus mode;
        Restriction restriction;
        int lure;
    };
    const Case kCases[] = {{CastStatus::Mission, Restriction::Deep, 6},
                           {CastStatus::Mission, Restriction::ALL, 2},
                           {CastStatus::Tournament, Restriction::Top, 0},
                           {CastStatus::Tournament, Restriction::Bottom, 8},
                           {CastStatus::FreeFishing, Restriction::Deep, 2}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(int(c.restriction));
        manager->GameStatus(c.mode);
        MissionInfoTbl::MissionInfo mission;
        mission.lureTypeRestriction = c.restriction;
        for (auto& table : manager->m_MissionInfo) table.rows = {mission};
        manager->SetmissionInfo();
        TournamentDataTbl::TournamentData day;
        day.lureCondition = c.restriction;
        manager->m_TournamentDataTbl.rows = {day};
        manager->SetTournamentData(0, 0);
        Player* fresh = eng::GameObject::Create("Angler")->AddComponent<Player>();
        EXPECT_EQ(fresh->CurrentEquipBassLure, c.lure);
    }
}

TEST_F(PlayerCastTest, TheHoldLastsTenFramesOrEndsAtTheClipsEvent) {
    Aim(30);
    player->StartCastLoop();
    EXPECT_EQ(player->CurrentPhase, CastPhase::CastHold);
    // The timer is tested before it grows: 9 frames bring it to 0.3, the 10th throws.
    for (int frame = 1; frame <= 9; ++frame) {
        Step();
        ASSERT_EQ(player->CurrentPhase, CastPhase::CastHold) << frame;
        EXPECT_NEAR(info().lurePos.y, 0.5f, 1e-4f) << "1.5 m under the 2 m tip";
    }
    Step();
    EXPECT_EQ(player->CurrentPhase, CastPhase::CastThrow);

    auto* model = eng::GameObject::Create("Model", player->transform())->AddComponent<PlayerModel>();
    model->mPlayer = player;
    Aim(30);
    player->StartCastLoop();
    Step();
    model->AnimatorReceiveCastHoldEnd();
    EXPECT_EQ(player->CurrentPhase, CastPhase::CastThrow);
}

// The throw frames (counted from 1 after the hold) of the launch, the first horizontal move and the
// splash-down (0: none within 300 frames), and whether the lure's position stayed a number.
struct FlightLog {
    int launchFrame = 0, firstMoveFrame = 0, splashFrame = 0;
    bool finite = true;
};
FlightLog FlyCast(Player* player, CastingInfo& info, const std::function<void()>& step) {
    FlightLog log;
    while (player->CurrentPhase == CastPhase::CastHold) step();
    const eng::Vector3 start = info.lurePos;
    for (int frame = 1; frame <= 300 && player->CurrentPhase == CastPhase::CastThrow; ++frame) {
        step();
        if (!log.launchFrame && !player->CastFirstAnim()) log.launchFrame = frame;
        if (!log.firstMoveFrame &&
            (std::fabs(info.lurePos.z - start.z) > 1e-5f || std::fabs(info.lurePos.x - start.x) > 1e-5f))
            log.firstMoveFrame = frame;
        for (float v : {info.lurePos.x, info.lurePos.y, info.lurePos.z})
            log.finite = log.finite && std::isfinite(v);
        if (player->CurrentPhase == CastPhase::WaitRitriave) log.splashFrame = frame;
    }
    return log;
}

TEST_F(PlayerCastTest, TheFlightWindsUpLaunchesFliesAndLandsOnTheCastPoint) {
    ItemManager* items = eng::GameObject::Create("ItemManager")->AddComponent<ItemManager>();
    items->FlagOn(1 << 2);  // no scatter: the lure lands on the aim
    Aim(30);
    player->StartCastLoop();
    EXPECT_FLOAT_EQ(players->LineInfo().len, 50.0f);  // 30 × 50 / 30
    const FlightLog log = FlyCast(player, info(), [&] { Step(); });
    // Wind-up 15 frames, launch in the 16th; the lure waits 10 frames and moves 1 m a frame from
    // the 26th: the 30th step (throw frame 55) reaches 30 m.
    EXPECT_EQ(log.launchFrame, 16);
    EXPECT_EQ(log.firstMoveFrame, 26);
    EXPECT_EQ(log.splashFrame, 55);
    EXPECT_TRUE(log.finite);
    EXPECT_EQ(info().lurePos, eng::Vector3(0, 0, 30));
    EXPECT_EQ(info().castPointNew, info().lurePos);
    EXPECT_FLOAT_EQ(players->LineInfo().len, 40.0f);  // the aim + 10
    EXPECT_FLOAT_EQ(info().castDir.y, 3.5f);          // the tip's 2 m + 1.5
    EXPECT_TRUE(player->IsSplashdown());
    EXPECT_NE(lure->getBassLureState(), LureAction::BassLureState::Wait);
}

TEST_F(PlayerCastTest, AnOvershootLandsExactlyOnTheScatteredPoint) {
    Aim(20.5f);
    player->StartCastLoop();
    const eng::Vector3 target = info().castPoint;
    ASSERT_NE(target.z, 20.5f);
    const FlightLog log = FlyCast(player, info(), [&] { Step(); });
    ASSERT_GT(log.splashFrame, 0);
    EXPECT_EQ(info().lurePos, eng::Vector3(target.x, 0, target.z));
}

TEST_F(PlayerCastTest, ACastOfNoDistanceLandsAtTheAngler) {
    player->transform()->set_position({3, 0, -2});
    Aim(0);
    player->StartCastLoop();
    EXPECT_FLOAT_EQ(players->LineInfo().len, 0.0f);
    const FlightLog log = FlyCast(player, info(), [&] { Step(); });
    // Nothing to fly: the end check starts 16 frames after the launch ((42 - 18) / 1.5) and lands.
    EXPECT_EQ(log.splashFrame, 32);
    EXPECT_TRUE(log.finite);
    EXPECT_EQ(log.firstMoveFrame, 0) << "no step to take: the lure only drops to the surface";
    EXPECT_EQ(info().lurePos, eng::Vector3(3, 0, -2));
    EXPECT_FLOAT_EQ(players->LineInfo().len, 10.0f);
}

TEST_F(PlayerCastTest, TheSideStepWalksTheMissionPathAndStopsAtItsEnds) {
    MissionManager* missions = eng::GameObject::Create("MissionManager")->AddComponent<MissionManager>();
    missions->MoveData = {{0, 0, 0}, {1, 0, 0}, {1, 0, 2}};
    // 1 path segment a second; 1/30 s a frame.
    for (int i = 0; i < 45; ++i) {
        Step();
        player->RightMove();
    }
    // Past the first point after 30 of the 45 steps: 15 steps into the second segment, give or take
    // the one on which 30 thirtieths add up to a shade over or under 1.
    EXPECT_EQ(player->PointNo(), 1);
    EXPECT_NEAR(player->MoveParcent(), 14.5f / 30.0f, 0.6f / 30.0f);
    for (int i = 0; i < 100; ++i) player->RightMove();
    EXPECT_EQ(player->PointNo(), 1);
    EXPECT_FLOAT_EQ(player->MoveParcent(), 1.0f);
    EXPECT_EQ(player->transform()->localPosition(), eng::Vector3(1, 0, 2));
    for (int i = 0; i < 200; ++i) player->LeftMove();
    EXPECT_EQ(player->PointNo(), 0);
    EXPECT_FLOAT_EQ(player->MoveParcent(), 0.0f);

    missions->MoveData = {{5, 0, 5}};
    player->RightMove();
    EXPECT_EQ(player->transform()->localPosition(), eng::Vector3(0, 0, 0)) << "one point is no path";
}

TEST_F(PlayerCastTest, TheRightHandHoldsTheRodOnlyWhileItsIkIsOn) {
    eng::GameObject* body = eng::GameObject::Create("Body");
    body->AddComponent<eng::Animator>();
    auto* ik = body->AddComponent<IKCtrl>();
    eng::GameObject* grip = eng::GameObject::Create("Grip");
    grip->transform()->set_position({0.3f, 1.1f, 0.2f});
    ik->rightHandObj = grip;
    Step();
    ASSERT_TRUE(ik->animator);
    using Goal = eng::AvatarIKGoal;
    for (bool on : {true, false}) {
        ik->ikActive = on;
        ik->OnAnimatorIK(0);
        EXPECT_FLOAT_EQ(ik->animator->GetIKPositionWeight(Goal::RightHand), on ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(ik->animator->GetIKRotationWeight(Goal::RightHand), on ? 1.0f : 0.0f);
        if (on) {
            EXPECT_EQ(ik->animator->GetIKPosition(Goal::RightHand), eng::Vector3(0.3f, 1.1f, 0.2f));
        }
    }
    // Without an animator it does nothing.
    IKCtrl* bare = eng::GameObject::Create("Bare")->AddComponent<IKCtrl>();
    Step();
    bare->ikActive = true;
    bare->OnAnimatorIK(0);
    EXPECT_FALSE(bare->animator);
}

}  // namespace
}  // namespace tarn
