// The device's own clock, read where a phone reads its clock (a date, a local time stamp, a seed). A
// window run reads the machine's; a headless run's starts at the time its front end sets (the server
// clock's start, a recording's own) and goes with the frame clock, so a seed and a script give the
// same run again on any day.
#pragma once

#include <cstdint>
#include <ctime>

namespace eng {

class DeviceClock {
  public:
    // Milliseconds since 1970 UTC.
    static int64_t NowMs();
    // NowMs in the device's time zone.
    static std::tm LocalNow();
    // The running engine's headless clock starts at `ms`; unset, at the machine's time when first read.
    static void SetHeadlessStart(int64_t ms);
};

}  // namespace eng
