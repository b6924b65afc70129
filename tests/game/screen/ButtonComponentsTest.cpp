/*
 * Drives the button components through simulated touches and checks what reaches the player or a
 * receiver: cues on the sound channels, the camera a button is seen by, and calls made by name. A
 * test builds its objects, feeds touch events, and steps frames, because an event shows no effect
 * until the next Step. Receiver counts the calls that ButtonDown makes, so the running count shows
 * which frames sent one. Table-driven tests destroy their objects after each case, since the next
 * case puts a new box at the same place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screen/ButtonDown.h"
#include "game/screen/ButtonFix.h"
#include "game/screen/ButtonSoundEvent.h"
#include "game/sound/SoundManager.h"
#include "tests/support/ControlsFixture.h"

namespace {

using eng::GameObject;
using eng::Vector3;

// Counts how often it is called. TARN_METHODS registers OnHold under its name, which is what lets
// a component reach it through the plain string in sendMessage.
class Receiver : public eng::Behaviour {
  public:
    int holds = 0;
    void OnHold() { ++holds; }
    TARN_METHODS(Receiver, OnHold);
};

// The 2D camera at the origin on a 1280 x 720 screen: world x, y = screen x − 640, y − 360.
// Interface boxes are 112 x 112 at world (100, 0): screen x 684..796, y 304..416.
class ButtonComponentsTest : public tarn::test::ControlsFixture {
  protected:
    // withButton is false for the ButtonDown tests, which need a collider to touch but no
    // SpriteButton on it.
    GameObject* MakeBox(const char* name, bool withButton) {
        auto* go = GameObject::Create(name);
        go->transform()->set_position(Vector3(100, 0, 0));
        go->AddComponent<eng::Sprite>("Common", "button_action_fast");
        go->AddComponent<eng::BoxCollider>()->set_size(Vector3(112, 112, 1));
        if (withButton) go->AddComponent<eng::SpriteButton>();
        return go;
    }
    // The effect cues playing now, channel by channel.
    std::vector<std::string> PlayingCues() const {
        // The channels are read in index order, so two cues at once would be listed by channel and
        // not by the time they started.
        std::vector<std::string> cues;
        tarn::SoundManager* sound = tarn::SoundManager::Instance();
        for (int i = 0; i < tarn::SoundManager::MaxSENum; ++i) {
            eng::AudioSource* s = sound->SESource(i);
            // A channel may have no source, be silent or hold no clip; such channels add nothing,
            // so silence gives an empty list.
            if (s && s->isPlaying() && s->clip()) cues.push_back(s->clip()->name());
        }
        return cues;
    }
    // Runs one whole touch with finger 0 and records the cues one frame after the press and one
    // frame after the release. A press cue still sounding at the release would turn up in
    // releaseCues as well, so heldFrames must outlast it.
    void Tap(float x, float y, int heldFrames) {
        feed->Down(0, x, y);
        Step();
        pressCues = PlayingCues();
        Step(heldFrames);  // long enough for the press cue to play out
        feed->Up(0);
        Step();
        releaseCues = PlayingCues();
    }
    std::vector<std::string> pressCues, releaseCues;
};

using Cues = std::vector<std::string>;

TEST_F(ButtonComponentsTest, ButtonSoundEventPlaysItsCuesOnPressAndRelease) {
    // Cue names are given bare and expected back with the folder in front: "seButton" is heard as
    // the clip "SE/seButton".
    struct Case {
        const char* down;
        const char* up;
        bool parentOnAnotherObject;
        Cues onPress, onRelease;
    };
    const Case kCases[] = {
        {"seButton", "seCancel", false, {"SE/seButton"}, {"SE/seCancel"}},
        {"", "seCancel", false, {}, {"SE/seCancel"}},
        {"Decide", "", true, {"SE/Decide"}, {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "'" << c.down << "' '" << c.up << "'");
        GameObject* box = MakeBox("OkButton", true);
        // With the component on the box itself, parent stays unset and the button beside it has to
        // be found. On a separate object there is no button to find, so parent must name one.
        GameObject* holder = c.parentOnAnotherObject ? GameObject::Create("Sounds") : box;
        auto* sounds = holder->AddComponent<tarn::ButtonSoundEvent>();
        if (c.parentOnAnotherObject) sounds->parent = box->GetComponent<eng::SpriteButton>();
        sounds->buttonDownSoundName = c.down;
        sounds->buttonUpSoundName = c.up;
        // Screen (740, 360) is world (100, 0), the centre of the box.
        Tap(740, 360, 15);
        EXPECT_EQ(pressCues, c.onPress);
        EXPECT_EQ(releaseCues, c.onRelease);
        eng::DestroyImmediate(box);
        if (holder != box) eng::DestroyImmediate(holder);
        // Lets the release cue end; otherwise the next case would read it among its press cues.
        Step(15);
    }
}

TEST_F(ButtonComponentsTest, ButtonSoundEventWithoutAnyButtonRemovesItself) {
    GameObject* go = GameObject::Create("NoButton");
    auto* sounds = go->AddComponent<tarn::ButtonSoundEvent>();
    sounds->buttonDownSoundName = "seButton";
    // One frame is enough for the component to find no button and go.
    Step();
    EXPECT_EQ(go->GetComponent<tarn::ButtonSoundEvent>(), nullptr);
    EXPECT_TRUE(eng::IsAlive(go)) << "only the component goes";
}

TEST_F(ButtonComponentsTest, ButtonFixKeepsTheViewCameraOnTheInterfaceCamera) {
    // A second camera, so that a button still pointing at it can be told from one put back on
    // guiCamera.
    auto* screenCamera = GameObject::Create("ScreenCamera")->AddComponent<eng::SpriteCamera>();
    GameObject* box = MakeBox("OkButton", true);
    auto* button = box->GetComponent<eng::SpriteButton>();
    box->AddComponent<tarn::ButtonFix>();
    Step();
    // If the manager did not know the fixture's camera, the comparisons below would prove nothing,
    // so the test stops here.
    ASSERT_EQ(manager->GUICamera(), guiCamera->gameObject());
    EXPECT_EQ(button->viewCamera(), guiCamera) << "an unset camera is set";
    button->set_viewCamera(screenCamera);  // a screen brings its own
    Step();
    EXPECT_EQ(button->viewCamera(), guiCamera) << "and forced back every frame";
}

// Frame by frame: press on the box, hold, drag off it still held, lift, and after.
TEST_F(ButtonComponentsTest, ButtonDownCallsEveryFrameOfAPressThatBeganOnItsCollider) {
    struct Case {
        const char* what;
        float downX;  // where the touch begins
        bool target;  // targetObj set
        const char* message;
        std::vector<int> holdsPerFrame;  // running count after each frame
    };
    // In the first row the count rises on the press, on the two held frames and on the frame spent
    // off the box, giving 1, 2, 3, 4; the lift adds nothing. In the second the touch begins at x
    // 500, left of the box's edge at 684, and sliding onto it later never starts a press.
    const Case kCases[] = {
        {"press on the box", 740, true, "OnHold", {1, 2, 3, 4, 4, 4}},
        {"press beside it, dragged on", 500, true, "OnHold", {0, 0, 0, 0, 0, 0}},
        {"no target", 740, false, "OnHold", {0, 0, 0, 0, 0, 0}},
        {"no method name", 740, true, "", {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        GameObject* box = MakeBox("HoldArea", false);
        auto* receiver = GameObject::Create("Screen")->AddComponent<Receiver>();
        auto* down = box->AddComponent<tarn::ButtonDown>();
        if (c.target) down->targetObj = receiver->gameObject();
        down->sendMessage = c.message;
        std::vector<int> seen;
        feed->Down(0, c.downX, 360);
        Step();
        seen.push_back(receiver->holds);
        // For touches that began at x 740 this is no movement, so the same steps serve every row.
        feed->Move(0, 740, 360);  // onto the box
        Step();
        seen.push_back(receiver->holds);
        Step();
        seen.push_back(receiver->holds);
        // Outside the box in both x and y. The count still goes up in the first row, because a
        // press belongs to where it began and not to where the finger is now.
        feed->Move(0, 200, 100);  // off it, still held
        Step();
        seen.push_back(receiver->holds);
        feed->Up(0);
        Step();
        seen.push_back(receiver->holds);
        Step();
        seen.push_back(receiver->holds);
        EXPECT_EQ(seen, c.holdsPerFrame);
        EXPECT_FALSE(down->isPressed());
        eng::DestroyImmediate(box);
        eng::DestroyImmediate(receiver->gameObject());
    }
}

// A world object: the camera at the origin looks along +z at a 2 m box 10 m away.
TEST_F(ButtonComponentsTest, ButtonDownOnAWorldObjectNeedsTheNearestColliderOnTheRay) {
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->AddComponent<eng::Camera>();
    struct Case {
        bool occluderInFront;
        float downX;
        int holds;
    };
    // Pixel (640, 360) is the screen's centre, so its ray runs straight along z and meets the
    // lever's front face at z = 9. The rock's front face at z = 4 is met first and takes the
    // touch. The ray through x = 1200 passes to the right of the lever.
    const Case kCases[] = {{false, 640, 1}, {true, 640, 0}, {false, 1200, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.occluderInFront << " " << c.downX);
        auto* target = GameObject::Create("Lever");
        target->transform()->set_position(Vector3(0, 0, 10));
        target->AddComponent<eng::BoxCollider>()->set_size(Vector3(2, 2, 2));
        GameObject* occluder = nullptr;
        if (c.occluderInFront) {
            occluder = GameObject::Create("Rock");
            occluder->transform()->set_position(Vector3(0, 0, 5));
            occluder->AddComponent<eng::BoxCollider>()->set_size(Vector3(2, 2, 2));
        }
        auto* receiver = GameObject::Create("Screen")->AddComponent<Receiver>();
        auto* down = target->AddComponent<tarn::ButtonDown>();
        down->targetObj = receiver->gameObject();
        down->sendMessage = "OnHold";
        feed->Down(0, c.downX, 360);
        Step();
        EXPECT_EQ(receiver->holds, c.holds);
        // Finger 0 has to be lifted before the next case can press it anew.
        feed->Up(0);
        Step();
        eng::DestroyImmediate(target);
        if (occluder) eng::DestroyImmediate(occluder);
        eng::DestroyImmediate(receiver->gameObject());
    }
}

TEST_F(ButtonComponentsTest, ButtonDownIgnoresATouchThatBeganOnTheCanvas) {
    // A 300 x 200 panel in the middle of the screen (x 490..790) lies over the box.
    auto* canvas = GameObject::Create("Canvas")->AddComponent<eng::ui::Canvas>();
    auto* panel = GameObject::Create("Panel", canvas->transform());
    eng::ui::RectTransform::Of(panel)->set_sizeDelta(eng::Vector2(300, 200));
    panel->AddComponent<eng::ui::Image>();
    GameObject* box = MakeBox("HoldArea", false);
    auto* receiver = GameObject::Create("Screen")->AddComponent<Receiver>();
    auto* down = box->AddComponent<tarn::ButtonDown>();
    down->targetObj = receiver->gameObject();
    down->sendMessage = "OnHold";
    feed->Down(0, 740, 360);
    // Three held frames, so a touch leaking through the panel at a later frame would be counted
    // too.
    Step(3);
    EXPECT_EQ(receiver->holds, 0);
    feed->Up(0);
    Step();
    // The panel ends at x 790 and the box at 796, so 793 touches the box alone. The call that
    // follows shows that the box does respond, and that the zero above came from the panel.
    feed->Down(1, 793, 360);  // on the box, right of the panel
    Step();
    EXPECT_EQ(receiver->holds, 1);
}

TEST_F(ButtonComponentsTest, ButtonDownWithAMethodTheTargetLacksLogsAnError) {
    GameObject* box = MakeBox("HoldArea", false);
    auto* down = box->AddComponent<tarn::ButtonDown>();
    down->targetObj = GameObject::Create("Empty");
    down->sendMessage = "NoSuchMethod";
    // The capture must exist before the frame that makes the call, or the error would be missed.
    eng::LogCapture log;
    feed->Down(0, 740, 360);
    Step();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "NoSuchMethod"));
}

}  // namespace
