#include "game/device/HandheldUtil.h"

#include <limits>
#include <memory>
#include "engine/core/EngineBinding.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"

namespace tarn {

namespace {
struct State {
    std::unique_ptr<HandheldUtil> instance;
    eng::EngineBinding binding;  // the engine the instance was made under
};
State& S() {
    static State s;
    return s;
}
}  // namespace

HandheldUtil& HandheldUtil::Instance() {
    State& s = S();
    // A new engine brings new host services: the old instance asked the old ones.
    if (s.binding.Attach()) s.instance.reset();
    if (!s.instance) s.instance.reset(new HandheldUtil());
    return *s.instance;
}

HandheldUtil::HandheldUtil() {
    // The service is asked for once, as the device's motor does not come and go.
    mHasVibrator = eng::Host::Vibrator().HasVibrator();
    eng::Log::Info("HandheldUtil Init");
}

eng::IVibrator* HandheldUtil::vibrator() const {
    // Looked up at each use: the host may replace its service objects, a kept pointer could dangle.
    return mHasVibrator ? &eng::Host::Vibrator() : nullptr;
}

void HandheldUtil::Vibrate(int64_t msec) {
    eng::Log::Info("Vibrate On");
    eng::IVibrator* motor = vibrator();
    if (!motor) {
        eng::Log::Info("Vibrate Failure");
        return;
    }
    const int64_t longest = std::numeric_limits<int>::max();
    motor->Vibrate(int(msec > longest ? longest : msec));
    eng::Log::Info("Vibrate Succes");
}

}  // namespace tarn
