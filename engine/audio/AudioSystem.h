// Runs the audio device at the end of every frame with the real frame time. The device is the null
// one unless the platform installs another; each new engine starts with a fresh null device.
#pragma once

#include <memory>

#include "engine/audio/IAudio.h"

namespace eng {

class AudioSystem {
  public:
    static IAudio& device();
    // Installs a device (null restores a fresh null device); returns the previous one.
    static std::unique_ptr<IAudio> SetDevice(std::unique_ptr<IAudio> device);
    // Joins the current engine's frame (once per engine). Audio sources call it.
    static void EnsureHooked();
};

}  // namespace eng
