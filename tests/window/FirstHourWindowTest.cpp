// A new player's first hour played in a real window of 1280 x 720, in Japanese and in English: the
// same steps as the headless run, but every tap, drag, typed text and key is an SDL event pushed
// into the window's queue at the window pixel where the control is drawn, so the desktop front end's
// own translation is what the game hears, and every frame is drawn by the GL renderer. Each relaunch
// opens a new window over the new engine. A few screens are pictured on the way (and checked).
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "game/language/LanguageManager.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/FirstHourSteps.h"
#include "tests/window/ScreenCheck.h"
#include "tests/window/WindowFixture.h"

namespace tarn {
namespace {

// Presses as a mouse and a keyboard give them to the window: queued as SDL events at once, so the
// platform's pump of the next frame reads them; a key's release follows a frame after its press.
// The mouse is one pointer, so the touch ids of the callers are not told apart.
class HourWindowMouse final : public test::TouchFeed {
  public:
    explicit HourWindowMouse(eng::Engine& engine) {
        // Installed after the window's own pump, so what is queued here is read a frame later.
        engine.AddHook(eng::Engine::Phase::Input, [this] {
            auto later = std::move(m_NextFrame);
            m_NextFrame.clear();
            for (SDL_Event& e : later) Push(e);
        });
    }

    void Down(int, float x, float y) override {
        MoveTo(x, y, 0);
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = SDL_GetWindowID(Window());
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        e.button.clicks = 1;
        e.button.x = m_X;
        e.button.y = m_Y;
        Push(e);
    }
    void Move(int, float x, float y) override { MoveTo(x, y, SDL_BUTTON_LMASK); }
    void Up(int) override {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(Window());
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = m_X;
        e.button.y = m_Y;
        Push(e);
    }
    // In pieces of what one text event holds, never splitting a character.
    void Type(const std::string& text) override {
        constexpr size_t room = sizeof(SDL_TextInputEvent::text) - 1;
        size_t at = 0;
        while (at < text.size()) {
            size_t n = std::min(room, text.size() - at);
            while (n > 0 && at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80)
                --n;
            SDL_Event e{};
            e.type = SDL_TEXTINPUT;
            e.text.windowID = SDL_GetWindowID(Window());
            std::memcpy(e.text.text, text.data() + at, n);
            Push(e);
            at += n;
        }
    }
    void Key(eng::KeyCode key) override {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(Window());
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = SdlKeyOf(key);
        e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
        Push(e);
        e.type = SDL_KEYUP;
        e.key.state = SDL_RELEASED;
        m_NextFrame.push_back(e);
    }

  private:
    static SDL_Window* Window() { return SDL_GL_GetCurrentWindow(); }
    // The keys the hour uses.
    static SDL_Keycode SdlKeyOf(eng::KeyCode key) {
        switch (key) {
            case eng::KeyCode::Return:
                return SDLK_RETURN;
            case eng::KeyCode::Escape:
                return SDLK_ESCAPE;
            case eng::KeyCode::Backspace:
                return SDLK_BACKSPACE;
            default:
                ADD_FAILURE() << "no SDL key for key " << int(key);
                return SDLK_UNKNOWN;
        }
    }
    static void Push(SDL_Event& e) { EXPECT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // A screen point (from the lower left, in the engine's pixels) as the window's point from the top
    // left: the inverse of the platform's own mapping.
    void MoveTo(float x, float y, uint32_t buttons) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(Window(), &ww, &wh);
        const int wx = int(std::lround(x * float(ww) / float(eng::Screen::width())));
        const int wy =
            int(std::lround((float(eng::Screen::height()) - y) * float(wh) / float(eng::Screen::height())));
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(Window());
        e.motion.which = 0;
        e.motion.state = buttons;
        e.motion.x = wx;
        e.motion.y = wy;
        e.motion.xrel = wx - m_X;
        e.motion.yrel = wy - m_Y;
        m_X = wx;
        m_Y = wy;
        Push(e);
    }

    int m_X = 0, m_Y = 0;
    std::vector<SDL_Event> m_NextFrame;
};

// The mouse's presses, drags, text and keys as the game hears them through the window.
class HourWindowMouseTest : public test::WindowFixture {};

TEST_F(HourWindowMouseTest, PressesArriveAsTouchZeroWhereTheyWereAimed) {
    HourWindowMouse mouse(*eng::Engine::Current());
    // Screen points from the lower left of the 320 x 240 window: a corner, the middle, the top edge.
    const struct {
        eng::Vector2 down, to;
    } cases[] = {{{10, 200}, {30, 180}}, {{160, 120}, {100, 120}}, {{319, 1}, {0, 239}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.down.x << ", " << c.down.y);
        mouse.Down(5, c.down.x, c.down.y);
        Step();
        ASSERT_EQ(eng::Input::touchCount(), 1);
        EXPECT_EQ(eng::Input::GetTouch(0).fingerId, 0);
        EXPECT_EQ(eng::Input::GetTouch(0).phase, eng::TouchPhase::Began);
        EXPECT_EQ(eng::Input::GetTouch(0).position, c.down);
        mouse.Move(5, c.to.x, c.to.y);
        Step();
        EXPECT_EQ(eng::Input::GetTouch(0).phase, eng::TouchPhase::Moved);
        EXPECT_EQ(eng::Input::GetTouch(0).position, c.to);
        mouse.Up(5);
        Step();
        EXPECT_EQ(eng::Input::GetTouch(0).phase, eng::TouchPhase::Ended);
        Step();
        EXPECT_EQ(eng::Input::touchCount(), 0);
    }
}

TEST_F(HourWindowMouseTest, TextComesWholeAndAKeyIsReleasedAFrameLater) {
    HourWindowMouse mouse(*eng::Engine::Current());
    // Longer than one text event holds, with a character of three bytes across its end.
    const std::string text = std::string(30, 'a') + "釣り人Minnow57";
    mouse.Type(text);
    Step();
    EXPECT_EQ(eng::Input::inputString(), text);
    mouse.Key(eng::KeyCode::Return);
    Step();
    EXPECT_TRUE(eng::Input::GetKeyDown(eng::KeyCode::Return));
    EXPECT_FALSE(eng::Input::GetKeyUp(eng::KeyCode::Return));
    Step();
    EXPECT_TRUE(eng::Input::GetKeyUp(eng::KeyCode::Return));
    EXPECT_FALSE(eng::Input::GetKey(eng::KeyCode::Return));
}

class FirstHourWindow : public FirstHourScenario {
  protected:
    static constexpr int kHourWidth = 1280, kHourHeight = 720;

    void SetUp() override {
        FirstHourScenario::SetUp();
        if (!m_Window) GTEST_SKIP() << test::kNoWindow;
    }
    void TearDown() override {
        // The window and its renderer go while their engine still runs.
        m_Watch.reset();
        m_Window.reset();
        FirstHourScenario::TearDown();
    }
    void Configure(eng::EngineConfig& config) override {
        FirstHourScenario::Configure(config);
        config.headless = false;
        config.width = kHourWidth;
        config.height = kHourHeight;
    }
    // A window for each engine, whose event queue every press goes through.
    std::unique_ptr<test::TouchFeed> MakeFeed() override {
        m_Window = std::make_unique<eng::sdl::SdlPlatform>();
        if (!test::OpenHidden(*m_Window, kHourWidth, kHourHeight)) {
            m_Window.reset();
            return FirstHourScenario::MakeFeed();
        }
        m_Watch = std::make_unique<test::ScreenWatch>();
        return std::make_unique<HourWindowMouse>(engine());
    }
    // The first time each of these controls is pressed, the screen it is on is pictured.
    void Pressing(eng::GameObject* go) override {
        static const std::set<std::string> pictured = {"SetupOKButton", "NameOKButton",   "CourseIcon0",
                                                       "BuyButton",     "StrengthButton", "IssueButton",
                                                       "CheckButton"};
        if (!pictured.count(go->name()) || !m_Pictured.insert(go->name()).second) return;
        test::Picture("hour_" + go->name() + (Japanese() ? "_jp" : "_en") + ".png");
    }

  private:
    std::unique_ptr<eng::sdl::SdlPlatform> m_Window;
    std::unique_ptr<test::ScreenWatch> m_Watch;
    std::set<std::string> m_Pictured;
};

TEST_P(FirstHourWindow, ANewPlayersFirstHourByMouseKeepsEveryRecordAcrossRelaunches) {
    WholeHour();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FirstHourWindow,
                         ::testing::Values(SystemLanguage::Japanese, SystemLanguage::English),
                         HourLanguageName);

}  // namespace
}  // namespace tarn
