// The engine's own costs at scale, each reported per behaviour so figures compare across machines:
//   BM_EngineFrame/N: one frame with N behaviours, each doing a little work in Update and in a
//     coroutine that resumes every frame.
//   BM_Teardown/N: a scene change away from N behaviours, each with a nested coroutine, a timed
//     coroutine, a pending delayed call and a child object.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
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

void PerBehaviour(benchmark::State& state, int count) {
    state.counters["behaviours"] = count;
    state.counters["ns_per_behaviour"] = benchmark::Counter(
        double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_EngineFrame(benchmark::State& state) {
    const int count = int(state.range(0));
    eng::Engine engine;
    for (int i = 0; i < count; ++i) eng::GameObject::Create("worker")->AddComponent<Worker>();
    engine.Step();  // Start and the first resume
    for (auto _ : state) engine.Step();
    PerBehaviour(state, count);
}
BENCHMARK(BM_EngineFrame)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Everything a behaviour can leave behind when its scene goes.
class Busy : public eng::Behaviour {
  public:
    void Start() override {
        StartCoroutine(Outer());
        StartCoroutine(Sleep());
        Invoke("Ping", 100.0f);
    }
    void Ping() {}
    eng::Coroutine Outer() { co_await Inner(); }
    eng::Coroutine Inner() {
        for (;;) co_await eng::NextFrame{};
    }
    eng::Coroutine Sleep() { co_await eng::WaitForSeconds{100.0f}; }
    TARN_METHODS(Busy, Ping);
};

void BM_Teardown(benchmark::State& state) {
    const int count = int(state.range(0));
    eng::Engine engine;
    eng::SceneManager::RegisterScene("Busy", [count](eng::Scene&) {
        for (int i = 0; i < count; ++i) {
            eng::GameObject* go = eng::GameObject::Create("busy");
            go->AddComponent<Busy>();
            eng::GameObject::Create("child", go->transform());
        }
    });
    eng::SceneManager::RegisterScene("Empty", [](eng::Scene&) {});
    for (auto _ : state) {
        state.PauseTiming();
        eng::SceneManager::LoadSceneImmediate("Busy");
        engine.Step();  // Start: the coroutines and the delayed call begin
        state.ResumeTiming();
        eng::SceneManager::LoadSceneImmediate("Empty");
    }
    PerBehaviour(state, count);
}
BENCHMARK(BM_Teardown)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
