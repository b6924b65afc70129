// An engine with a real (hidden) window of 320 x 240 drawing through OpenGL, for tests that read the
// drawn frame back. Without a display the test is skipped with the reason.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Image.h"
#include "game/scenes/GameLinks.h"
#include "tests/support/TempDir.h"
#include "tests/window/ScreenCheck.h"

namespace eng::ui {
class Canvas;
}

namespace tarn::test {

constexpr const char* kNoWindow = "no window could be opened here (no X display?)";

// Opens `window` hidden and silent at that size; false where no window can be opened.
inline bool OpenHidden(eng::sdl::SdlPlatform& window, int width, int height) {
    eng::sdl::SdlPlatform::Options options;
    options.width = width;
    options.height = height;
    options.audio = false;
    options.visible = false;
    options.keepShownFrame = true;  // the tests read the frame after it was shown
    return window.Open(options);
}

class WindowFixture : public ::testing::Test {
  protected:
    static constexpr int kWidth = 320, kHeight = 240;

    WindowFixture() = default;
    // A window of another size, for pictures laid out for a phone's screen.
    WindowFixture(int width, int height) : m_Width(width), m_Height(height) {}

    void SetUp() override {
        eng::EngineConfig config;
        config.headless = false;
        config.width = m_Width;
        config.height = m_Height;
        config.dataFolder = m_Data.Path();
        m_Engine = std::make_unique<eng::Engine>(config);
        // As the game does at start-up: a manager made by hand gets its tables and hooks.
        InstallGameLinks();
        m_Window = std::make_unique<eng::sdl::SdlPlatform>();
        if (!OpenHidden(*m_Window, m_Width, m_Height)) GTEST_SKIP() << kNoWindow;
        m_Watch = std::make_unique<ScreenWatch>();
    }
    void TearDown() override {
        m_Watch.reset();
        m_Window.reset();
        m_Engine.reset();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_Engine->Step(1.0f / 30.0f);
    }
    eng::sdl::SdlPlatform& window() { return *m_Window; }
    // A camera clearing to black and a screen canvas of scale 1 over it, whose (0, 0) is the
    // screen's middle: the stage of the tests of the flat layers.
    static eng::ui::Canvas* BlackScreenCanvas();
    // Two frames to settle, the picture, and one frame after it, as the screen tests take theirs.
    void Shot(const std::string& file);

    // A pixel of a picture from the lower-left corner.
    static eng::Color32 At(const eng::Image& image, int x, int y) {
        const size_t i = (size_t(y) * size_t(image.width) + size_t(x)) * 3;
        return {image.rgb[i], image.rgb[i + 1], image.rgb[i + 2], 255};
    }

  private:
    int m_Width = kWidth, m_Height = kHeight;
    TempDir m_Data;
    std::unique_ptr<eng::Engine> m_Engine;
    std::unique_ptr<eng::sdl::SdlPlatform> m_Window;
    std::unique_ptr<ScreenWatch> m_Watch;
};

// The window of a headless outing fixture (the engine keeps the scenarios' settings, so the outing
// plays as it does there; only the drawing goes to a real window), with the screen check on.
// Software GL draws a large frame slowly: a test that plays a long outing parks the window's
// renderer for a null one between its pictures, and brings it back a few frames before each.
class OutingWindow {
  public:
    // False where no window can be opened.
    bool Open(int width, int height);
    // Draws to the window when `on`, to nothing otherwise.
    void Draw(bool on);
    // The window's renderer back first, for it goes with its context.
    void Close();

  private:
    std::unique_ptr<eng::sdl::SdlPlatform> m_Window;
    std::unique_ptr<ScreenWatch> m_Watch;
    std::unique_ptr<eng::IRenderer> m_Parked;
};

// Where the view tests' pictures go: beside the test binary, or into the folder $TARN_PICTURES names.
std::string PicturePath(const std::string& file);
// The frame last drawn, written as `file` (see PicturePath) and returned; a frame that cannot be read
// is a failure and writes nothing. While a ScreenWatch is alive the screen is checked too, and each
// fault it finds fails the test (as known faults are let through, see ScreenCheck).
eng::Image Picture(const std::string& file);
// A picture whose pixel at (x, y) from the lower left is not black: the screen drew something there.
void PictureLit(const std::string& file, int x, int y);

// Channels within tol of the expected bytes.
::testing::AssertionResult Near(eng::Color32 got, int r, int g, int b, int tol = 3);

}  // namespace tarn::test
