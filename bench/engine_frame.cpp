// One engine frame with many behaviours, each doing a little work in Update and in a coroutine
// that resumes every frame. Reported as nanoseconds per behaviour per frame.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

class Worker : public eng::Behaviour {
  public:
    float value = 0;
    void Start() override { StartCoroutine(Tick()); }
    void Update() override { value += eng::Time::deltaTime() * 0.5f; }
    eng::Coroutine Tick() {
        for (;;) {
            value *= 0.999f;
            co_await eng::NextFrame{};
        }
    }
};

void BM_EngineFrame(benchmark::State& state) {
    const int count = int(state.range(0));
    eng::Engine engine;
    for (int i = 0; i < count; ++i) eng::GameObject::Create("worker")->AddComponent<Worker>();
    engine.Step();  // Start and the first resume
    for (auto _ : state) engine.Step();
    state.counters["ns_per_behaviour"] = benchmark::Counter(
        double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
