// The bridge to the device's vibration motor. Made on first use; on a device without a motor (a
// desktop) it has no vibrator and every request only says so in the log. Each engine gets its own
// instance, so a test's recording host is the one asked.
#pragma once

#include <cstdint>

namespace eng {
class IVibrator;
}

namespace tarn {

class HandheldUtil {
  public:
    static HandheldUtil& Instance();

    // Writes "Vibrate On", then "Vibrate Failure" without a vibrator, else vibrates for msec
    // milliseconds and writes "Vibrate Succes". The lines are written in every build.
    void Vibrate(int64_t msec);

    // The device's vibrator service, or null when the device has none.
    eng::IVibrator* vibrator() const;

  private:
    HandheldUtil();
    bool mHasVibrator = false;
};

}  // namespace tarn
