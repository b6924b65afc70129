/*
 * Feeds touches to a sprite button and checks the events it raises, the method it calls on a
 * target object and the sprite it shows. The fixture sets up camera, sprite, box and button, and
 * records events in the order they fire. A test sets the button up, puts a touch on the feed and
 * then calls Step, since the button sees the touch only when a frame runs. A press is complete
 * when one touch both begins and ends over the box. The last test needs no button: it builds its
 * own engine and checks how the camera converts between screen and world points.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteCamera.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::GameObject;
using eng::SpriteButton;
using eng::Vector2;
using eng::Vector3;
using Ev = SpriteButton::Event;

// Stands in for a screen that gets button calls and notes which methods ran. A button finds its
// method by string, so a method has to be listed in TARN_METHODS to be reached.
class ButtonReceiver : public eng::Behaviour {
  public:
    std::vector<std::string> calls;
    void TouchOkButton() { calls.push_back("TouchOkButton"); }
    void OkReleased() { calls.push_back("OkReleased"); }
    TARN_METHODS(ButtonReceiver, TouchOkButton, OkReleased);
};

// A 1280 x 720 screen, the 2D camera at the origin (one unit a pixel), and a 112 x 112 button at
// world (100, 0): on screen x 684..796, y 304..416, centred on (740, 360).
class SpriteButtons : public tarn::test::EngineFixture {
  protected:
    void SetUp() override {
        // The base class goes first, because the feed is built on engine().
        EngineFixture::SetUp();
        feed = std::make_unique<tarn::test::TouchFeed>(engine());
        camera = GameObject::Create("GUICamera")->AddComponent<eng::SpriteCamera>();
        auto* go = GameObject::Create("OkButton");
        go->transform()->set_position(Vector3(100, 0, 0));
        go->AddComponent<eng::Sprite>("Common", "button_action_fast");
        box = go->AddComponent<eng::BoxCollider>();
        box->set_size(Vector3(112, 112, 1));
        button = go->AddComponent<SpriteButton>();
        // One list takes all four kinds, so comparing it with an expected vector checks the order
        // of events as well as their number.
        for (Ev e : {Ev::Down, Ev::Up, Ev::AutoFire, Ev::Pressed})
            button->AddHandler(e, [this, e](SpriteButton*) { events.push_back(e); });
        receiver = GameObject::Create("Screen")->AddComponent<ButtonReceiver>();
    }
    void TearDown() override {
        // The check is set through a static call and belongs to no single button. Left in place,
        // the lambda from PressCheckCanWithholdTheTargetCallOnly would be called in a later test,
        // after the locals it refers to are gone.
        SpriteButton::SetPressCheck(nullptr);
        EngineFixture::TearDown();
    }
    int Count(Ev e) const { return int(std::count(events.begin(), events.end(), e)); }

    std::unique_ptr<tarn::test::TouchFeed> feed;
    // Borrowed pointers: the components belong to their game objects and are not deleted here.
    eng::SpriteCamera* camera = nullptr;
    eng::BoxCollider* box = nullptr;
    SpriteButton* button = nullptr;
    ButtonReceiver* receiver = nullptr;
    std::vector<Ev> events;
};

TEST_F(SpriteButtons, PressAndReleaseOverTheBoxCallsTheTargetByName) {
    button->set_targetObject(receiver->gameObject());
    button->set_messageName("TouchOkButton");
    feed->Down(0, 740, 360);
    Step();
    EXPECT_EQ(events, (std::vector<Ev>{Ev::Down}));
    EXPECT_TRUE(button->isPressed());
    feed->Up(0);
    Step();
    // Up comes before Pressed, so an Up handler can still act before the press is completed.
    EXPECT_EQ(events, (std::vector<Ev>{Ev::Down, Ev::Up, Ev::Pressed}));
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"TouchOkButton"}));
    EXPECT_FALSE(button->isPressed());
}

TEST_F(SpriteButtons, ReleasedOutsideItsBoxRaisesUpButNoPress) {
    button->set_targetObject(receiver->gameObject());
    button->set_messageName("TouchOkButton");
    // The Up event has a target of its own, separate from messageName, so OkReleased is called
    // even though the press fails.
    button->SetTarget(Ev::Up, receiver->gameObject(), "OkReleased");
    feed->Down(0, 740, 360);
    Step();
    feed->Move(0, 900, 360);  // world x 260, right of the box
    Step();
    feed->Up(0);
    Step();
    EXPECT_EQ(events, (std::vector<Ev>{Ev::Down, Ev::Up}));
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"OkReleased"})) << "the press was not completed";
    EXPECT_FALSE(button->isPressed()) << "the button does not stay down";
}

TEST_F(SpriteButtons, AButtonDestroyedByItsUpHandlerCompletesNothing) {
    button->set_targetObject(receiver->gameObject());
    button->set_messageName("TouchOkButton");
    // The fixture's recording handler was added first, so Up is noted before this one destroys the
    // button. Pressed and the target call would come next, and both have to be dropped. The button
    // pointer must not be used after this frame.
    button->AddHandler(Ev::Up, [](SpriteButton* b) { eng::Destroy(b->gameObject()); });
    feed->Down(0, 740, 360);
    Step();
    feed->Up(0);
    Step();
    EXPECT_EQ(events, (std::vector<Ev>{Ev::Down, Ev::Up}));
    EXPECT_TRUE(receiver->calls.empty());
}

// The touch that presses has to begin over the box, which spans world x 44 to 156. Sliding onto it
// later raises nothing, not even Up on release.
TEST_F(SpriteButtons, TouchesThatBeginElsewhereDoNotPress) {
    feed->Down(0, 600, 360);  // world x -40
    Step();
    feed->Move(0, 740, 360);
    Step();
    feed->Up(0);
    Step();
    EXPECT_TRUE(events.empty());
}

TEST_F(SpriteButtons, RepeatsWhileHeldOverTheBoxAtItsRate) {
    button->set_autoFire(true);
    button->set_autoFireRate(0.21f);
    feed->Down(0, 740, 360);
    Step();
    // 1/30 s frames after the press: the held time reaches 0.21 s at frames 7, 13, 19 and 25, the
    // remainder carried each time (0.0233, 0.0133, 0.0033 s).
    Step(24);
    // Three repeats need 0.63 s and four need 0.84 s. 24 frames make 0.8 s, and two more make
    // 0.867 s.
    EXPECT_EQ(Count(Ev::AutoFire), 3);
    Step(2);
    EXPECT_EQ(Count(Ev::AutoFire), 4);
    feed->Move(0, 1000, 360);  // held outside: no repeats
    // 30 frames are a full second, time for at least four more repeats if the button still
    // counted.
    Step(30);
    EXPECT_EQ(Count(Ev::AutoFire), 4);
    feed->Up(0);
    Step();
    // The button keeps following its touch outside the box, so it still raises Up, but without
    // Pressed.
    EXPECT_EQ(Count(Ev::Up), 1);
    EXPECT_EQ(Count(Ev::Pressed), 0);
}

TEST_F(SpriteButtons, RepeatsInRealTimeWhileTheGameIsPaused) {
    button->set_autoFire(true);
    button->set_autoFireRate(0.21f);
    eng::Time::set_timeScale(0);
    feed->Down(0, 740, 360);
    Step(8);
    // 8 frames are 0.267 s of real time, past 0.21 once and short of 0.42. In scaled time the held
    // time would stay at 0.
    EXPECT_EQ(Count(Ev::AutoFire), 1);
    eng::Time::set_timeScale(1);
}

TEST_F(SpriteButtons, PressCheckCanWithholdTheTargetCallOnly) {
    button->set_targetObject(receiver->gameObject());
    button->set_messageName("TouchOkButton");
    int asked = 0;
    SpriteButton::SetPressCheck([&](SpriteButton* b) {
        ++asked;
        EXPECT_EQ(b, button);
        return false;
    });
    feed->Down(0, 740, 360);
    Step();
    feed->Up(0);
    Step();
    // The check is asked once for the completed press, and not when the touch goes down.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(receiver->calls.empty());
    EXPECT_EQ(Count(Ev::Pressed), 1) << "the button's own press listeners run either way";
}

TEST_F(SpriteButtons, UnknownTargetMethodIsAnErrorLine) {
    button->set_targetObject(receiver->gameObject());
    button->set_messageName("NoSuchHandler");
    // The capture starts after the name is set, so the error it finds comes from the press, not
    // from set_messageName.
    eng::LogCapture log;
    feed->Down(0, 740, 360);
    Step();
    feed->Up(0);
    Step();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "NoSuchHandler"));
}

TEST_F(SpriteButtons, TestsThroughItsViewCamera) {
    EXPECT_EQ(button->viewCamera(), nullptr) << "unset until a screen binds it";
    auto* other = GameObject::Create("OtherCamera")->AddComponent<eng::SpriteCamera>();
    other->transform()->set_position(Vector3(100, 0, 0));
    button->set_viewCamera(other);
    EXPECT_EQ(button->viewCamera(), other);
    // Seen from x 100, screen x 740 is world x 200, beyond the box's right edge at 156, though the
    // same point hits through the fixture's camera.
    EXPECT_FALSE(button->HitTest(Vector2(740, 360)));
    EXPECT_TRUE(button->HitTest(Vector2(640, 360))) << "the button sits in the middle of that camera's view";
    feed->Down(0, 640, 360);
    Step();
    EXPECT_EQ(events, (std::vector<Ev>{Ev::Down}));
}

TEST_F(SpriteButtons, DownAndHoverSpritesAndDisabling) {
    auto* sprite = button->GetComponent<eng::Sprite>();
    button->set_downSpriteName("button_action_fast_n");
    feed->Down(0, 740, 360);
    Step();
    EXPECT_EQ(*sprite->CurrentSpriteName(), "button_action_fast_n");
    button->set_enabled(false);  // a disabled button lets go at once
    // No Step lies between: Up is raised inside set_enabled itself, and the normal sprite is back
    // at once.
    EXPECT_EQ(Count(Ev::Up), 1);
    EXPECT_EQ(*sprite->CurrentSpriteName(), "button_action_fast");
    // Ends the old touch, so that the Down below is a new one and would press an enabled button.
    feed->Up(0);
    Step();
    feed->Down(0, 740, 360);
    Step();
    EXPECT_EQ(Count(Ev::Down), 1) << "disabled buttons ignore touches";
}

TEST_F(SpriteButtons, TheBoxColliderIsTheTouchArea) {
    // Twice as wide as the sprite and moved right: world x 100 + 40 +- 112, screen x 668..892.
    box->set_size(Vector3(224, 112, 1));
    box->set_center(Vector3(40, 0, 0));
    EXPECT_TRUE(button->HitTest(Vector2(880, 360)));
    EXPECT_FALSE(button->HitTest(Vector2(660, 360)));
    // The scale acts on the box's centre offset as well as its size: 40 becomes 20 and the half
    // width 112 becomes 56.
    button->transform()->set_localScale(Vector3(0.5f, 1, 1));  // world x 120 +- 56: 704..816
    EXPECT_TRUE(button->HitTest(Vector2(810, 360)));
    EXPECT_FALSE(button->HitTest(Vector2(880, 360)));
    // 760 lies inside the scaled area and the button itself is still enabled, so the switched-off
    // box alone keeps the touch out.
    box->set_enabled(false);  // how screens switch their buttons off
    feed->Down(0, 760, 360);
    Step();
    EXPECT_TRUE(events.empty());
}

// Built without the fixture, because the engine has to start at 1920 x 1080.
TEST(SpriteCamera, ScreenToWorldAtAnotherWindowSize) {
    eng::EngineConfig config;
    config.width = 1920;
    config.height = 1080;
    eng::Engine engine(config);
    auto* cam = GameObject::Create("GUICamera")->AddComponent<eng::SpriteCamera>();
    EXPECT_EQ(cam->nativeResolution(), Vector2(960, 540));
    EXPECT_EQ(cam->targetResolution(), Vector2(1920, 1080));
    // The scale is target over native: 1920 / 960 and 1080 / 540.
    EXPECT_EQ(cam->resolutionScale(), Vector2(2, 2));
    struct Case {
        Vector3 screen;
        Vector3 world;
    };
    // One unit per pixel of the 1920 x 1080 target, the camera's position at the centre.
    const Case kPixel[] = {
        {{960, 540, 0}, {0, 0, 0}}, {{1920, 0, 0}, {960, -540, 0}}, {{0, 1080, 0}, {-960, 540, 0}}};
    // Each pair is checked both ways, so the two conversions have to undo each other. Screen y
    // grows upwards: y 0 is the bottom edge, world y -540.
    for (const Case& c : kPixel) {
        EXPECT_EQ(cam->ScreenToWorldPoint(c.screen), c.world) << c.screen.x << "," << c.screen.y;
        EXPECT_EQ(cam->WorldToScreenPoint(c.world), c.screen);
    }
    cam->transform()->set_position(Vector3(100, 50, -10));
    // The z of a screen point is its distance in front of the camera: -10 + 10 gives world z 0.
    // The points below use 0 and so stay at the camera's own z of -10.
    EXPECT_EQ(cam->ScreenToWorldPoint(Vector3(960, 540, 10)), Vector3(100, 50, 0));
    // Stretched, the native 960 x 540 spans the screen: half a world unit per pixel.
    cam->set_scalingMode(eng::SpriteCamera::ScalingMode::StretchToNative);
    // 960 / 1920 is 0.5 units a pixel, so the corner, 960 x 540 pixels from the centre, is 480 x
    // 270 units away.
    EXPECT_EQ(cam->ScreenToWorldPoint(Vector3(1920, 1080, 0)), Vector3(100 + 480, 50 + 270, -10));
    cam->set_scalingMode(eng::SpriteCamera::ScalingMode::PixelPerfect);
    eng::Screen::SetSize(1280, 720);  // the window shrinks: the target follows
    EXPECT_EQ(cam->targetResolution(), Vector2(1280, 720));
    EXPECT_EQ(cam->ScreenToWorldPoint(Vector3(1280, 720, 0)), Vector3(100 + 640, 50 + 360, -10));
    cam->set_targetResolution(Vector2(640, 360));  // drawn at half size, then scaled up
    // A target set by hand decides the visible area, whatever the window size: 640 x 360 units are
    // in view, so the window's corner is 320 x 180 from the centre.
    EXPECT_EQ(cam->ScreenToWorldPoint(Vector3(1280, 720, 0)), Vector3(100 + 320, 50 + 180, -10));
    EXPECT_EQ(cam->resolutionScale(), Vector2(640.0f / 960.0f, 360.0f / 540.0f));
}

}  // namespace
