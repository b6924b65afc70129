#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineBinding.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
struct State {
    std::unique_ptr<IAudio> device = std::make_unique<NullAudio>();
    EngineBinding binding;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void AudioSystem::EnsureHooked() {
    State& s = S();
    if (!s.binding.Attach()) return;
    s.device = std::make_unique<NullAudio>();
    Engine::Current()->AddHook(Engine::Phase::EndOfFrame,
                               [] { S().device->Update(Time::unscaledDeltaTime(), AudioSource::All()); });
}

IAudio& AudioSystem::device() {
    EnsureHooked();
    return *S().device;
}

std::unique_ptr<IAudio> AudioSystem::SetDevice(std::unique_ptr<IAudio> device) {
    EnsureHooked();
    if (!device) device = std::make_unique<NullAudio>();
    std::swap(S().device, device);
    return device;
}

}  // namespace eng
