// The frame is drawn straight into the window and read back from where it is: from the back buffer
// until it is shown, afterwards from the copy kept before the swap (when the window keeps one). Both
// must be the very picture shown, debug GUI included, and the frame is cleared once whatever the
// cameras cover.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Coroutine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/GlRenderer.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/GUI.h"
#include "tests/window/WindowFixture.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vector3;
using tarn::test::Near;

// Reads the frame at the end of its frame, after the GUI pass and before it is shown, as the share
// picture is taken.
class EndOfFrameReader : public eng::Behaviour {
  public:
    std::optional<eng::Image> picture;
    void OnGUI() override { eng::ui::GUI::Box(eng::Rect(250, 10, 60, 30), ""); }
    void Read() { StartCoroutine(ReadAtEnd()); }

  private:
    eng::Coroutine ReadAtEnd() {
        co_await eng::WaitForEndOfFrame{};
        picture = eng::RenderSystem::ReadScreen();
    }
};

eng::Camera* MakeCamera(const char* name, float depth, eng::Rect rect, eng::CameraClearFlags flags,
                        Color bg) {
    auto* c = GameObject::Create(name)->AddComponent<eng::Camera>();
    c->set_depth(depth);
    c->set_rect(rect);
    c->set_clearFlags(flags);
    c->set_backgroundColor(bg);
    return c;
}

void BuildLitCube() {
    MakeCamera("Main Camera", 0, eng::Rect(0, 0, 1, 1), eng::CameraClearFlags::SolidColor,
               Color(0.1f, 0.1f, 0.3f, 1));
    auto* light = GameObject::Create("Sun")->AddComponent<eng::Light>();
    light->set_type(eng::LightType::Directional);
    light->transform()->set_rotation(eng::Quaternion::identity());
    eng::RenderSettings::set_fog(false);
    GameObject* cube = eng::CreatePrimitive(eng::PrimitiveType::Cube);
    cube->transform()->set_position(Vector3(0, 0, 5));
    cube->GetComponent<eng::MeshRenderer>()->material()->set_color(Color(1, 0, 0, 1));
}

eng::Color32 PixelAt(const eng::Image& image, int x, int y) {
    const size_t i = (size_t(y) * size_t(image.width) + size_t(x)) * 3;
    return {image.rgb[i], image.rgb[i + 1], image.rgb[i + 2], 255};
}

// The lit cube drawn with the reader beside it, and the picture the reader took at the end of the
// second frame.
template <typename StepOnce>
std::optional<eng::Image> CubeAtEndOfFrame(StepOnce step) {
    BuildLitCube();
    auto* reader = GameObject::Create("Reader")->AddComponent<EndOfFrameReader>();
    step();
    reader->Read();
    step();
    return reader->picture;
}

class ShownFrame : public tarn::test::WindowFixture {};

TEST_F(ShownFrame, TheCopyReadAfterShowingIsThePictureBeforeIt) {
    const std::optional<eng::Image> picture = CubeAtEndOfFrame([this] { Step(); });
    ASSERT_TRUE(picture && picture->valid());
    const eng::Image after = eng::RenderSystem::ReadScreen();
    ASSERT_EQ(after.width, kWidth);
    ASSERT_EQ(after.height, kHeight);
    EXPECT_EQ(after.rgb, picture->rgb) << "the kept copy differs from the frame that was shown";
    // The cube in the middle, lit head-on (255, 0, 0); the background (26, 26, 77) in a corner.
    EXPECT_TRUE(Near(At(after, 160, 120), 255, 0, 0));
    EXPECT_TRUE(Near(At(after, 5, 5), 26, 26, 77));
    // The GUI box (250..310 from the left, 10..40 from the top) is in both.
    const eng::Color32 box = At(after, 280, kHeight - 25);
    EXPECT_FALSE(Near(box, 26, 26, 77, 6)) << "the debug GUI is missing from the picture";
}

class LateBox : public eng::Behaviour {
  public:
    void OnGUI() override { eng::ui::GUI::Box(eng::Rect(250, 10, 60, 30), ""); }
};

// Frames without any overlay paint none (the font is not even baked); the first overlay, frames
// later, is drawn all the same.
TEST_F(ShownFrame, AnOverlayThatComesLaterIsDrawn) {
    BuildLitCube();
    Step(3);
    const eng::Color32 before = At(eng::RenderSystem::ReadScreen(), 280, kHeight - 25);
    EXPECT_TRUE(Near(before, 26, 26, 77));
    GameObject::Create("Overlay")->AddComponent<LateBox>();
    Step();
    const eng::Color32 after = At(eng::RenderSystem::ReadScreen(), 280, kHeight - 25);
    EXPECT_FALSE(Near(after, 26, 26, 77, 6)) << "the late overlay is missing";
}

// Cameras that leave part of the frame uncleared: that part is black, every frame.
TEST_F(ShownFrame, WhatNoCameraClearsIsBlack) {
    struct Case {
        const char* what;
        eng::Rect rect;
        eng::CameraClearFlags flags;
        int x, y;  // a pixel outside the camera, or under a depth-only clear
    };
    const Case kCases[] = {
        {"a camera on the left half", eng::Rect(0, 0, 0.5f, 1), eng::CameraClearFlags::SolidColor, 280, 120},
        {"a full camera clearing depth only", eng::Rect(0, 0, 1, 1), eng::CameraClearFlags::Depth, 160, 120},
    };
    for (const Case& c : kCases) {
        eng::Camera* cam = MakeCamera("Cam", 0, c.rect, c.flags, Color(1, 1, 0, 1));
        for (int frame = 0; frame < 2; ++frame) {
            Step();
            const eng::Image image = eng::RenderSystem::ReadScreen();
            EXPECT_TRUE(Near(At(image, c.x, c.y), 0, 0, 0)) << c.what << ", frame " << frame;
            if (c.flags == eng::CameraClearFlags::SolidColor) {
                EXPECT_TRUE(Near(At(image, 40, 120), 255, 255, 0)) << c.what << ", frame " << frame;
            }
        }
        eng::Destroy(cam->gameObject());
    }
    // No camera at all: black.
    Step();
    EXPECT_TRUE(Near(At(eng::RenderSystem::ReadScreen(), 160, 120), 0, 0, 0));
}

// A window that keeps no copy: the share picture (read before the swap) is still right, while a read
// after the swap has nothing to read and says so instead of handing over a stale or torn picture.
class ShownFrameNotKept : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::EngineConfig config;
        config.headless = false;
        config.width = 320;
        config.height = 240;
        config.dataFolder = m_Data.Path();
        m_Engine = std::make_unique<eng::Engine>(config);
        m_Window = std::make_unique<eng::sdl::SdlPlatform>();
        eng::sdl::SdlPlatform::Options options;
        options.width = 320;
        options.height = 240;
        options.audio = false;
        options.visible = false;
        if (!m_Window->Open(options)) GTEST_SKIP() << tarn::test::kNoWindow;
    }
    void TearDown() override {
        m_Window.reset();
        m_Engine.reset();
    }
    void Step() { m_Engine->Step(1.0f / 30.0f); }

  private:
    tarn::test::TempDir m_Data;
    std::unique_ptr<eng::Engine> m_Engine;
    std::unique_ptr<eng::sdl::SdlPlatform> m_Window;
};

TEST_F(ShownFrameNotKept, TheEndOfFrameReadWorksAndALateReadSaysWhy) {
    const std::optional<eng::Image> picture = CubeAtEndOfFrame([this] { Step(); });
    ASSERT_TRUE(picture && picture->valid());
    EXPECT_TRUE(Near(PixelAt(*picture, 160, 120), 255, 0, 0));
    eng::LogCapture log;
    const eng::Image late = eng::RenderSystem::ReadScreen();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "without a copy kept"));
    EXPECT_TRUE(Near(PixelAt(late, 160, 120), 0, 0, 0));
}

}  // namespace
