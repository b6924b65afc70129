#include "game/device/Vibrate_iOS.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"

namespace tarn {

void Vibrate_iOS::Awake() {
    if (s_Instance && !s_Instance.Refers(this)) {
        eng::Destroy(gameObject());
        return;
    }
    s_Instance = this;
    eng::DontDestroyOnLoad(gameObject());
}

void Vibrate_iOS::OnDestroy() {
    if (s_Instance.Refers(this)) s_Instance.Reset();
}

eng::Coroutine Vibrate_iOS::LoopVibrate(int64_t VibrateTime) {
    eng::Log::Info("vibration start");
    // The loop never waits: the remainder only counts how many buzzes fit, all sent in one frame.
    float remainder = float(VibrateTime) * 0.001f;
    const float frameTime = eng::Time::deltaTime();
    while (remainder > 0) {
        eng::Host::Vibrator().Vibrate(BuiltInVibrationMs);
        if (frameTime <= 0) break;  // a paused frame would never use the remainder up
        remainder -= frameTime;
    }
    eng::Log::Info("vibration End");
    co_return;
}

}  // namespace tarn
