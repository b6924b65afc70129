#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "tests/support/TempDir.h"

namespace {

TEST(InputScriptSettings, RecordedRunSettingsAreReadAndCheckedAndPlainCommentsStayComments) {
    std::string error;
    auto script = eng::InputScript::Parse(
        "# seed of this run is in the line below\n#! seed -7\n#! size 640x480\n  #! fps 60\n"
        "#! start-scene Game\n#! clock 1770998400000\n0.5 keydown w\n1 keyup w\n",
        error);
    ASSERT_TRUE(script) << error;
    const auto& s = script->Settings();
    EXPECT_EQ(s.seed, -7);
    EXPECT_EQ(s.width, 640);
    EXPECT_EQ(s.height, 480);
    EXPECT_EQ(s.fps, 60);
    EXPECT_EQ(s.startScene, "Game");
    EXPECT_EQ(s.clock, 1770998400000);  // 2026-02-13 16:00 UTC
    ASSERT_EQ(script->Commands().size(), 2u);
    EXPECT_EQ(script->Commands()[0].kind, eng::InputScript::Command::Kind::KeyDown);
    EXPECT_EQ(script->Commands()[1].kind, eng::InputScript::Command::Kind::KeyUp);

    struct Case {
        const char* text;
        const char* error;
    };
    const Case kCases[] = {
        {"#! seed x", "line 1: seed takes a whole number"},
        {"#! seed 99999999999", "line 1: seed takes a whole number"},
        {"\n#! size 640", "line 2: size takes WIDTHxHEIGHT"},
        {"#! size 0x480", "line 1: size takes WIDTHxHEIGHT"},
        {"#! fps 0", "line 1: fps takes a frame rate"},
        {"#! colour red", "line 1: unknown setting \"colour\""},
        {"#! clock -1", "line 1: clock takes the server time in milliseconds since 1970"},
        {"#! clock 1.5e12", "line 1: clock takes the server time"},
        {"#! clock 99999999999999", "line 1: clock takes the server time"},
        {"#! seed", "line 1: a \"#!\" line takes a setting and its value"},
        {"#! seed 1 2", "line 1: a \"#!\" line takes a setting and its value"},
        {"1 keydown nothing", "line 1: unknown key"},
        {"1 keyup", "line 1: keyup takes one key name"},
    };
    for (const auto& c : kCases) {
        std::string why;
        EXPECT_FALSE(eng::InputScript::Parse(c.text, why)) << c.text;
        EXPECT_NE(why.find(c.error), std::string::npos) << c.text << " gave " << why;
    }
}

TEST(InputKeyNames, EachNamedKeyHasTheNameARecordingWrites) {
    struct Case {
        eng::KeyCode key;
        const char* name;
    };
    // Escape is the Android back key, so a recording writes "back".
    const Case kCases[] = {{eng::KeyCode::Escape, "back"},
                           {eng::KeyCode::Return, "return"},
                           {eng::KeyCode::W, "w"},
                           {eng::KeyCode::UpArrow, "up"},
                           {eng::KeyCode::None, nullptr}};
    for (const Case& c : kCases) {
        const char* name = eng::Input::KeyName(c.key);
        if (!c.name) {
            EXPECT_EQ(name, nullptr);
            continue;
        }
        ASSERT_NE(name, nullptr) << c.name;
        EXPECT_STREQ(name, c.name);
        EXPECT_EQ(eng::Input::KeyFromName(name), c.key);
    }
}

// Plays the script in a fresh engine with a recorder listening until the script is done (or has
// quit), then runs the extra frames, and returns the recording.
std::string InputRecordingOfRun(const std::string& text, int extraFrames) {
    std::string error;
    auto script = eng::InputScript::Parse(text, error);
    EXPECT_TRUE(script) << error;
    if (!script) return {};
    tarn::test::TempDir data;
    eng::EngineConfig config;
    config.seed = 1;
    config.dataFolder = data.Path();
    eng::Engine engine(config);
    eng::InputRecorder recorder({5, 640, 480, 30, "Title", std::nullopt});
    recorder.Start();
    script->Attach(engine);
    EXPECT_TRUE(engine.RunUntil([&] { return script->Finished() || eng::Application::QuitRequested(); }, 5));
    if (!eng::Application::QuitRequested()) engine.RunFrames(extraFrames);
    recorder.Stop();
    return recorder.Text();
}

TEST(InputRecording, TheInputOfARunIsWrittenAtItsFrameTimesWithTheRunSettings) {
    // At 30 frames a second every time below is a frame's own time, so each command is recorded at it.
    const std::string recorded = InputRecordingOfRun(
        "0.1 down 3 10.5 20\n0.2 move 3 15 25\n0.2 keydown w\n0.3 up 3\n0.4 tap 7 8\n0.4 keyup w\n"
        "0.5 key back\n0.6 text hello world\n0.7 down 1 5 5\n0.8 down 1 6 6\n",
        3);
    // The tap is a down and an up one frame later; the held touch pressed again is one more down and
    // no up. The run ends three frames after the last command: 0.8 s + 3/30 s.
    EXPECT_EQ(recorded,
              "# Recorded by tarn --record; play it back with --script.\n"
              "#! seed 5\n#! size 640x480\n#! fps 30\n#! start-scene Title\n"
              "0.100000 down 3 10.5 20\n"
              "0.200000 move 3 15 25\n"
              "0.200000 keydown w\n"
              "0.300000 up 3\n"
              "0.400000 down 0 7 8\n"
              "0.400000 keyup w\n"
              "0.433333 up 0\n"
              "0.500000 key back\n"
              "0.600000 text hello world\n"
              "0.700000 down 1 5 5\n"
              "0.800000 down 1 6 6\n"
              "0.900000 quit\n");
}

TEST(InputRecording, TheServerClockAtTheStartIsWrittenAfterTheOtherSettingsWhenKnown) {
    eng::Engine engine;
    const eng::InputRecorder clocked({5, 640, 480, 30, "Title", 1770998400000});
    EXPECT_EQ(clocked.Text(),
              "# Recorded by tarn --record; play it back with --script.\n"
              "#! seed 5\n#! size 640x480\n#! fps 30\n#! start-scene Title\n#! clock 1770998400000\n"
              "0.000000 quit\n");
    const eng::InputRecorder unclocked({5, 640, 480, 30, "Title", std::nullopt});
    EXPECT_EQ(unclocked.Text().find("#! clock"), std::string::npos);
}

TEST(InputRecording, AReplayedRecordingRecordsTheSameAgain) {
    // 0.15 s falls between two frames, so it is recorded at the next one (5/30 s).
    const std::string first = InputRecordingOfRun(
        "0.1 down 0 100 200\n0.15 move 0 120.25 210\n0.3 up 0\n0.35 keydown a\n0.9 keyup a\n1 key return\n",
        10);
    EXPECT_NE(first.find("0.166667 move 0 120.25 210\n"), std::string::npos) << first;
    EXPECT_NE(first.find("0.366667 keydown a\n"), std::string::npos) << first;
    // The replay stops at the recording's quit, so it ends at the same frame: ten after 1 s.
    EXPECT_NE(first.find("1.366667 quit\n"), std::string::npos) << first;
    EXPECT_EQ(InputRecordingOfRun(first, 0), first);
}

// Whatever the platform hands over, a recording holds only what the script player takes back: no
// "nan" or "inf" positions, no control bytes in typed text.
TEST(InputRecording, OnlyWhatReplaysIsWritten) {
    eng::InputRecorder recorder({2, 640, 480, 30, "", std::nullopt});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    recorder.OnPointerDown(0, nan, 5.0f);
    recorder.OnPointerDown(1, 5.0f, -inf);
    recorder.OnPointerMove(2, inf, inf);
    recorder.OnPointerDown(3, 3.0e38f, -1.5f);  // large but finite: kept
    recorder.OnText("a\x1b[2Jb\x07\tc");
    const std::string text = recorder.Text();
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
    EXPECT_EQ(text.find('\x1b'), std::string::npos) << text;
    EXPECT_NE(text.find("down 3 3.00000001e+38 -1.5\n"), std::string::npos) << text;
    EXPECT_NE(text.find("text a[2Jb\tc\n"), std::string::npos) << text;
    std::string error;
    auto back = eng::InputScript::Parse(text, error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->Commands().size(), 3u);  // the down at 3e38, the text and the quit
    EXPECT_FLOAT_EQ(back->Commands()[0].x, 3.0e38f);
    EXPECT_EQ(back->Commands()[1].arg, "a[2Jb\tc");
}

TEST(InputRecordingFile, SavesWholeAndSaysWhenItCannot) {
    tarn::test::TempDir dir;
    eng::InputRecorder recorder({1, 1280, 720, 30, "", std::nullopt});
    std::string error;
    ASSERT_TRUE(recorder.Save(dir.File("run.txt"), error)) << error;
    std::string parseError;
    auto back = eng::InputScript::Load(dir.File("run.txt"), parseError);
    ASSERT_TRUE(back) << parseError;
    EXPECT_EQ(back->Settings().seed, 1);
    EXPECT_TRUE(back->Settings().startScene.empty());
    ASSERT_EQ(back->Commands().size(), 1u);
    EXPECT_EQ(back->Commands()[0].kind, eng::InputScript::Command::Kind::Quit);
    EXPECT_FALSE(recorder.Save(dir.File("no/such/folder/run.txt"), error));
    EXPECT_NE(error.find("cannot write the recording"), std::string::npos) << error;
}

}  // namespace
