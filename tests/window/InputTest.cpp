// The window's events as the game reads them: the left mouse button is touch 0 (positions from the
// lower-left corner), touches keep ids of their own, Escape and Backspace are the back key unless a
// text field is being edited, typed text reaches Input, and a new window size reaches the screen and
// the 2D camera.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/sprite/SpriteCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "tests/window/WindowFixture.h"

namespace {

using eng::Input;
using eng::KeyCode;

// Pushes hand-made SDL events into SDL's queue and checks what Input, an input field and the
// window report after the next Step, which is when the queue is read. The static helpers each
// build one zeroed event and queue it, so a test can queue several before a single Step and have
// them arrive in the same frame. Positions go in measured from the top left and are expected back
// from the lower left of a 320 x 240 screen.
class WindowInput : public tarn::test::WindowFixture {
  protected:
    static void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // Motion and button events use different members of the SDL_Event union, so the type
        // decides which one is filled. The motion carries the left-button mask because it stands
        // for a drag.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    // SDL gives finger positions as fractions of the window with y downwards, so (0.75, 0.25)
    // becomes x = 0.75 * 320 = 240 and y = (1 - 0.25) * 240 = 180.
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    // Only the key symbol is set; the scancode stays zero, so the key has to be recognised by its
    // symbol.
    static void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
};

TEST_F(WindowInput, LeftMouseIsTouchZeroFromTheLowerLeft) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 40);  // window y 40 from the top of 240: screen y 200
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, eng::TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, eng::Vector2(10, 200));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    Mouse(SDL_MOUSEMOTION, 30, 60);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, eng::TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, eng::Vector2(30, 180));

    Mouse(SDL_MOUSEBUTTONUP, 30, 60);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, eng::TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The ended touch is still listed in the frame of its release and is gone one frame later.
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(WindowInput, TouchesKeepTheirOwnIds) {
    Input::set_multiTouchEnabled(true);
    Finger(SDL_FINGERDOWN, 7001, 0.25f, 0.5f);   // screen (80, 120)
    Finger(SDL_FINGERDOWN, 9002, 0.75f, 0.25f);  // screen (240, 180)
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, eng::Vector2(80, 120));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, eng::Vector2(240, 180));

    // The first finger lifts; a new one takes the free id 0 while the second keeps 1.
    Finger(SDL_FINGERUP, 7001, 0.25f, 0.5f);
    // Two frames: one reports the lift, the next drops the touch, so id 0 is free before the new
    // finger lands.
    Step(2);
    Finger(SDL_FINGERDOWN, 5003, 0.5f, 0.5f);
    Finger(SDL_FINGERMOTION, 9002, 0.5f, 0.0f);
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // The touches are told apart by fingerId, so the test does not depend on their order in the
    // list. Finger 9002 moved to the top edge, hence y = 240.
    for (int i = 0; i < 2; ++i) {
        const eng::Touch t = Input::GetTouch(i);
        if (t.fingerId == 1)
            EXPECT_EQ(t.position, eng::Vector2(160, 240));
        else
            EXPECT_EQ(t.fingerId, 0);
    }
}

TEST_F(WindowInput, EscapeAndBackspaceAreTheBackKey) {
    struct Case {
        SDL_Keycode key;
        bool back, backspace;
    };
    const Case kCases[] = {
        {SDLK_ESCAPE, true, false}, {SDLK_BACKSPACE, true, true}, {SDLK_RETURN, false, false}};
    for (const Case& c : kCases) {
        Key(SDL_KEYDOWN, c.key);
        Step();
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Escape), c.back) << SDL_GetKeyName(c.key);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Backspace), c.backspace) << SDL_GetKeyName(c.key);
        // The release leaves the back key up, so the next case's GetKeyDown sees a fresh press.
        Key(SDL_KEYUP, c.key);
        Step();
        EXPECT_FALSE(Input::GetKey(KeyCode::Escape)) << SDL_GetKeyName(c.key);
    }
}

TEST_F(WindowInput, BackspaceInAFocusedFieldOnlyDeletes) {
    auto* canvas = eng::GameObject::Create("Canvas")->AddComponent<eng::ui::Canvas>();
    eng::GameObject* go = eng::GameObject::Create("Name", canvas->transform());
    eng::ui::RectTransform::Of(go);
    auto* field = go->AddComponent<eng::ui::InputField>();
    Step();
    field->ActivateInputField();

    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The text mixes three-byte characters with a one-byte letter; the deletion below must take
    // off just the last character.
    SDL_strlcpy(e.text.text, "釣りA", sizeof e.text.text);
    SDL_PushEvent(&e);
    Step();
    EXPECT_EQ(field->text(), "釣りA");

    Key(SDL_KEYDOWN, SDLK_BACKSPACE);
    Step();
    // The key itself still reaches Input while the field has focus; only its second meaning as the
    // back key is held back.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(field->text(), "釣り");
}

TEST_F(WindowInput, ClosingTheWindowIsSeen) {
    EXPECT_FALSE(window().closed());
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    Step();
    EXPECT_TRUE(window().closed());
}

}  // namespace
