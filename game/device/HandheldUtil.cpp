#include "game/device/HandheldUtil.h"

#include <limits>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"

namespace tarn {

namespace {
// One instance per run: a new engine brings new host services, and the old instance asked the old ones.
struct State {
    std::unique_ptr<HandheldUtil> instance;
};
}  // namespace

HandheldUtil& HandheldUtil::Instance() {
    State& s = eng::Engine::CurrentRunState<State>();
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
