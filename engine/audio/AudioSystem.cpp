#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
struct State {
    std::unique_ptr<IAudio> device = std::make_unique<NullAudio>();
    std::weak_ptr<int> engineToken;  // expires with the engine whose hook holds it
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void AudioSystem::EnsureHooked() {
    State& s = S();
    Engine* engine = Engine::Current();
    if (!engine || !s.engineToken.expired()) return;
    auto token = std::make_shared<int>(0);
    s.engineToken = token;
    s.device = std::make_unique<NullAudio>();
    engine->AddHook(Engine::Phase::EndOfFrame,
                    [token] { S().device->Update(Time::unscaledDeltaTime(), AudioSource::All()); });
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
