// The stick from real touches through the interface camera, its release, the wheel, the keys and the
// tutorial's scripted moves. The pad (256 px) and the knob (96 px) are the HUD's own sprites at scale 1,
// so the knob may move (|(256, 256)| - |(96, 96)|) / 2 = 80 * sqrt(2) = 113.14 px from the rest point.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/sprite/Sprite.h"
#include "game/angler/PlayerManager.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/VirtualPad.h"
#include "tests/support/ControlsFixture.h"

namespace tarn {
namespace {

// The scene is built by hand on top of the controls fixture: a player registered with its manager,
// a pad, and a knob and steering wheel as children of the pad. Tests drive the touch feed or the
// keys, advance frames with Step, then read back the axes, the knob and the wheel.
class VirtualPadTest : public test::ControlsFixture {
  protected:
    void SetUp() override {
        ControlsFixture::SetUp();
        players = eng::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        player = eng::GameObject::Create("Player")->AddComponent<Player>();
        players->RegisterPlayer(player);
        padGo = eng::GameObject::Create("VirtualPad");
        // Screen centre (640, 360) is the camera's world origin; the pad sits at screen (300, 200).
        padGo->transform()->set_position({300 - 640, 200 - 360, 0});
        padGo->AddComponent<eng::Sprite>("Hud", "g_analog_pad");
        pad = padGo->AddComponent<VirtualPad>();
        pad->AnalogPad = padGo->AddComponent<eng::SpriteButton>();
        eng::GameObject* knob = eng::GameObject::Create("AnalogKey", padGo->transform());
        // The depth belongs to the rest position: after a release the knob is compared with the
        // whole vector (0, 0, RestDepth), not just with x and y.
        knob->transform()->set_localPosition({0, 0, VirtualPad::RestDepth});
        pad->AnalogKey = knob->AddComponent<eng::Sprite>("Hud", "g_analog_key");
        wheel = eng::GameObject::Create("HandleGUI", padGo->transform());
        wheel->AddComponent<eng::Sprite>("Common", "g_steering");
        pad->m_HandleGUI = wheel;
        Step(2);  // the player leaves Init for Wait
    }
    void TearDown() override {
        // Input is static and outlives the objects of a test. The flat-pad test ends with
        // RightArrow still held, and a failed ASSERT can leave a finger down, so the state is
        // cleared for the next test.
        eng::Input::Reset();
        ControlsFixture::TearDown();
    }
    // Euler angles read back between 0 and 360, so a turn of -40 degrees arrives as 320. Above 180
    // a full turn is taken off, 320 - 360 = -40, which gives the signed angles used in the tables.
    float Wheel() const {
        float z = wheel->transform()->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    eng::Vector3 Knob() const { return pad->AnalogKey->transform()->localPosition(); }

    // The expected values are worked out from this constant and not from MoveRadius(), so a wrong
    // radius in the pad cannot cancel itself out on both sides of a comparison.
    static constexpr float kRadius = 113.137085f;
    PlayerManager* players = nullptr;
    Player* player = nullptr;
    eng::GameObject* padGo = nullptr;
    VirtualPad* pad = nullptr;
    eng::GameObject* wheel = nullptr;
};

TEST_F(VirtualPadTest, TheKnobFollowsTheFingerAndStaysOnTheRim) {
    EXPECT_NEAR(pad->MoveRadius(), kRadius, 1e-3f);
    struct Case {
        float dx, dy;  // the finger from the pad's centre, screen pixels
        float x, y;    // the axes
    };
    // The first two cases stay inside the rim and read in proportion: 50 / 113.14 = 0.442. The
    // others overshoot, so the length is cut to the radius and the direction kept: (-300, -300)
    // reads -0.707 on both axes, not -1.
    const Case kCases[] = {{50, 0, 50 / kRadius, 0},
                           {0, -40, 0, -40 / kRadius},
                           {300, 0, 1, 0},
                           {0, 500, 0, 1},
                           {-300, -300, -0.70710678f, -0.70710678f}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.dx);
        feed->Down(0, 300, 200);
        // The press gets a frame of its own at the pad's centre, so the move that follows is a
        // drag from a stick already held.
        Step();
        feed->Move(0, 300 + c.dx, 200 + c.dy);
        Step(2);
        EXPECT_TRUE(pad->isTouch());
        EXPECT_NEAR(pad->getAxisX(), c.x, 1e-4f);
        EXPECT_NEAR(pad->getAxisY(), c.y, 1e-4f);
        EXPECT_LE(std::hypot(pad->getAxisX(), pad->getAxisY()), 1.0f + 1e-5f);
        // The knob under the finger, or on the rim toward it.
        EXPECT_NEAR(Knob().x, c.x * kRadius, 1e-2f);
        EXPECT_NEAR(Knob().y, c.y * kRadius, 1e-2f);
        // The follow's next step releases the stick; the axes read the rest from the frame after.
        feed->Up(0);
        Step(2);
        EXPECT_FALSE(pad->isTouch());
        EXPECT_EQ(pad->getAxisX(), 0.0f);
        EXPECT_EQ(pad->getAxisY(), 0.0f);
        EXPECT_EQ(Knob(), eng::Vector3(0, 0, VirtualPad::RestDepth));
    }
}

// At full deflection the wheel turns 40 degrees against the stick: right gives -40, left 40, and
// half the radius gives an axis of 0.5 and so -20. In the two fishing phases of the table it stays
// at 0 although the knob is on the rim.
TEST_F(VirtualPadTest, TheWheelTurnsWithTheKnobOnlyAtTheHelm) {
    struct Case {
        Player::Phase phase;
        float dx;
        float wheel;
    };
    const Case kCases[] = {{Player::Phase::Wait, 300, -40},
                           {Player::Phase::Wait, -300, 40},
                           {Player::Phase::Wait, kRadius / 2, -20},
                           {Player::Phase::CastPoint, 300, 0},
                           {Player::Phase::WaitRitriave, -300, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.dx);
        // The fishing cases expect no turn at all, so an angle left over from an earlier case
        // would fail them.
        pad->setVirtualPadGUI("g_steering");  // back to 0 degrees
        player->CurrentPhase = c.phase;
        feed->Down(0, 300, 200);
        Step();
        feed->Move(0, 300 + c.dx, 200);
        Step(2);
        EXPECT_NEAR(Wheel(), c.wheel, 1e-3f);
        feed->Up(0);
        Step(2);
        // The other phases never turned the wheel, so its return is worth checking only here.
        if (c.phase == Player::Phase::Wait) {
            EXPECT_NEAR(Wheel(), 0.0f, 1e-4f) << "the wheel follows the knob home";
        }
    }
}

TEST_F(VirtualPadTest, AResetEndsAHoldWhileTheFingerStaysDown) {
    feed->Down(0, 300, 200);
    Step();
    feed->Move(0, 400, 200);
    Step(2);
    // 400 - 300 = 100 px lies inside the rim and reads 100 / 113.14 = 0.884. The ASSERT stops the
    // test if the hold never began, since the zeros below would then prove nothing.
    ASSERT_NEAR(pad->getAxisX(), 100 / kRadius, 1e-4f);
    pad->setInitAnalogKeyPoint();
    // The hold ends within the call itself; the axes are checked a frame later.
    EXPECT_FALSE(pad->isTouch());
    Step();
    EXPECT_EQ(pad->getAxisX(), 0.0f);
    // No Up was sent, so this move still belongs to the old press. An axis other than 0 would mean
    // that the hold had resumed without a new Down.
    feed->Move(0, 420, 200);
    Step(2);
    EXPECT_EQ(pad->getAxisX(), 0.0f) << "the finger must press the pad again";
}

TEST_F(VirtualPadTest, TheKeysPushTheStickToTheRimOnTheDesktop) {
    struct Case {
        std::vector<eng::KeyCode> keys;
        float x, y;
    };
    using K = eng::KeyCode;
    // Arrows and letters work alike and can be mixed. Two directions together are scaled to length
    // 1, so each axis reads 0.707 and the knob stays on the rim; opposite keys cancel out to rest.
    const Case kCases[] = {{{K::RightArrow}, 1, 0},
                           {{K::A}, -1, 0},
                           {{K::W}, 0, 1},
                           {{K::DownArrow}, 0, -1},
                           {{K::UpArrow, K::D}, 0.70710678f, 0.70710678f},
                           {{K::LeftArrow, K::RightArrow}, 0, 0}};
    for (const Case& c : kCases) {
        for (K key : c.keys) eng::Input::KeyDown(key);
        Step();
        EXPECT_NEAR(pad->getAxisX(), c.x, 1e-4f);
        EXPECT_NEAR(pad->getAxisY(), c.y, 1e-4f);
        for (K key : c.keys) eng::Input::KeyUp(key);
        Step(2);
        EXPECT_EQ(pad->getAxisX(), 0.0f);
        EXPECT_EQ(pad->getAxisY(), 0.0f);
    }
    pad->KeysMoveStick = false;
    eng::Input::KeyDown(K::RightArrow);
    Step();
    EXPECT_EQ(pad->getAxisX(), 0.0f) << "a touch build leaves the stick to the fingers";
    eng::Input::KeyUp(K::RightArrow);
}

// Pad and knob use the same sprite, so the radius is (|(96, 96)| - |(96, 96)|) / 2 = 0. Dividing
// an offset by it would give NaN or infinity, so the axes have to stay at 0 instead.
TEST_F(VirtualPadTest, AKnobAsLargeAsItsPadReadsNothingAndSaysSoOnce) {
    eng::GameObject* go = eng::GameObject::Create("FlatPad");
    go->AddComponent<eng::Sprite>("Hud", "g_analog_key");
    auto* flat = go->AddComponent<VirtualPad>();
    flat->AnalogPad = go->AddComponent<eng::SpriteButton>();
    eng::GameObject* knob = eng::GameObject::Create("AnalogKey", go->transform());
    flat->AnalogKey = knob->AddComponent<eng::Sprite>("Hud", "g_analog_key");
    // The capture spans SetAxes and three frames with a key held. The zero radius can be met
    // several times in that stretch, yet the message may appear only once.
    eng::LogCapture log;
    flat->SetAxes(0.5f, 0.5f);
    eng::Input::KeyDown(eng::KeyCode::RightArrow);
    Step(3);
    EXPECT_EQ(flat->MoveRadius(), 0.0f);
    EXPECT_EQ(flat->getAxisX(), 0.0f);
    EXPECT_EQ(flat->getAxisY(), 0.0f);
    EXPECT_TRUE(std::isfinite(flat->getAxisX()));
    EXPECT_EQ(log.Count("the knob leaves the pad no room"), 1u);
}

TEST_F(VirtualPadTest, TheTutorialsMovesShowTheKnobWhileTheAxesStayAtRest) {
    manager->GameStatus(GameManager::GameStatusNum::Tutorial);
    InGameGUIManager* hud = eng::GameObject::Create("InGameGUIManager")->AddComponent<InGameGUIManager>();
    hud->TutorialCastingFlag = false;
    // Outside its casting step a press holds the stick but follows nothing.
    feed->Down(0, 300, 200);
    Step();
    feed->Move(0, 400, 200);
    Step(2);
    EXPECT_TRUE(pad->isTouch());
    EXPECT_EQ(pad->getAxisX(), 0.0f);
    // The finger is lifted before the scripted part, so a held stick further down can only come
    // from the script.
    feed->Up(0);
    Step(2);
    // The scripted swing holds the stick and moves the knob; the axes stay at rest.
    ASSERT_TRUE(manager->TutorialInit());
    const float start = Knob().x;
    float moved = 0;
    for (int i = 0; i < 5; ++i) {
        pad->AutoMoveCastingPoint();
        Step();
        EXPECT_TRUE(pad->isTouch());
        EXPECT_EQ(pad->getAxisX(), 0.0f);
        EXPECT_EQ(pad->getAxisY(), 0.0f);
        // Keeps the largest offset of the five frames, not the last, so a swing that is back at
        // its start by the fifth frame still counts as movement.
        moved = std::max(moved, std::fabs(Knob().x - start));
    }
    EXPECT_GT(moved, 0.0f);
    // The script holds the stick with no finger down, so no Up will ever end the hold; this call
    // has to.
    pad->EndAutoMove();
    Step();
    EXPECT_FALSE(pad->isTouch());

    // Outside the tutorial the scripted moves do nothing.
    manager->GameStatus(GameManager::GameStatusNum::FreeFishing);
    pad->AutoMoveStart();
    EXPECT_FALSE(pad->isTouch());
}

}  // namespace
}  // namespace tarn
