/*
 * Holds one audio device per engine run and updates it from an end-of-frame hook, which is added
 * when the run's state is built.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
// Each run starts with the silent device until the platform installs its own.
struct State {
    std::unique_ptr<IAudio> device = std::make_unique<NullAudio>();
    State() = default;
    explicit State(Engine& engine) {
        // Reads the device through this at each call, so one installed later needs no new hook.
        engine.AddHook(Engine::Phase::EndOfFrame,
                       [this] { device->Update(Time::unscaledDeltaTime(), AudioSource::All()); });
    }
};
State& S() {
    return Engine::CurrentRunState<State>();
}
}  // namespace

void AudioSystem::EnsureHooked() {
    S();
}

IAudio& AudioSystem::device() {
    return *S().device;
}

std::unique_ptr<IAudio> AudioSystem::SetDevice(std::unique_ptr<IAudio> device) {
    if (!device) device = std::make_unique<NullAudio>();
    // After the swap the parameter owns the previous device, which passes to the caller.
    std::swap(S().device, device);
    return device;
}

}  // namespace eng
