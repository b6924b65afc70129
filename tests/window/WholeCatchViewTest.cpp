// The whole catch drawn in a window: the outing and touch script of the headless whole-catch scenario
// (ThunderLake free fishing, seed 7, whole_catch.txt) played in fixed 1/30 s frames, so every run
// shows the same moments. Frames are drawn only around the moments pictured; each picture is written
// beside the test binary to be looked at: the aim with the cast-point view in its corner, the cast,
// the lure worked by the action buttons, the bite and the fight through the underwater fight camera
// with the fight HUD, the jump, the pull-in of the landing and the catch result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "game/fish/Fish.h"
#include "game/hud/LandingGUI.h"
#include "game/scenes/GameScene.h"
#include "tests/support/OutingFixture.h"
#include "tests/window/WindowFixture.h"

namespace tarn {
namespace {

using CameraType = StageCameraManager::CameraType;

// A pixel of a picture from the lower-left corner.
eng::Color32 WholeCatchPixel(const eng::Image& image, int x, int y) {
    const size_t i = (size_t(y) * size_t(image.width) + size_t(x)) * 3;
    return {image.rgb[i], image.rgb[i + 1], image.rgb[i + 2], 255};
}

// How many pixels of a rectangle (clipped to the picture) pass a test.
int WholeCatchCount(const eng::Image& image, int x0, int y0, int x1, int y1,
                    const std::function<bool(eng::Color32)>& pass) {
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, image.height); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, image.width); ++x)
            n += pass(WholeCatchPixel(image, x, y));
    return n;
}

int WholeCatchDiff(eng::Color32 a, eng::Color32 b) {
    return std::abs(int(a.r) - int(b.r)) + std::abs(int(a.g) - int(b.g)) + std::abs(int(a.b) - int(b.b));
}

// One picture of the run: taken `delay` frames after `when` first holds.
struct WholeCatchShot {
    std::string name;
    std::function<bool()> when;
    int delay = 0;
    int due = -1;  // the frame it is taken in, once `when` has held
    std::optional<eng::Image> image;
    CameraType camera = CameraType::PlayerCamera;  // the stage camera it was taken through
    // Where the hooked fish stood in that camera's view (z: its distance in front), when one was on.
    std::optional<eng::Vector3> fishView;

    WholeCatchShot(std::string n, std::function<bool()> w, int d)
        : name(std::move(n)), when(std::move(w)), delay(d) {}
};

class WholeCatchView : public test::OutingFixture {
  protected:
    static constexpr int kW = 1280, kH = 720;  // the size the script's positions are for

    void SetUp() override {
        // The engine keeps the scenario's headless settings, so the outing's clock and draws are the
        // same as there; only the drawing goes to a real window.
        GameSceneFixture::SetUp();
        if (!m_Window.Open(kW, kH)) GTEST_SKIP() << test::kNoWindow;
        Boot();
    }
    void TearDown() override {
        if (m_Hook >= 0) engine().RemoveHook(m_Hook);
        m_Hook = -1;
        m_Script.reset();
        eng::Input::Reset();
        m_Window.Close();
        OutingFixture::TearDown();
    }

    // Software GL draws a 1280 x 720 frame slowly: between the pictures the frames go to a null
    // renderer, and the window's renderer comes back a few frames before each picture.
    void Draw(bool on) { m_Window.Draw(on); }
    double ScriptTime() const { return Now() - m_ScriptStart; }

    // The hooked fish as the current stage camera sees it.
    static std::optional<eng::Vector3> FishInView() {
        Fish* fish = FishManager::Instance()->FightFishGameObject();
        CameraBase* current = cameras()->getCurrentCamera();
        eng::Camera* camera =
            current ? current->gameObject()->GetComponentInChildren<eng::Camera>() : nullptr;
        if (!fish || !eng::IsAlive(fish) || !camera) return std::nullopt;
        // The drawn fish is its model's root, which the leaps and the landing lift off the fish.
        eng::Transform* root = fish->transform()->Find("Model/Root");
        return camera->WorldToViewportPoint((root ? root : fish->transform())->position());
    }

    // The scenario's outing and script, until the catch is logged and every picture is taken, or
    // `seconds` of script time.
    void Play(std::vector<WholeCatchShot>& shots, float seconds) {
        Draw(false);
        eng::Random::InitState(7);
        Record(Status::FreeFishing, 9, 0, Weather::Sunny);
        Enter();
        RunFor(1.0f);  // the fade-in
        std::string error;
        m_Script = eng::InputScript::Load(std::string(TARN_TEST_FIXTURES "/scripts/whole_catch.txt"), error);
        ASSERT_TRUE(m_Script) << error;
        const double start = Now();
        m_ScriptStart = start;
        m_Hook = engine().AddHook(eng::Engine::Phase::Input, [this, start] {
            m_Script->Apply(Now() - start);
            // The test's own taps, with a second finger: the script's first one holds the stick.
            if (m_Held) eng::Input::PointerUp(1);
            m_Held = false;
            if (m_NextTap < m_Taps.size() && Now() - start >= m_Taps[m_NextTap].time) {
                eng::Input::PointerDown(1, m_Taps[m_NextTap].x, m_Taps[m_NextTap].y);
                m_Held = true;
                ++m_NextTap;
            }
        });
        constexpr int kWarm = 2;  // frames drawn before a picture
        const int last = int(seconds * 30.0f);
        for (int frame = 0; frame < last; ++frame) {
            bool draw = false;
            for (const WholeCatchShot& s : shots)
                if (s.due >= 0 && !s.image && frame >= s.due - kWarm) draw = true;
            Draw(draw);
            Step();
            bool pending = false;
            for (WholeCatchShot& s : shots) {
                if (s.due < 0 && s.when()) s.due = frame + std::max(s.delay, kWarm + 1);
                if (s.due >= 0 && !s.image && frame >= s.due) {
                    s.image = test::Picture(s.name + ".png");
                    s.camera = cameras()->getCameraType();
                    s.fishView = FishInView();
                }
                pending |= !s.image;
            }
            if (!pending && !PlayerManager::Instance()->getFishList().empty()) break;
        }
        Draw(false);
    }

    // The hooked fish is in the picture: in front of the camera, inside the view, and drawn (the
    // pixels around where it stands are not all the colour of the water beside them).
    void ExpectFishDrawn(const WholeCatchShot& s) {
        ASSERT_TRUE(s.fishView) << s.name << ": no hooked fish";
        const eng::Vector3 v = *s.fishView;
        EXPECT_GT(v.z, 0.0f) << s.name << ": the fish is behind the camera";
        EXPECT_TRUE(v.x > 0.02f && v.x < 0.98f && v.y > 0.02f && v.y < 0.98f)
            << s.name << ": the fish stands outside the view at " << v.x << ", " << v.y;
        const int cx = int(v.x * kW), cy = int(v.y * kH);
        const eng::Color32 water =
            WholeCatchPixel(*s.image, std::clamp(cx + 150, 0, kW - 1), std::clamp(cy, 0, kH - 1));
        const int fish = WholeCatchCount(*s.image, cx - 40, cy - 25, cx + 40, cy + 25,
                                         [&](eng::Color32 c) { return WholeCatchDiff(c, water) > 60; });
        EXPECT_GT(fish, 40) << s.name << ": pixels of the fish where it stands";
    }

    struct Tap {
        double time;
        float x, y;
    };
    std::vector<Tap> m_Taps;  // in time order
    size_t m_NextTap = 0;
    bool m_Held = false;

    test::OutingWindow m_Window;

    std::optional<eng::InputScript> m_Script;
    int m_Hook = -1;
    double m_ScriptStart = 0;
};

TEST_F(WholeCatchView, TheCatchThroughItsCameras) {
    if (IsSkipped()) return;
    const auto at = [this](double t) { return [this, t] { return ScriptTime() >= t - 0.1; }; };
    const auto fish = [](Fish::Phase phase) {
        return [phase] {
            Fish* f = FishManager::Instance()->FightFishGameObject();
            return f && eng::IsAlive(f) && f->FishPhase() == phase;
        };
    };
    std::vector<WholeCatchShot> shots;
    // Aiming: the stick has turned the aim and is lengthening it; the cast-point view is in its corner.
    shots.emplace_back("whole_catch_aim", at(14.0), 3);
    // The picture's full-screen switch (its lower-left corner, 54 and 30 px in): full screen, then
    // back to the corner before the cast.
    const eng::Rect& r = GameScene::CastPointViewRect;
    m_Taps = {{14.2, kW * r.x + 54.0f, kH * r.y + 30.0f}, {14.9, kW * r.x + 54.0f, kH * r.y + 30.0f}};
    shots.emplace_back("whole_catch_aim_full", at(14.6), 3);
    shots.emplace_back("whole_catch_aim_back", at(15.3), 3);
    // The lure in flight, through the cast-follow camera.
    shots.emplace_back("whole_catch_cast", at(17.0), 3);
    // The lure under water with the action panel, just after its second button gave it a jerk.
    shots.emplace_back("whole_catch_lure", at(25.4), 3);
    // The fish has taken the lure: the underwater fight camera, the fish-on message and the fight HUD.
    shots.emplace_back(
        "whole_catch_bite", [] { return FishManager::Instance()->IsFighting(); }, 15);
    shots.emplace_back("whole_catch_fight", at(29.5), 3);
    shots.emplace_back(
        "whole_catch_jump", [] { return cameras()->getCameraType() == CameraType::FishJumpCamera; }, 9);
    // The tired fish pulled in over the surface, then the result panel.
    shots.emplace_back("whole_catch_landing", fish(Fish::Phase::DestroyWait), 18);
    shots.emplace_back(
        "whole_catch_result",
        [] {
            LandingGUI* gui = eng::FindObjectOfType<LandingGUI>();
            return gui && gui->IsOpen();
        },
        45);
    Play(shots, 75.0f);
    if (HasFatalFailure()) return;

    for (const WholeCatchShot& s : shots)
        ASSERT_TRUE(s.image && s.image->valid()) << s.name << " was not taken";
    ASSERT_EQ(PlayerManager::Instance()->getFishList().size(), 1u) << "the fish was not logged";
    const auto shot = [&](const char* name) -> const WholeCatchShot& {
        for (const WholeCatchShot& s : shots)
            if (s.name == name) return s;
        return shots.front();
    };

    // The aim: through the casting camera, with the range box's wire frame (white, or the fish-inside
    // colour) in the cast-point view's picture.
    const auto inPicture = [&](const eng::Image& image) {
        return WholeCatchCount(image, int(kW * r.x) + 2, int(kH * r.y) + 2, int(kW * (r.x + r.width)) - 2,
                               int(kH * (r.y + r.height)) - 2,
                               [](eng::Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; });
    };
    {
        const WholeCatchShot& s = shot("whole_catch_aim");
        EXPECT_EQ(s.camera, CameraType::CastingCamera);
        const int wire = inPicture(*s.image);
        EXPECT_GT(wire, 20) << "wire-frame pixels in the corner view";
    }
    // Full screen: the cast-point view covers the screen (its picture of the water fills the middle,
    // where the casting camera showed the angler's back), with the range box's wire frame.
    {
        const WholeCatchShot& s = shot("whole_catch_aim_full");
        EXPECT_EQ(s.camera, CameraType::CastingCamera);
        const eng::Image& corner = *shot("whole_catch_aim").image;
        int changed = 0;
        for (int y = kH / 2 - 100; y < kH / 2 + 100; ++y)
            for (int x = kW / 2 - 100; x < kW / 2 + 100; ++x)
                changed +=
                    WholeCatchDiff(WholeCatchPixel(*s.image, x, y), WholeCatchPixel(corner, x, y)) > 60;
        EXPECT_GT(changed, 200 * 200 / 2) << "the middle of the screen shows the cast-point view";
        const int wire = WholeCatchCount(*s.image, 0, 0, kW, kH,
                                         [](eng::Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; });
        EXPECT_GT(wire, 100) << "the range box's wire frame";
    }
    // And back in the corner, as before the switch.
    {
        const WholeCatchShot& s = shot("whole_catch_aim_back");
        const int wire = inPicture(*s.image);
        EXPECT_GT(wire, 20) << "wire-frame pixels in the corner view again";
        EXPECT_FALSE(cameras()->IsFullScreen);
    }
    EXPECT_EQ(shot("whole_catch_cast").camera, CameraType::CastingMoveCamera);
    // The lure: through the underwater camera, the action panel's three buttons along the bottom,
    // greyed while the jerk runs.
    {
        const WholeCatchShot& s = shot("whole_catch_lure");
        EXPECT_EQ(s.camera, CameraType::UnderwaterFightCamera);
        for (int x : {331, 486, 640})
            EXPECT_TRUE(test::Near(WholeCatchPixel(*s.image, x, 60), 0x5a, 0x5f, 0x66, 12))
                << "action button at " << x;
    }
    // The fight: the fish framed by the underwater camera, the REEL button, the life gauge's green and
    // the tension gauge's frame clear of the sonar.
    for (const char* name : {"whole_catch_bite", "whole_catch_fight"}) {
        const WholeCatchShot& s = shot(name);
        EXPECT_EQ(s.camera, CameraType::UnderwaterFightCamera) << name;
        EXPECT_TRUE(test::Near(WholeCatchPixel(*s.image, 1020, 80), 0x2f, 0x6f, 0xb5, 12))
            << name << ": REEL";
    }
    {
        const WholeCatchShot& s = shot("whole_catch_fight");
        ExpectFishDrawn(s);
        const int green = WholeCatchCount(*s.image, 0, kH - 110, 700, kH - 80,
                                          [](eng::Color32 c) { return c.g > 200 && c.r < 80 && c.b < 80; });
        EXPECT_GT(green, 200) << "the life gauge's green";
        // The line meter's white digits under the course map (which ends 215 px from the top).
        const int digits =
            WholeCatchCount(*s.image, kW - 200, kH - 275, kW - 30, kH - 225,
                            [](eng::Color32 c) { return c.r > 220 && c.g > 220 && c.b > 220; });
        EXPECT_GT(digits, 150) << "the line meter's digits";
    }
    // The jump and the landing: through the jump camera, the fish in the middle of the picture.
    EXPECT_EQ(shot("whole_catch_jump").camera, CameraType::FishJumpCamera);
    {
        const WholeCatchShot& s = shot("whole_catch_landing");
        EXPECT_EQ(s.camera, CameraType::FishJumpCamera);
        ExpectFishDrawn(s);
    }
    // The result: the panel's dark blue across the middle.
    {
        const WholeCatchShot& s = shot("whole_catch_result");
        EXPECT_EQ(s.camera, CameraType::LandingCamera);
        const int blue = WholeCatchCount(*s.image, 300, kH / 2 - 2, 980, kH / 2 + 2, [](eng::Color32 c) {
            return c.b > c.r + 20 && c.b > c.g && c.r < 90;
        });
        EXPECT_GT(blue, 680 * 4 / 2) << "the result panel covers the middle";
    }
}

}  // namespace
}  // namespace tarn
