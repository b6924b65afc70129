// The iPhone's vibration: the device's own fixed buzz, repeated. One instance for the whole run; a
// later copy removes its object at creation. The game itself vibrates through HandheldUtil.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tarn {

class Vibrate_iOS : public eng::Behaviour {
  public:
    // The length asked of the host for one built-in buzz: the phone's own pulse is about this long.
    static constexpr int BuiltInVibrationMs = 400;

    static Vibrate_iOS* Instance() { return s_Instance.Get(); }

    void Awake() override;
    void OnDestroy() override;

    // Buzzes once for every frame time that fits in VibrateTime milliseconds, all in this frame.
    eng::Coroutine LoopVibrate(int64_t VibrateTime);

  private:
    static inline eng::Ref<Vibrate_iOS> s_Instance;
};

}  // namespace tarn
