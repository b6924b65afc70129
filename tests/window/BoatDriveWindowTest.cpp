// A drive around the course in a window of 960 x 540: the "Game" scene with the stick held forward
// and right by the keys; the boat leaves its start and turns, the boat camera follows it,
// and the sonar and the course map are drawn in their corners. The last frame is written to
// boat_drive.png in the build folder.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Image.h"
#include "game/hud/VirtualPad.h"
#include "game/outing/Boat.h"
#include "game/outing/BoatManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/StickSupport.h"
#include "tests/support/TempDir.h"
#include "tests/window/WindowFixture.h"

namespace {

// A pixel of a picture from the lower-left corner.
eng::Color32 BoatDrivePixel(const eng::Image& image, int x, int y) {
    const size_t i = (size_t(y) * size_t(image.width) + size_t(x)) * 3;
    return {image.rgb[i], image.rgb[i + 1], image.rgb[i + 2], 255};
}

class BoatDriveWindow : public ::testing::Test {
  protected:
    static constexpr int kW = 960, kH = 540;
    void SetUp() override {
        eng::EngineConfig config;
        config.headless = false;
        config.width = kW;
        config.height = kH;
        config.dataFolder = m_Data.Path();
        m_Engine = std::make_unique<eng::Engine>(config);
        m_Window = std::make_unique<eng::sdl::SdlPlatform>();
        if (!tarn::test::OpenHidden(*m_Window, kW, kH)) GTEST_SKIP() << tarn::test::kNoWindow;
    }
    void TearDown() override {
        m_Window.reset();
        m_Engine.reset();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) m_Engine->Step(1.0f / 30.0f);
    }

    tarn::test::TempDir m_Data;
    std::unique_ptr<eng::Engine> m_Engine;
    std::unique_ptr<eng::sdl::SdlPlatform> m_Window;
};

TEST_F(BoatDriveWindow, DriveWithTheSonarAndTheMap) {
    tarn::RegisterGameScenes();
    eng::SceneManager::LoadSceneImmediate("Game");
    Step(40);
    tarn::Boat* boat = tarn::BoatManager::Instance()->getBoat();
    ASSERT_NE(boat, nullptr);
    const eng::Vector3 start = boat->transform()->position();
    ASSERT_NE(tarn::VirtualPad::Instance(), nullptr);
    // The boat turns at one rate whenever the stick leans past its dead band, and runs full ahead
    // whenever it leans forward: up and right together.
    tarn::test::HeldKeys forwardRight{eng::KeyCode::UpArrow, eng::KeyCode::RightArrow};
    Step(195);
    forwardRight.Release();
    const eng::Vector3 end = boat->transform()->position();
    // Full speed (7.2 m a second) comes only after the engine has climbed its curve, about 6 s.
    EXPECT_GT(eng::Vector3::Distance(start, end), 8.0f);
    EXPECT_GT(std::fabs(eng::Mathf::DeltaAngle(0.0f, boat->transform()->eulerAngles().y)), 20.0f);

    const eng::Image frame = tarn::test::Picture("boat_drive.png");
    ASSERT_TRUE(frame.valid());
    // The sonar's face (dark teal) in the upper left and the map's water-and-land square in the
    // upper right. The fish icons move over the face, so the darkest of a few points of it is read.
    eng::Color32 sonar = BoatDrivePixel(frame, 140 - 60, kH - 160);
    for (const auto& [dx, dy] : {std::pair{-20, 0}, std::pair{20, 0}, std::pair{0, -20}, std::pair{0, 20}}) {
        const eng::Color32 c = BoatDrivePixel(frame, 140 - 60 + dx, kH - 160 + dy);
        if (c.r < sonar.r) sonar = c;
    }
    EXPECT_LT(int(sonar.r), 80) << int(sonar.r) << "," << int(sonar.g) << "," << int(sonar.b);
    EXPECT_GT(int(sonar.b), int(sonar.r));
    const eng::Color32 map = BoatDrivePixel(frame, kW - 120 - 50, kH - 140 + 50);
    EXPECT_GT(int(map.g), int(map.r)) << int(map.r) << "," << int(map.g) << "," << int(map.b);
}

}  // namespace
