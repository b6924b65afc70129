/*
 * These tests check which log lines reach stderr at a given console level and with what prefix,
 * and that a LogCapture receives lines whatever the console filter drops.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {

// The console level is process-wide: each test puts it back.
class LogConsole : public ::testing::Test {
  protected:
    void TearDown() override { eng::Log::SetConsoleLevel(eng::LogLevel::Info); }

    // Captures stderr around a single Write, so the result is exactly what that call printed, or
    // an empty string if the level was filtered out.
    static std::string Printed(eng::LogLevel level, const char* text) {
        ::testing::internal::CaptureStderr();
        eng::Log::Write(level, text);
        return ::testing::internal::GetCapturedStderr();
    }
};

TEST_F(LogConsole, ANormalRunPrintsFromInfoUpAndKeepsTheDebugLinesOff) {
    // The table below holds only at the Info level, so the test stops here if another level is
    // set.
    ASSERT_EQ(eng::Log::ConsoleLevel(), eng::LogLevel::Info);
    struct Case {
        eng::LogLevel level;
        const char* printed;
    };
    const Case kCases[] = {
        {eng::LogLevel::Debug, ""},
        {eng::LogLevel::Info, "line\n"},
        {eng::LogLevel::Warning, "warning: line\n"},
        {eng::LogLevel::Error, "error: line\n"},
    };
    for (const Case& c : kCases) EXPECT_EQ(Printed(c.level, "line"), c.printed) << int(c.level);
}

TEST_F(LogConsole, TheDebugLevelPrintsTheDevelopersTracesWithTheirMark) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Debug);
    EXPECT_EQ(Printed(eng::LogLevel::Debug, "touch 0 down"), "debug: touch 0 down\n");
    // The level is a threshold: Warning lies below Error and is dropped, while Error itself still
    // prints.
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    EXPECT_EQ(Printed(eng::LogLevel::Warning, "quiet"), "");
    EXPECT_EQ(Printed(eng::LogLevel::Error, "loud"), "error: loud\n");
}

TEST_F(LogConsole, ACaptureSeesTheDebugLinesThatTheConsoleLeavesOut) {
    eng::LogCapture log;
    ::testing::internal::CaptureStderr();
    eng::Log::Debug("screen 1280 x 720");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Debug, "screen 1280 x 720"));
}

}  // namespace
