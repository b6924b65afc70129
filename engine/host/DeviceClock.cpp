/*
 * Gives the device time as the machine's own clock in a window run or with no engine, and as a
 * stored start plus engine time in a headless run. The start lives in the run state, so it is per
 * engine.
 */
#include "engine/host/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
struct DeviceClockStart {
    std::optional<int64_t> ms;
};
int64_t MachineNowMs() {
    using namespace std::chrono;
    return int64_t(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}
}  // namespace

int64_t DeviceClock::NowMs() {
    const Engine* engine = Engine::Current();
    if (!engine || !engine->Config().headless) return MachineNowMs();
    DeviceClockStart& start = Engine::CurrentRunState<DeviceClockStart>();
    // Subtracting the time already run makes the first read give machine time: 10000 ms at 2.5 s
    // stores 7500.
    if (!start.ms) start.ms = MachineNowMs() - std::llround(Time::realtimeAsDouble() * 1000.0);
    return *start.ms + std::llround(Time::realtimeAsDouble() * 1000.0);
}

std::tm DeviceClock::LocalNow() {
    const int64_t ms = NowMs();
    const std::time_t t = std::time_t(ms / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

void DeviceClock::SetHeadlessStart(int64_t ms) {
    if (Engine::Current()) Engine::CurrentRunState<DeviceClockStart>().ms = ms;
}

}  // namespace eng
