/*
 * Opens and closes a hidden window, swaps its renderer for a null one and back, and turns drawn
 * frames into checked pictures. Picture is the centre: it reads the screen, saves it, then asks
 * the live ScreenWatch for faults, and PictureLit and Shot build on it. For OutingWindow, Open
 * comes first, since Draw(false) parks nothing without an open window.
 */
#include "tests/window/WindowFixture.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"

namespace tarn::test {

bool OutingWindow::Open(int width, int height) {
    m_Window = std::make_unique<eng::sdl::SdlPlatform>();
    if (!OpenHidden(*m_Window, width, height)) return false;
    m_Watch = std::make_unique<ScreenWatch>();
    return true;
}

void OutingWindow::Draw(bool on) {
    // m_Parked is also the state: it is filled while the null renderer is in, so a second call
    // with the same value changes nothing.
    if (on && m_Parked) {
        eng::RenderSystem::SetRenderer(std::move(m_Parked));
    } else if (!on && !m_Parked && m_Window && m_Window->isOpen()) {
        m_Parked = eng::RenderSystem::SetRenderer(std::make_unique<eng::NullRenderer>());
    }
}

void OutingWindow::Close() {
    Draw(true);
    m_Watch.reset();
    m_Window.reset();
}

std::string PicturePath(const std::string& file) {
    const char* folder = std::getenv("TARN_PICTURES");
    if (!folder || !*folder) return std::string(TARN_TEST_BINARY_DIR) + "/" + file;
    // With an error code a failed create does not throw, and the path is returned all the same.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return std::string(folder) + "/" + file;
}

eng::Image Picture(const std::string& file) {
    eng::Image frame = eng::RenderSystem::ReadScreen();
    EXPECT_TRUE(frame.valid()) << file;
    if (!frame.valid()) return frame;
    eng::RenderSystem::CaptureScreenshot(PicturePath(file));
    // Faults are non-fatal failures, so the caller still gets the frame for its own pixel checks.
    if (ScreenWatch* watch = ScreenWatch::Current())
        for (const std::string& fault : watch->Check()) ADD_FAILURE() << file << ": " << fault;
    return frame;
}

void PictureLit(const std::string& file, int x, int y) {
    const eng::Image frame = Picture(file);
    if (!frame.valid()) return;
    // Three bytes a pixel: in a frame 320 wide, (10, 2) starts at (2 * 320 + 10) * 3 = 1950. The
    // point must lie inside the frame.
    const size_t i = (size_t(y) * size_t(frame.width) + size_t(x)) * 3;
    EXPECT_GT(int(frame.rgb[i]) + frame.rgb[i + 1] + frame.rgb[i + 2], 0) << file;
}

eng::ui::Canvas* WindowFixture::BlackScreenCanvas() {
    auto* camera = eng::GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
    camera->set_clearFlags(eng::CameraClearFlags::SolidColor);
    camera->set_backgroundColor(eng::Color(0, 0, 0, 1));
    return eng::GameObject::Create("Canvas")->AddComponent<eng::ui::Canvas>();
}

void WindowFixture::Shot(const std::string& file) {
    Step(2);
    Picture(file);
    Step();
}

::testing::AssertionResult Near(eng::Color32 got, int r, int g, int b, int tol) {
    // The difference is taken as int, so 3 - 10 gives -7 and does not wrap; a difference of
    // exactly tol passes.
    if (std::abs(got.r - r) <= tol && std::abs(got.g - g) <= tol && std::abs(got.b - b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << "), expected (" << r
           << ", " << g << ", " << b << ") within " << tol;
}

}  // namespace tarn::test
