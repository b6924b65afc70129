// The device's clock: a headless run's goes with the frames from the start it was given (or from the
// machine's time at its first reading), so a replay on another day reads the same dates; a window
// run's is the machine's.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/host/DeviceClock.h"

namespace {

int64_t DeviceClockMachineMs() {
    using namespace std::chrono;
    return int64_t(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

TEST(DeviceClock, AHeadlessRunsClockGoesWithTheFramesFromItsStart) {
    eng::Engine engine;  // headless, 1/30 s frames
    // 2026-02-13 23:59:59.000 UTC, a second before the next day.
    constexpr int64_t kStart = 1771027199000;
    eng::DeviceClock::SetHeadlessStart(kStart);
    const int64_t first = eng::DeviceClock::NowMs();
    engine.RunFrames(30);
    EXPECT_EQ(eng::DeviceClock::NowMs(), first + 1000) << "thirty frames are a second";
    EXPECT_LE(first, kStart + 100);
    EXPECT_GE(first, kStart);
}

TEST(DeviceClock, UnsetItStartsAtTheMachinesTimeAndThenIgnoresIt) {
    eng::Engine engine;
    const int64_t before = DeviceClockMachineMs();
    const int64_t first = eng::DeviceClock::NowMs();
    EXPECT_GE(first, before);
    EXPECT_LT(first, before + 5000);
    engine.RunFrames(3);
    EXPECT_EQ(eng::DeviceClock::NowMs(), first + 100);
}

TEST(DeviceClock, AWindowRunReadsTheMachine) {
    eng::EngineConfig config;
    config.headless = false;
    eng::Engine engine(config);
    eng::DeviceClock::SetHeadlessStart(0);
    const int64_t before = DeviceClockMachineMs();
    const int64_t now = eng::DeviceClock::NowMs();
    EXPECT_GE(now, before);
    EXPECT_LT(now, before + 5000);
}

}  // namespace
