/*
 * Follows a vibration from the player's option down to the device's motor, which a recorder stands
 * in for by noting the length of each call. HandheldUtil is the bridge to the motor,
 * VibrationSwitch is the options button that turns the setting over and shows its image, and the
 * controls manager sends the game's own vibrations through the bridge. Log lines show how far a
 * request got, even where the motor isn't reached. The bridge asks the device when it is first
 * made, so the recorder has to be set up before that.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Storage.h"
#include "engine/sprite/Sprite.h"
#include "game/debug/DebugManager.h"
#include "game/device/HandheldUtil.h"
#include "game/device/Vibrate_iOS.h"
#include "game/device/VibrationSwitch.h"
#include "tests/support/ControlsFixture.h"

namespace {

using tarn::HandheldUtil;
using tarn::VibrationSwitch;

// Keeps the texts in the order they were logged and drops the levels, so a test can compare a
// whole run of lines at once.
std::vector<std::string> Texts(const eng::LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& line : log.Lines()) out.push_back(line.text);
    return out;
}

// Each case on its own engine: the instance asks the device once, when it is made.
TEST(HandheldUtilTest, VibrateWritesItsLinesAndReachesTheMotorOnlyWhenThereIsOne) {
    struct Case {
        bool hasVibrator;
        int64_t msec;
        std::vector<std::string> lines;
        std::vector<int> calls;
    };
    // "Vibrate On" is logged even without a motor; the line after it tells whether the motor was
    // reached. The last length, 5,000,000,000 ms, doesn't fit an int and must arrive as INT_MAX,
    // 2,147,483,647, not wrapped round to some other number.
    const Case kCases[] = {
        {false, 500, {"HandheldUtil Init", "Vibrate On", "Vibrate Failure"}, {}},
        {true, 500, {"HandheldUtil Init", "Vibrate On", "Vibrate Succes"}, {500}},
        {true, 5'000'000'000, {"HandheldUtil Init", "Vibrate On", "Vibrate Succes"}, {INT_MAX}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.msec);
        eng::Engine engine;
        auto host = eng::Host::InstallRecorders();
        // Has to come before the first Instance() call, since a bridge that is already made would
        // keep its earlier answer.
        host.vibrator->hasVibrator = c.hasVibrator;
        eng::LogCapture log;
        HandheldUtil::Instance().Vibrate(c.msec);
        EXPECT_EQ(Texts(log), c.lines);
        EXPECT_EQ(host.vibrator->calls, c.calls);
        // Cleared so that the check below sees only the second call, which must reuse the bridge
        // made by the first.
        log.Clear();
        HandheldUtil::Instance().Vibrate(c.msec);
        EXPECT_FALSE(log.Contains("HandheldUtil Init")) << "made once per engine";
    }
}

class VibrationSwitchTest : public tarn::test::ControlsFixture {
  protected:
    // The sprite is added before the switch because the switch takes the sprite on its own object
    // as its button. It starts with an image that is neither on nor off, so a test can tell
    // whether the switch ever set one.
    VibrationSwitch* MakeSwitch() {
        auto* go = eng::GameObject::Create("VibrationButton");
        sprite = go->AddComponent<eng::Sprite>("Common", "button_action_none");
        return go->AddComponent<VibrationSwitch>();
    }
    std::string Shown() const { return sprite->CurrentSpriteName().value_or("(none)"); }
    eng::Sprite* sprite = nullptr;
};

TEST_F(VibrationSwitchTest, HiddenWhereTheDeviceCannotVibrateOrTheDebugFlagSaysNo) {
    struct Case {
        bool hasVibrator;
        bool debugNotVibration;
        bool shown;
    };
    // Either reason alone hides the button: no motor in the first case, the debug flag in the
    // second. Only the third case has neither.
    const Case kCases[] = {{false, false, false}, {true, true, false}, {true, false, true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.hasVibrator << c.debugNotVibration);
        host.vibrator->hasVibrator = c.hasVibrator;
        auto params = std::make_shared<tarn::DebugParams>();
        params->isNotVibration = c.debugNotVibration;
        // The parameters must be in place before MakeSwitch, because the switch decides whether to
        // show itself while it is being added; no frame is run before the checks.
        tarn::DebugManager::Instance()->debugParams = params;
        VibrationSwitch* sw = MakeSwitch();
        EXPECT_EQ(sw->gameObject()->activeSelf(), c.shown);
        // A hidden switch leaves the sprite's image as it was.
        EXPECT_EQ(Shown(), c.shown ? "button_vibration_on_jp" : "button_action_none");
        eng::DestroyImmediate(sw->gameObject());
    }
    // Merely making a switch must not vibrate, even in the case where it is shown with the option
    // on.
    EXPECT_TRUE(host.vibrator->calls.empty());
}

TEST_F(VibrationSwitchTest, ShowsTheImageOfTheOptionInTheGameLanguage) {
    host.vibrator->hasVibrator = true;
    struct Case {
        tarn::SystemLanguage language;
        bool option;
        const char* shown;
        const char* afterSwitch;
    };
    const Case kCases[] = {
        {tarn::SystemLanguage::Japanese, true, "button_vibration_on_jp", "button_vibration_off_jp"},
        {tarn::SystemLanguage::Japanese, false, "button_vibration_off_jp", "button_vibration_on_jp"},
        {tarn::SystemLanguage::English, true, "button_vibration_on_en", "button_vibration_off_en"},
        {tarn::SystemLanguage::English, false, "button_vibration_off_en", "button_vibration_on_en"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.shown);
        // Language and option are set before the switch is made, since it picks its first image at
        // creation. SwitchVibration then changes the image within the same call.
        tarn::LanguageManager::Instance().SetLanguage(c.language);
        SetVibrationOption(c.option);
        VibrationSwitch* sw = MakeSwitch();
        EXPECT_EQ(sw->button(), sprite);
        EXPECT_EQ(Shown(), c.shown);
        sw->SwitchVibration();
        EXPECT_EQ(Shown(), c.afterSwitch);
        eng::DestroyImmediate(sw->gameObject());
    }
}

TEST_F(VibrationSwitchTest, SwitchingOnVibratesHalfASecondAndSwitchingOffDoesNot) {
    host.vibrator->hasVibrator = true;
    SetVibrationOption(false);
    VibrationSwitch* sw = MakeSwitch();
    const auto savedBefore = eng::Storage::ReadAllBytes(data().File("common.dat"));
    struct Step {
        bool optionAfter;
        const char* shown;
        std::vector<int> calls;
    };
    // The recorder is never cleared, so the expected calls add up: one after the first press,
    // still one after switching off, two after the third press.
    const Step kSteps[] = {
        {true, "button_vibration_on_jp", {500}},
        {false, "button_vibration_off_jp", {500}},
        {true, "button_vibration_on_jp", {500, 500}},
    };
    for (const auto& s : kSteps) {
        // A new capture for each press, so the success line found below belongs to that press
        // alone.
        eng::LogCapture log;
        sw->gameObject()->SendMessage("SwitchVibration");  // the button calls it by name
        EXPECT_EQ(VibrationOption(), s.optionAfter);
        EXPECT_EQ(Shown(), s.shown);
        EXPECT_EQ(host.vibrator->calls, s.calls);
        EXPECT_EQ(log.Contains("Vibrate Succes"), s.optionAfter);
    }
    EXPECT_EQ(eng::Storage::ReadAllBytes(data().File("common.dat")), savedBefore)
        << "the switch leaves saving to the screen";
}

// The game's own vibrations: the manager goes through the bridge only where the device can vibrate
// and the option is on (cases in this order on one engine: the bridge is made at its first use).
TEST_F(VibrationSwitchTest, GameVibrationsReachTheBridgeOnlyWithAMotorAndTheOptionOn) {
    struct Case {
        bool hasVibrator;
        bool option;
        bool reachesBridge;
        std::vector<int> calls;
    };
    // Each of the first two cases lacks one condition and must not even make the bridge. If one
    // did, its log would hold "HandheldUtil Init" and the third case's would not.
    const Case kCases[] = {
        {false, true, false, {}},
        {true, false, false, {}},
        {true, true, true, {300}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.hasVibrator << c.option);
        host.vibrator->hasVibrator = c.hasVibrator;
        SetVibrationOption(c.option);
        eng::LogCapture log;
        manager->VibrationActive(300);
        EXPECT_EQ(log.Contains("HandheldUtil Init"), c.reachesBridge);
        EXPECT_EQ(log.Contains("Vibrate On"), c.reachesBridge);
        EXPECT_EQ(log.Contains("Vibrate Succes"), c.reachesBridge);
        EXPECT_EQ(host.vibrator->calls, c.calls);
    }
}

// Holds no engine of its own, because the loop test needs a new one with its own frame rate for
// each case.
class VibrateIOSTest : public ::testing::Test {};

TEST_F(VibrateIOSTest, LoopVibrateBuzzesOncePerFrameTimeThatFitsAllInOneFrame) {
    struct Case {
        int fps;
        float timeScale;
        int64_t msec;
        size_t buzzes;
    };
    // At 25 fps a frame lasts 1 / 25 = 0.04 s, and the loop buzzes while time remains, so a part
    // of a frame counts as a whole one: 100 / 40 = 2.5 gives 3 buzzes and 50 / 40 = 1.25 gives 2.
    // Nothing remains for 0 ms, so there is no buzz.
    const Case kCases[] = {
        {25, 1, 100, 3},  // remainders 0.1, 0.06, 0.02 s
        {25, 1, 50, 2},   // 0.05, 0.01
        {25, 1, 0, 0},
        {25, 0, 100, 1},  // a paused frame takes no time off: one buzz, not a frozen game
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.msec << " ms at scale " << c.timeScale);
        eng::EngineConfig config;
        config.fps = c.fps;
        eng::Engine engine(config);
        auto host = eng::Host::InstallRecorders();
        host.vibrator->hasVibrator = true;
        auto* vib = eng::GameObject::Create("Vibrate_iOS")->AddComponent<tarn::Vibrate_iOS>();
        eng::Time::set_timeScale(c.timeScale);
        // Run after setting the scale, so that the frame the loop takes its time from already has
        // it.
        engine.Step();
        const int frame = eng::Time::frameCount();
        // Started after the step so that it holds only the loop's own lines.
        eng::LogCapture log;
        // StartCoroutine runs the loop at once. As it never waits for a frame, all buzzes and both
        // log lines are there when the call returns, and the frame count is unchanged.
        vib->StartCoroutine(vib->LoopVibrate(c.msec));
        EXPECT_EQ(host.vibrator->calls.size(), c.buzzes);
        EXPECT_EQ(eng::Time::frameCount(), frame);
        ASSERT_EQ(log.Lines().size(), 2u);
        EXPECT_EQ(log.Lines()[0].text, "vibration start");
        EXPECT_EQ(log.Lines()[1].text, "vibration End");
        eng::Time::set_timeScale(1);
    }
}

TEST_F(VibrateIOSTest, ALaterCopyRemovesItsObject) {
    eng::Engine engine;
    auto* first = eng::GameObject::Create("Vibrate_iOS")->AddComponent<tarn::Vibrate_iOS>();
    // No frame is run after this, so the copy's object must stop counting as alive while the
    // component is still being added.
    auto* second = eng::GameObject::Create("Vibrate_iOS")->AddComponent<tarn::Vibrate_iOS>();
    EXPECT_EQ(tarn::Vibrate_iOS::Instance(), first);
    EXPECT_FALSE(eng::IsAlive(second->gameObject()));
}

}  // namespace
