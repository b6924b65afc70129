// The smaller stage cameras' rules: the jump camera's side, the camera pad's thresholds and hold,
// the billboard's scale, the fog switches, the landing view, the cast-follow camera and the
// companion window's depth offset.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderSettings.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteCollection.h"
#include "game/angler/PlayerManager.h"
#include "game/fish/Fish.h"
#include "game/fish/FishManager.h"
#include "game/outing/AnotherWindowCamera.h"
#include "game/outing/CameraBillboard.h"
#include "game/outing/CameraPad.h"
#include "game/outing/CastingCamera.h"
#include "game/outing/CastingMoveCamera.h"
#include "game/outing/FightCamera.h"
#include "game/outing/FishJumpCamera.h"
#include "game/outing/FogOffCamera.h"
#include "game/outing/FogOnCamera.h"
#include "game/outing/LandingCamera.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/UnderwaterFightCamera.h"
#include "game/rivals/NPCManager.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

// Fixture for the camera tests. It registers one Player with PlayerManager before a test builds
// its cameras. The landing and casting tests never hand the angler to their cameras, yet expect
// them to be placed by this player, so the registration has to come first.
class CameraRulesTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        // The base set-up has to run before the first GameObject is created on the next line.
        EngineFixture::SetUp();
        player = eng::GameObject::Create("Player")->AddComponent<Player>();
        PlayerManager::Instance()->RegisterPlayer(player);
    }
    // Not owned: the fixture only keeps the pointer that AddComponent returned and never deletes
    // it.
    Player* player = nullptr;
};

// Calls settingRotation 400 times for each point and counts which of the two angles comes out.
// Points 0 to 2 must give 225 each time and points 6 to 8 must give 135, while the middle points 3
// to 5 may give either one.
TEST_F(CameraRulesTest, TheJumpViewSideFollowsTheFishsBlock) {
    auto* jump = eng::GameObject::Create("FishJumpCamera")->AddComponent<FishJumpCamera>();
    struct Case {
        int point;
        float rotation;  // -1: either side
    };
    const Case kCases[] = {{0, 225}, {1, 225}, {2, 225}, {6, 135}, {7, 135},
                           {8, 135}, {3, -1},  {4, -1},  {5, -1}};
    // A fixed seed makes the draws the same in each run, so the checks on the middle points can't
    // pass one time and fail the next.
    eng::Random::InitState(5);
    for (const Case& c : kCases) {
        int right = 0, left = 0;
        for (int i = 0; i < 400; ++i) {
            // The side is chosen anew on each call, so one camera serves for the whole table and
            // nothing has to be reset between cases.
            jump->settingRotation(Fish::getBlockType(c.point));
            if (jump->m_AddRotation == 135.0f) ++right;
            if (jump->m_AddRotation == 225.0f) ++left;
        }
        // An angle other than 135 or 225 is counted on neither side, so the sum would fall below
        // 400. It is an ASSERT because the split checked below means nothing if a third angle
        // turns up.
        ASSERT_EQ(right + left, 400) << c.point;
        if (c.rotation == 135.0f) {
            EXPECT_EQ(right, 400) << c.point;
        } else if (c.rotation == 225.0f) {
            EXPECT_EQ(left, 400) << c.point;
        }
        // For a fair choice the mean is 200 and the standard deviation is sqrt(400 x 0.25) = 10,
        // so the bound of 150 lies five deviations out.
        if (c.rotation < 0.0f) {
            // About half each: far from all or none in 400 draws.
            EXPECT_GT(right, 150) << c.point;
            EXPECT_GT(left, 150) << c.point;
        }
    }
}

// Turns the angler to three yaws and shows the landing camera afresh at each one. The local pose
// must be the same each time, and the world position must then follow from the angler's own
// transform. With yaw 0 the camera ends at (3, 1.5, -4); with yaw 90 forward is +x and it ends at
// (6, 1.5, -7).
TEST_F(CameraRulesTest, TheLandingViewStandsInFrontOfTheAnglerFacingIt) {
    // 217 is no multiple of 90, so both sine and cosine count and a swapped axis or sign can't
    // cancel out.
    const float kYaws[] = {0.0f, 90.0f, 217.0f};
    auto* landing = eng::GameObject::Create("LandingCamera")->AddComponent<LandingCamera>();
    for (float yaw : kYaws) {
        player->transform()->set_position({3.0f, 0.5f, -7.0f});
        player->transform()->set_eulerAngles({0.0f, yaw, 0.0f});
        // Switching the object off and on again makes each yaw a new showing of the view, made
        // after the angler has been turned.
        landing->gameObject()->SetActive(false);
        landing->gameObject()->SetActive(true);
        Step();
        EXPECT_EQ(landing->transform()->parent(), player->transform());
        EXPECT_EQ(landing->transform()->localPosition(), eng::Vector3(0.0f, 1.0f, 3.0f)) << yaw;
        EXPECT_NEAR(landing->transform()->localEulerAngles().y, 180.0f, 1e-3f) << yaw;
        // 3 m along the angler's forward, 1 m up.
        const eng::Vector3 expect = player->transform()->position() + player->transform()->forward() * 3.0f +
                                    eng::Vector3(0.0f, 1.0f, 0.0f);
        // A distance with a tolerance is used here because the world position goes through a
        // rotation, while the local position above is compared exactly.
        EXPECT_LT(eng::Vector3::Distance(landing->transform()->position(), expect), 1e-3f) << yaw;
    }
}

// Checks the scale formula by itself first, then that a frame applies it to the transform for the
// distance between marker and camera.
TEST_F(CameraRulesTest, TheBillboardScaleGrowsWithDistance) {
    auto* marker = eng::GameObject::Create("Marker")->AddComponent<CameraBillboard>();
    // 0.02 x (0.15 + 1.91 x max(0, d - 0.1) / 44.9)
    struct Case {
        float d, scale;
    };
    // The first two distances share the floor, 0.02 x 0.15 = 0.003, because max() cuts off what
    // lies below 0.1. At 22.55 the fraction is 22.45 / 44.9 = 0.5, which gives 0.02 x (0.15 +
    // 0.955) = 0.0221. The last row shows that growth goes on past 45.1 with no upper limit.
    const Case kCases[] = {
        {0.0f, 0.003f}, {0.1f, 0.003f}, {22.55f, 0.0221f}, {45.1f, 0.0412851f}, {90.0f, 0.0794851f}};
    for (const Case& c : kCases) EXPECT_NEAR(marker->Fake2dScaleAt(c.d), c.scale, 1e-6f) << c.d;

    eng::GameObject* eye = eng::GameObject::Create("Eye");
    eye->AddComponent<eng::Camera>();
    marker->fake2dScale = true;
    marker->TargetCamera = eye->GetComponent<eng::Camera>();
    // The eye stays where it was created, so the marker is 45.1 away and must get the same scale
    // as the fourth row of the table.
    marker->transform()->set_position({0.0f, 0.0f, 45.1f});
    Step();
    EXPECT_NEAR(marker->transform()->localScale().x, 0.0412851f, 1e-6f);
}

// Runs each switch as a pair, OnPreRender then OnPostRender, over three different starting states.
// The settings are global, so whatever the second call fails to put back would show up in the next
// camera's picture.
TEST_F(CameraRulesTest, TheFogSwitchesLeaveTheFogAsTheyFoundIt) {
    eng::GameObject* eye = eng::GameObject::Create("Eye");
    auto* on = eye->AddComponent<FogOnCamera>();
    auto* off = eye->AddComponent<FogOffCamera>();
    on->SetFogEndDistance(12.0f);
    // Alpha is given as 0 on purpose: the check further down expects 1, which shows that only red,
    // green and blue are taken over.
    on->SetFogColor(0.1f, 0.2f, 0.3f, 0.0f);
    struct Case {
        bool fog;
        eng::FogMode mode;
    };
    // The starting state varies because a fixed restore value would pass by luck. With fog off at
    // the start, the fog-on switch must turn it off again; with fog on, the fog-off switch must
    // turn it on again. Neither mode listed equals the Exponential one that is set in between.
    const Case kCases[] = {{false, eng::FogMode::Linear},
                           {true, eng::FogMode::Linear},
                           {true, eng::FogMode::ExponentialSquared}};
    for (const Case& c : kCases) {
        eng::RenderSettings::set_fog(c.fog);
        eng::RenderSettings::set_fogMode(c.mode);
        eng::RenderSettings::set_fogStartDistance(80.0f);
        eng::RenderSettings::set_fogEndDistance(340.0f);
        eng::RenderSettings::set_fogColor(eng::Color(0.7f, 0.8f, 0.9f, 1.0f));
        on->OnPreRender();
        EXPECT_TRUE(eng::RenderSettings::fog());
        EXPECT_EQ(eng::RenderSettings::fogMode(), eng::FogMode::Exponential);
        EXPECT_FLOAT_EQ(eng::RenderSettings::fogStartDistance(), 0.0f);
        EXPECT_FLOAT_EQ(eng::RenderSettings::fogEndDistance(), 12.0f);
        EXPECT_EQ(eng::RenderSettings::fogColor(), eng::Color(0.1f, 0.2f, 0.3f, 1.0f));  // alpha ignored
        // The fog-on pair is closed before the fog-off pair opens, so the second switch saves the
        // restored settings and not those of the first.
        on->OnPostRender();
        EXPECT_EQ(eng::RenderSettings::fog(), c.fog);
        EXPECT_EQ(eng::RenderSettings::fogMode(), c.mode);
        EXPECT_FLOAT_EQ(eng::RenderSettings::fogStartDistance(), 80.0f);
        EXPECT_FLOAT_EQ(eng::RenderSettings::fogEndDistance(), 340.0f);
        EXPECT_EQ(eng::RenderSettings::fogColor(), eng::Color(0.7f, 0.8f, 0.9f, 1.0f));

        off->OnPreRender();
        EXPECT_FALSE(eng::RenderSettings::fog());
        off->OnPostRender();
        EXPECT_EQ(eng::RenderSettings::fog(), c.fog);
    }
}

// Takes the follow camera through its phases, then moves the lure away by hand to find the
// distance at which the chase begins. The chase is a latch: once begun it no longer depends on
// distance, and PhaseInit clears it.
TEST_F(CameraRulesTest, TheCastFollowViewWaitsForTheLureThenChases) {
    eng::GameObject* casting = eng::GameObject::Create("CastingCamera");
    casting->transform()->set_position({0.0f, 2.0f, -2.0f});
    eng::GameObject* top = eng::GameObject::Create("LureTop");
    top->transform()->set_position({0.0f, 2.0f, -2.0f});  // already there: aligned at once
    eng::GameObject* lure = eng::GameObject::Create("Lure");
    lure->transform()->set_position({0.0f, 2.0f, -1.0f});
    auto* follow = eng::GameObject::Create("CastingMoveCamera")->AddComponent<CastingMoveCamera>();
    follow->m_CastingCamera = casting->transform();
    follow->m_LureTop = top->transform();
    follow->m_LureTranslate = lure->transform();
    // Each phase takes one frame here. Alignment needs just one because the lure's top and the
    // casting camera stand at the same point; with a gap between them the ASSERT below could not
    // count on three frames.
    Step(3);  // Init, Alignment, Move
    ASSERT_EQ(follow->GetPhase(), CastingMoveCamera::Phase::Move);
    const eng::Vector3 start = follow->transform()->position();
    // The lure flies off; within 3 m the camera holds still.
    const float kDistances[] = {1.0f, 2.0f, 2.99f};
    // 2.99 is just under the limit, and the position is compared exactly, so even a slight drift
    // before the chase would fail.
    for (float d : kDistances) {
        lure->transform()->set_position(start + eng::Vector3(0.0f, 0.0f, d));
        Step();
        EXPECT_EQ(follow->transform()->position(), start) << d;
        EXPECT_FALSE(follow->IsPursuit());
    }
    // Exactly 3 m already starts the chase, so the limit itself belongs to it. The camera moves in
    // that same frame: a third of 3 m is 1 m.
    lure->transform()->set_position(start + eng::Vector3(0.0f, 0.0f, 3.0f));
    Step();
    EXPECT_TRUE(follow->IsPursuit());
    // Each frame a third of the way (10 x 1/30) to the lure.
    EXPECT_NEAR(follow->transform()->position().z, start.z + 1.0f, 1e-4f);
    // Once chasing it goes on, even with the lure now close.
    Step();
    // After the first move 2 m are left, which is under the starting limit, and a third of that is
    // 0.667 m.
    EXPECT_NEAR(follow->transform()->position().z, start.z + 1.0f + 2.0f / 3.0f, 1e-4f);
    follow->PhaseInit();
    EXPECT_FALSE(follow->IsPursuit());
    EXPECT_EQ(follow->GetPhase(), CastingMoveCamera::Phase::Init);
}

// Follows the depth offset as walls come and go behind the boat. An obstacle sets the offset
// within the two frames allowed, while free space lets it slide back at a limited speed down to
// -28.
TEST_F(CameraRulesTest, TheCompanionWindowStandsInFrontOfAnObstacleAndSlidesBackOut) {
    eng::GameObject* boat = eng::GameObject::Create("Boat");
    eng::GameObject* rig = eng::GameObject::Create("AnotherWindowCamera");
    eng::GameObject* pos = eng::GameObject::Create("CameraPos", rig->transform());
    auto* window = rig->AddComponent<AnotherWindowCamera>();
    // The fixture has registered a player, so the automatic target is switched off before the boat
    // is given as the target.
    window->m_AutoTargetPlayer = false;
    window->SetTarget(boat->transform());
    window->m_CameraPos = pos->transform();
    // A wall 3 m behind the boat (the boat heads +z).
    eng::GameObject* wall = eng::GameObject::Create("Wall");
    auto* box = wall->AddComponent<eng::BoxCollider>();
    box->set_size({20.0f, 20.0f, 0.2f});
    // The wall is 0.2 thick, so a centre at -3.1 puts the face towards the boat at exactly -3, the
    // distance used in the sums below.
    wall->transform()->set_position({0.0f, 0.0f, -3.1f});
    Step(2);
    EXPECT_NEAR(window->DepthOffset(), 2.0f, 1e-3f);  // 5 - 3: two metres in front
    EXPECT_NEAR(pos->transform()->localPosition().z, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(pos->transform()->localPosition().y, -1.1f);
    // Nothing behind: in the first half second it slides at 100 m/s, then at 5 m/s, to 28 m.
    eng::Destroy(wall);
    // Three frames at 100 m/s are 10 m, which takes the offset from 2 to -8.
    Step(3);
    EXPECT_NEAR(window->DepthOffset(), 2.0f - 300.0f / 30.0f, 1e-3f);
    // The remaining 20 m take six frames at the fast rate, so the offset then rests at its limit.
    // The other frames bring the total to 17, or 0.57 s, so that the fast period is over before
    // the next slide is measured.
    Step(12);  // past half a second since the start
    EXPECT_FLOAT_EQ(window->DepthOffset(), -28.0f);
    wall = eng::GameObject::Create("Wall2");
    wall->AddComponent<eng::BoxCollider>()->set_size({20.0f, 20.0f, 0.2f});
    // The near face is at -20, so the offset becomes 5 - 20 = -15. That is a jump of 13 m within
    // two frames, far more than the 5 m/s slide allows: the speed limit holds only for moving back
    // out.
    wall->transform()->set_position({0.0f, 0.0f, -20.1f});
    Step(2);
    EXPECT_NEAR(window->DepthOffset(), -15.0f, 1e-3f);
    eng::Destroy(wall);
    // From -15 one second at 5 m/s ends at -20. At the fast rate the offset would have come to
    // rest at -28 instead, so this check also tells the two speeds apart.
    Step(30);
    EXPECT_NEAR(window->DepthOffset(), -20.0f, 1e-3f);  // 5 m/s for one second
    // The view's angles: the shallow view for lures 0-5, the steeper one for the deep lures.
    player->CurrentEquipBassLure = 5;
    Step();
    EXPECT_NEAR(pos->transform()->localEulerAngles().x, 11.5f, 1e-3f);
    // 5 and 6 lie on either side of the change, so a boundary moved by one lure in either
    // direction fails one of the two checks.
    player->CurrentEquipBassLure = 6;
    Step();
    EXPECT_NEAR(pos->transform()->localEulerAngles().x, 25.0f, 1e-3f);
}

// The camera's offset is fixed in the angler's frame and turned by yaw. One frame must be enough
// to reach it, so there is no smoothing in this view.
TEST_F(CameraRulesTest, TheCastingViewStandsBehindTheAnglerInItsYawFrame) {
    auto* casting = eng::GameObject::Create("CastingCamera")->AddComponent<CastingCamera>();
    casting->m_LookAtOffset = 5.0f;
    struct Case {
        float yaw;
        eng::Vector3 offset;  // (0.4, 1.76, -1.75) turned by the yaw
    };
    // With yaw 90 the old z becomes x and the negated old x becomes z: (0.4, -1.75) turns into
    // (-1.75, -0.4). Height is untouched by yaw.
    const Case kCases[] = {
        {0.0f, {0.4f, 1.76f, -1.75f}}, {90.0f, {-1.75f, 1.76f, -0.4f}}, {180.0f, {-0.4f, 1.76f, 1.75f}}};
    for (const Case& c : kCases) {
        player->transform()->set_position({10.0f, 0.0f, 5.0f});
        player->transform()->set_eulerAngles({0.0f, c.yaw, 0.0f});
        Step();
        const eng::Vector3 p = casting->transform()->position() - player->transform()->position();
        EXPECT_LT(eng::Vector3::Distance(p, c.offset), 1e-4f) << c.yaw;
        // The look-at offset of 5 is added to the view's yaw but not to its position. DeltaAngle
        // compares the angles modulo 360, so 185 and -175 count as equal.
        EXPECT_NEAR(eng::Mathf::DeltaAngle(casting->transform()->eulerAngles().y, c.yaw + 5.0f), 0.0f, 1e-3f);
    }
}

// The first frame puts the view straight into its place and enters Move; only later frames are
// smoothed.
TEST_F(CameraRulesTest, TheFightViewOrbitsTheLureAtItsHeight) {
    eng::GameObject* lure = eng::GameObject::Create("Lure");
    lure->transform()->set_position({0.0f, -0.5f, 20.0f});
    // Both references name the same object, so the result doesn't depend on which of the two the
    // camera reads.
    PlayerManager::Instance()->m_CurrentEquipLure = lure;
    PlayerManager::Instance()->m_CurrentEquipLureRoot = lure;
    auto* fight = eng::GameObject::Create("FightCamera")->AddComponent<FightCamera>();
    fight->SetRotation(-90.0f);  // the angler faces +z: the view stands to the lure's -x side
    Step();
    EXPECT_EQ(fight->GetPhase(), FightCamera::Phase::Move);
    // A rotation of -90 points along -x, and the view stands 2 m out that way from the lure: 0 - 2
    // = -2, with z the same as the lure's 20.
    EXPECT_LT(eng::Vector3::Distance(fight->transform()->position(), {-2.0f, 2.0f, 20.0f}), 1e-4f);
    // The lure moves on: the view follows 1.5 x 1/30 of the way each frame.
    lure->transform()->set_position({0.0f, -0.5f, 23.0f});
    // The lure has gone 3 m, so one frame covers 3 x 0.05 = 0.15 m and the view stands at 20.15.
    Step();
    EXPECT_NEAR(fight->transform()->position().z, 20.0f + 3.0f * 0.05f, 1e-4f);
    EXPECT_FLOAT_EQ(fight->transform()->position().y, 2.0f);
    fight->PhaseInit();
    EXPECT_EQ(fight->GetPhase(), FightCamera::Phase::Init);
}

// The marker is given no TargetCamera, so it has to find the view by itself. The rival's cast
// camera is the only one this test turns, to yaw 70, so a marker with that direction can only have
// taken it from there.
TEST_F(CameraRulesTest, TheBillboardFacesTheViewThatShowsIt) {
    auto* cameras = eng::GameObject::Create("StageCameraManager")->AddComponent<StageCameraManager>();
    auto* rivals = eng::GameObject::Create("NPCManager")->AddComponent<NPCManager>();
    eng::GameObject* cast = eng::GameObject::Create("RivalCastCamera");
    rivals->m_CastCamera = cast->AddComponent<eng::Camera>();
    cast->transform()->set_eulerAngles({0.0f, 70.0f, 0.0f});
    // Each slot gets a camera before ChangeCamera is called, so the switch meets no empty one.
    for (int i = 0; i < StageCameraManager::CameraNum; ++i)
        cameras->RegisterCamera(StageCameraManager::CameraType(i),
                                eng::GameObject::Create("Slot")->AddComponent<CameraBase>());
    auto* marker = eng::GameObject::Create("Marker")->AddComponent<CameraBillboard>();
    cameras->ChangeCamera(StageCameraManager::CameraType::CastingCamera);
    Step();
    // The two forward vectors must be equal and not opposed: the marker looks along the view and
    // not back at it.
    EXPECT_LT(eng::Vector3::Distance(marker->transform()->forward(), cast->transform()->forward()), 1e-4f);
}

// The pad with a 200 x 200 pad sprite and a 100 x 100 knob: it may move half the difference of
// their diagonals, 50 x sqrt 2.
class CameraPadTest : public CameraRulesTest {
  protected:
    void SetUp() override {
        CameraRulesTest::SetUp();
        auto sprites = eng::SpriteCollection::FromJson(nlohmann::json::parse(R"({"sprites": [
            {"name": "pad", "size": [200, 200]}, {"name": "knob", "size": [100, 100]}]})"),
                                                       "CameraPadTest");
        eng::GameObject* padObject = eng::GameObject::Create("AnalogPad");
        padObject->AddComponent<eng::Sprite>(sprites, "pad");
        auto* button = padObject->AddComponent<eng::SpriteButton>();
        padObject->AddComponent<eng::BoxCollider>()->set_size({200.0f, 200.0f, 0.2f});
        key = eng::GameObject::Create("AnalogKey", padObject->transform());
        key->AddComponent<eng::Sprite>(sprites, "knob");
        key->transform()->set_localPosition({0.0f, 0.0f, -1.0f});
        fight = eng::GameObject::Create("FightCamera")->AddComponent<FightCamera>();
        under = UnderwaterFightCamera::Create();
        under->set_enabled(false);  // its own steps are not under test here
        // The scope object lives until the end of SetUp, so it is still open while the pad's four
        // references are assigned. Keep those assignments inside it, after the pad's creation.
        eng::BuildScope scope;
        pad = eng::GameObject::Create("CameraPad")->AddComponent<CameraPad>();
        pad->AnalogPad = button;
        pad->AnalogKey = key;
        pad->m_FightCamera = fight;
        pad->m_UnderFightCamera = under;
    }
    // Places the knob directly, without a finger, in the pad's local units. z stays at the resting
    // value of -1.
    void Knob(float x, float y) { key->transform()->set_localPosition({x, y, -1.0f}); }
    // The pad's diagonal is 282.84 and the knob's is 141.42; half of the difference is 70.71.
    static constexpr float kRadius = 70.7106781f;

    eng::GameObject* key = nullptr;
    FightCamera* fight = nullptr;
    UnderwaterFightCamera* under = nullptr;
    CameraPad* pad = nullptr;
};

// Holds the knob at a given share of the radius for one second and reads how far both fight views
// have turned. From 0.2 upwards the speed is the same 45 degrees per second, at full deflection
// too, and a knob to the right turns the angle down.
TEST_F(CameraPadTest, BelowTheThresholdTheKnobTurnsNothing) {
    // The knob positions below are multiples of kRadius, so another radius would make the cases
    // meaningless.
    ASSERT_NEAR(pad->MoveRadius(), kRadius, 1e-3f);
    struct Case {
        float axisX;
        float orbitPerSecond;
    };
    const Case kCases[] = {{0.19f, 0.0f}, {-0.19f, 0.0f}, {0.2f, -45.0f}, {-0.2f, 45.0f}, {1.0f, -45.0f}};
    for (const Case& c : kCases) {
        // Both angles start from 0 in each case, so the angle after 30 frames is also the speed
        // per second.
        fight->SetRotation(0.0f);
        under->ResetRotation(0.0f);
        // The small push outwards keeps rounding from putting 0.2 just below the threshold. It
        // changes the axis by about 0.0000014, well inside the tolerance.
        Knob(c.axisX * kRadius + (c.axisX > 0 ? 1e-4f : -1e-4f), 0.0f);
        Step(30);
        EXPECT_NEAR(pad->getAxisX(), c.axisX, 1e-4f) << c.axisX;
        EXPECT_NEAR(fight->GetRotation(), c.orbitPerSecond, 1e-3f) << c.axisX;
        EXPECT_NEAR(under->GetRotation(), c.orbitPerSecond, 1e-3f) << c.axisX;
    }
}

// Six frames at 0.2 m/s add 0.04 to 0.1 and give 0.14. Thirty would reach 0.3 and are held at
// 0.15, and sixty downwards would reach -0.3 and are held at -0.1.
TEST_F(CameraPadTest, TheUnderwaterViewRisesAndSinksWithinItsLimits) {
    struct Case {
        float axisY;
        int frames;
        float height;
    };
    // From 0.1: +0.2 m/s is held at 0.15; -0.2 m/s down to -0.1; 0.19 moves nothing.
    const Case kCases[] = {{0.19f, 30, 0.1f}, {0.2f, 6, 0.14f}, {0.2f, 30, 0.15f}, {-0.2f, 60, -0.1f}};
    for (const Case& c : kCases) {
        // Hidden first, so that the next line really shows the view again and its height starts
        // over for each case.
        under->gameObject()->SetActive(false);
        under->SetActive(true);  // shown: back at 0.1
        ASSERT_FLOAT_EQ(under->CameraHeight(), 0.1f);
        Knob(0.0f, c.axisY * kRadius + (c.axisY > 0 ? 1e-4f : -1e-4f));
        Step(c.frames);
        EXPECT_NEAR(under->CameraHeight(), c.height, 1e-4f) << c.axisY << " " << c.frames;
    }
}

// Follows one touch from press to release. The finger goes through the input system, while
// TouchDown and TouchUp are called directly in place of the button.
TEST_F(CameraPadTest, AFingerKeepsTheKnobOffThePadAndThePadStaysInUseForALittleWhile) {
    auto& state = PlayerManager::Instance()->getLureStateInfo();
    eng::Input::PointerDown(0, 640.0f, 360.0f);
    pad->TouchDown();
    Step();
    EXPECT_TRUE(pad->isTouch());
    EXPECT_TRUE(state.IsPadControll);
    // Far off the pad: the knob stays on its rim, in the finger's direction.
    eng::Input::PointerMove(0, 1240.0f, 360.0f);
    Step();
    EXPECT_TRUE(pad->isTouch());
    // The finger has moved 600 to the right, but the knob stops at the radius of 70.71.
    EXPECT_NEAR(key->transform()->localPosition().x, kRadius, 1e-2f);
    Step();  // the axes read the knob in the frame after it moved
    EXPECT_NEAR(pad->getAxisX(), 1.0f, 1e-3f);
    // Lifted: the knob is back, and the pad counts as in use for 0.4 s more.
    eng::Input::PointerUp(0);
    pad->TouchUp();
    Step();
    EXPECT_FALSE(pad->isTouch());
    EXPECT_EQ(key->transform()->localPosition(), eng::Vector3(0.0f, 0.0f, -1.0f));
    // With the frame of the release this makes 11 frames, or 0.37 s. Two more make 13, or 0.43 s.
    // The test steps over frame 12, which falls exactly on 0.4 s.
    Step(10);  // 0.37 s
    EXPECT_TRUE(state.IsPadControll);
    Step(2);
    EXPECT_FALSE(state.IsPadControll);
}

// With equal sprites the radius is 0 and the axes can't be had by dividing by it. They must stay 0
// however far the knob is moved, and the log must tell of it once and not in each frame.
TEST_F(CameraPadTest, AKnobAsLargeAsThePadTurnsNothingAndSaysSoOnce) {
    auto sprites = eng::SpriteCollection::FromJson(
        nlohmann::json::parse(R"({"sprites": [{"name": "same", "size": [200, 200]}]})"), "CameraPadSame");
    eng::GameObject* padObject = eng::GameObject::Create("AnalogPad2");
    padObject->AddComponent<eng::Sprite>(sprites, "same");
    auto* button = padObject->AddComponent<eng::SpriteButton>();
    eng::GameObject* knob = eng::GameObject::Create("AnalogKey2", padObject->transform());
    knob->AddComponent<eng::Sprite>(sprites, "same");
    // The capture starts before the pad is created, so a message written at its start is counted
    // too, and after the sprites are loaded, whose collection name also contains the text searched
    // for.
    eng::LogCapture log;
    CameraPad* flat = nullptr;
    {
        eng::BuildScope scope;
        flat = eng::GameObject::Create("CameraPad2")->AddComponent<CameraPad>();
        flat->AnalogPad = button;
        flat->AnalogKey = knob;
        flat->m_FightCamera = fight;
    }
    // The fixture's own pad shares this fight camera. With it switched off, only the new pad could
    // turn the view.
    pad->set_enabled(false);
    knob->transform()->set_localPosition({50.0f, 50.0f, -1.0f});
    Step(10);
    EXPECT_FLOAT_EQ(flat->getAxisX(), 0.0f);
    EXPECT_FLOAT_EQ(flat->getAxisY(), 0.0f);
    EXPECT_FLOAT_EQ(fight->GetRotation(), 0.0f);
    // Ten frames have run by now, so a message repeated in each frame would give far more than
    // one.
    int errors = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("CameraPad") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 1);
}

// A fight that begins during a touch must drop it although the finger is still down; the pointer
// is lifted only at the end.
TEST_F(CameraPadTest, AFightEndsTheTouchAndZeroesTheAxes) {
    eng::Input::PointerDown(0, 1240.0f, 360.0f);
    pad->TouchDown();
    Step();
    ASSERT_TRUE(pad->isTouch());
    // Read from the camera and not taken as 0, because the frame with the touch has already run.
    const float before = fight->GetRotation();
    FishManager::Instance()->IsFighting(true);
    // The knob was at the right rim. If it still counted, these five frames would turn the view by
    // 5 x 1.5 = 7.5 degrees.
    Step(5);
    EXPECT_FALSE(pad->isTouch());
    EXPECT_FLOAT_EQ(pad->getAxisX(), 0.0f);
    EXPECT_FLOAT_EQ(fight->GetRotation(), before);
    eng::Input::PointerUp(0);
}

}  // namespace
}  // namespace tarn
