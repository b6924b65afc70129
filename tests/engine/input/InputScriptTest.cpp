/*
 * Checks input scripts from text to played input. The parse and load tests need no engine: they
 * hand Parse a string or Load a path and match the error it fills in. The playback tests attach a
 * parsed script to the fixture's engine, advance it frame by frame and read the outcome from the
 * static state of eng::Input. A touch phase or key press lasts one frame there, so the order of
 * the stepping calls decides what each check sees.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

TEST(InputScriptParse, BadLinesNameTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case kCases[] = {
        {"0 jump 1", "line 1: unknown command"},
        {"# comment\n\nx tap 1 2", "line 3: expected a time"},
        {"0 tap 1", "line 1: tap takes a position"},
        {"0.5 down 0 1 2 3", "line 1: down takes"},
        {"1 up", "line 1: up takes"},
        {"1 key nothing", "line 1: unknown key"},
        {"1 text", "line 1: text takes"},
        {"-1 quit", "line 1: expected a time"},
        {"1 quit now", "line 1: quit takes nothing"},
        {"1 control 0.5 0.5", "line 1: control takes three numbers from 0 to 1"},
        {"1 control 1.5 0.5 0.5", "line 1: control takes three numbers from 0 to 1"},
        {"1 control 0.5 -0.1 0.5", "line 1: control takes three numbers from 0 to 1"},
        {"1 control 0.5 0.5 0.5 9", "line 1: control takes three numbers from 0 to 1"},
    };
    for (const auto& c : kCases) {
        std::string error;
        EXPECT_FALSE(eng::InputScript::Parse(c.text, error)) << c.text;
        // Only a part of the message is matched, so its wording after that part can change without
        // touching the table.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave " << error;
    }
    std::string error;
    // The times are written as 1, 0.5 and 2, so the text command must move from second place to
    // index 0. Its line ends in CR LF, and the CR must not end up in the typed text.
    auto ok = eng::InputScript::Parse("# c\n1 tap 1 2\n0.5 text hello world\r\n2 quit\n", error);
    ASSERT_TRUE(ok) << error;
    ASSERT_EQ(ok->Commands().size(), 3u);
    EXPECT_EQ(ok->Commands()[0].arg, "hello world") << "commands run in time order";
}

// Numbers are plain finite decimals, lines end in LF or CR LF, and the error shows bad input with its
// control bytes escaped, so that a hostile script cannot write to the terminal through it.
TEST(InputScriptParse, BadNumbersLineEndingsAndControlBytesAreRefusedAndShownEscaped) {
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    };
    // A doubled backslash in an expected error stands for the escaped text: the single byte 0x0b
    // in the script has to come out as the four characters \x0b. Well-formed UTF-8 is shown as it
    // is, while a lone 0xff byte is escaped. The last row is 501 bytes long, and its quoted text
    // must end in three dots.
    const Case kCases[] = {
        {"nan time", "nan tap 1 2", "line 1: expected a time in seconds, got \"nan tap 1 2\""},
        {"inf position", "1 tap inf 2", "line 1: tap takes a position X Y"},
        {"overflowing time", "1e999 quit", "line 1: expected a time"},
        // Finite as a double, but no float holds it.
        {"position past a float", "1 down 0 1e39 2", "line 1: down takes a touch id"},
        {"hexadecimal", "0x10 quit", "line 1: expected a time"},
        {"a stray plus in a setting", "#! seed +5", "line 1: seed takes a whole number"},
        {"space in a size", "#! size 640x 480", "line 1: a \"#!\" line takes"},
        {"vertical tab in a number", "1\v5 tap 1 2",
         "line 1: a control character (\\x0b) in \"1\\x0b5 tap 1 2\""},
        {"form feed", "1 tap 1\f2", "line 1: a control character (\\x0c)"},
        {"CR-only line endings", "1 tap 1 2\r2 tap 3 4\r3 quit\r",
         "line 1: a carriage return without a line feed: the script's lines must end in LF or CR LF"},
        {"escape sequence in a command", "1 \x1b[2Jjump",
         "line 1: a control character (\\x1b) in \"1 \\x1b[2Jjump\""},
        {"broken UTF-8 in a command", "1 ju\xffmp", "line 1: unknown command \"ju\\xffmp\""},
        {"Japanese in a key name", "1 key \xe3\x81\x82", "line 1: unknown key \"\xe3\x81\x82\""},
        {"a bad line cut for the terminal", "x" + std::string(500, 'y'), "...\""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(eng::InputScript::Parse(c.text, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // The cast matters where char is signed: the Japanese bytes, such as 0xe3, would be
        // negative there and count as less than 0x20. A line break in the message would fail here
        // too.
        for (char ch : error) EXPECT_FALSE(uint8_t(ch) < 0x20 || ch == 0x7f) << error;
        // Holds for the 501-byte line as well, so a long bad line has to be cut and not echoed
        // whole.
        EXPECT_LT(error.size(), 300u);
    }
    // Plain decimals in every form a hand or the recorder writes them still read.
    std::string error;
    // In time order the tap at .5 comes first, so Commands()[0] has x = 4 from "4." and y = 100
    // from "1e2". Positions may carry a plus sign, which the seed setting refuses. 3.00000005e+38
    // is still below the largest float, about 3.4e38.
    auto ok =
        eng::InputScript::Parse("1 tap -2.5 +3\n.5 tap 4. 1e2\n2.000000 down 0 3.00000005e+38 -1\n", error);
    ASSERT_TRUE(ok) << error;
    ASSERT_EQ(ok->Commands().size(), 3u);
    EXPECT_FLOAT_EQ(ok->Commands()[0].x, 4.0f);
    EXPECT_FLOAT_EQ(ok->Commands()[0].y, 100.0f);
    EXPECT_FLOAT_EQ(ok->Commands()[1].x, -2.5f);
}

TEST(InputScriptLoad, AFileThatIsNotAScriptSaysWhy) {
    tarn::test::TempDir dir;
    // A pipe would hold the run until something wrote to it; a device would never end.
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0644), 0);
    struct Case {
        std::string file;
        std::string error;
    };
    const Case kCases[] = {
        {dir.Path(), "cannot read the script " + dir.Path() + ": it is a folder, not a file"},
        {dir.File("none.txt"),
         "cannot read the script " + dir.File("none.txt") + ": No such file or directory"},
        {dir.File("pipe"),
         "cannot read the script " + dir.File("pipe") + ": not a regular file but a named pipe"},
        {"/dev/zero", "cannot read the script /dev/zero: not a regular file but a device"},
    };
    for (const auto& c : kCases) {
        std::string error;
        EXPECT_FALSE(eng::InputScript::Load(c.file, error)) << c.file;
        // The whole message is compared here, so the path, the reason and the system's own text
        // for a file that does not exist are all fixed.
        EXPECT_EQ(error, c.error);
    }
}

// Adds nothing to the fixture; it gives the playback tests a suite name of their own.
class ScriptPlayback : public tarn::test::EngineFixture {};

TEST_F(ScriptPlayback, TouchesGoThroughTheirPhasesAndDriveTheMouse) {
    std::string error;
    auto script = eng::InputScript::Parse(
        "0.1 down 3 10 20\n0.2 move 3 15 25\n0.3 up 3\n0.4 tap 7 8\n0.5 key back\n", error);
    ASSERT_TRUE(script);
    script->Attach(engine());
    // Stops in the very frame the touch appears. One frame later the phase would no longer be
    // Began.
    ASSERT_TRUE(RunUntil([] { return eng::Input::touchCount() == 1; }, 1));
    // GetTouch takes a place in the list of current touches, not the id from the script: finger 3
    // is the only touch, so it is at index 0.
    EXPECT_EQ(eng::Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(eng::Input::GetTouch(0).phase, eng::TouchPhase::Began);
    // No command falls between 0.1 and 0.2, so the next frame finds the finger held still.
    Step();
    EXPECT_EQ(eng::Input::GetTouch(0).phase, eng::TouchPhase::Stationary);
    ASSERT_TRUE(RunUntil([] { return eng::Input::GetTouch(0).phase == eng::TouchPhase::Moved; }, 1));
    EXPECT_FLOAT_EQ(eng::Input::GetTouch(0).position.x, 15);
    // The move goes from y = 20 to y = 25, hence a delta of 5.
    EXPECT_FLOAT_EQ(eng::Input::GetTouch(0).deltaPosition.y, 5);
    // The lifted touch is still listed for the frame in which it ends, and the Step after it is
    // what brings the count to 0.
    ASSERT_TRUE(RunUntil([] { return eng::Input::GetTouch(0).phase == eng::TouchPhase::Ended; }, 1));
    Step();
    EXPECT_EQ(eng::Input::touchCount(), 0);
    // A tap is touch 0 for one frame, which also presses the mouse button.
    ASSERT_TRUE(RunUntil([] { return eng::Input::GetMouseButtonDown(0); }, 1));
    EXPECT_FLOAT_EQ(eng::Input::mousePosition().x, 7);
    Step();
    EXPECT_TRUE(eng::Input::GetMouseButtonUp(0));
    // The script's "back" arrives as Escape. A key command is a press and a release one frame
    // later, so the script is finished only after that second frame.
    ASSERT_TRUE(RunUntil([] { return eng::Input::GetKeyDown(eng::KeyCode::Escape); }, 1));
    Step();
    EXPECT_TRUE(eng::Input::GetKeyUp(eng::KeyCode::Escape));
    EXPECT_TRUE(script->Finished());
}

// "control R U V" taps the control at R along the finder's list, at U, V across its box, and nothing
// when there is no control or no finder.
TEST_F(ScriptPlayback, AControlTapLandsOnTheControlItPicks) {
    struct Case {
        const char* line;
        std::vector<eng::Rect> boxes;
        bool finder;
        bool taps;
        float x, y;
    };
    const std::vector<eng::Rect> two = {eng::Rect(100, 100, 50, 20), eng::Rect(600, 300, 200, 100)};
    // With two boxes, R = 0.75 gives 0.75 × 2 = 1.5, so index 1, and the tap lands at 600 + 0.5 ×
    // 200 = 700, 300 + 0.5 × 100 = 350. R = 0.2 gives 0.4, so index 0. R = 1 would give index 2,
    // past the end, and has to be held to the last box.
    const Case kCases[] = {
        {"0.1 control 0.75 0.5 0.5\n", two, true, true, 700, 350},  // the second half of the list
        {"0.1 control 0.2 0 1\n", two, true, true, 100, 120},       // the first box's upper-left corner
        {"0.1 control 1 1 0\n", two, true, true, 800, 300},         // R = 1 is the last one
        {"0.1 control 0.5 0.5 0.5\n", {}, true, false, 0, 0},       // no control on screen
        {"0.1 control 0.5 0.5 0.5\n", two, false, false, 0, 0},     // no finder installed
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.line);
        // The restart comes before the finder is set and the script attached, so both belong to
        // the run that the case plays.
        RestartAt(30);
        // The lambda keeps its own copy of the boxes, so it does not depend on the table while it
        // stays installed.
        if (c.finder) eng::InputScript::SetControlFinder([boxes = c.boxes] { return boxes; });
        std::string error;
        auto script = eng::InputScript::Parse(c.line, error);
        ASSERT_TRUE(script) << error;
        script->Attach(engine());
        // The command is due at 0.1, well inside the 0.5 limit. Running out of time is the
        // expected outcome for the rows that must not tap.
        const bool tapped = RunUntil([] { return eng::Input::touchCount() == 1; }, 0.5f);
        EXPECT_EQ(tapped, c.taps);
        // Without a touch there is no position to check. If a tap was due and none came, the check
        // above has already failed the case.
        if (!tapped || !c.taps) continue;
        EXPECT_FLOAT_EQ(eng::Input::GetTouch(0).position.x, c.x);
        EXPECT_FLOAT_EQ(eng::Input::GetTouch(0).position.y, c.y);
        Step();
        EXPECT_EQ(eng::Input::GetTouch(0).phase, eng::TouchPhase::Ended) << "a tap lasts one frame";
    }
}

}  // namespace

namespace {

TEST(InputKeys, TheSteeringLettersHaveNames) {
    struct Case {
        const char* name;
        eng::KeyCode key;
    };
    // An upper-case letter finds the same key as its lower-case form, and a letter without a name
    // gives None instead of some default key.
    const Case kCases[] = {{"w", eng::KeyCode::W}, {"A", eng::KeyCode::A},        {"s", eng::KeyCode::S},
                           {"d", eng::KeyCode::D}, {"up", eng::KeyCode::UpArrow}, {"e", eng::KeyCode::None}};
    for (const Case& c : kCases) EXPECT_EQ(eng::Input::KeyFromName(c.name), c.key) << c.name;
    std::string error;
    EXPECT_TRUE(eng::InputScript::Parse("0.5 key d\n", error)) << error;
}

}  // namespace
