// Physics on a course-sized ground: 257 × 257 cells of 1 m as a height field.
//   BM_GroundRays: 1,000 down rays of unlimited length against the ground layer.
//   BM_MovingTriggers: one fixed step with 500 trigger spheres that move every step, on the default
//     layer over the "Ground" layer with the game's collision matrix, and nothing listening for their
//     contacts (as the fish's triggers).
//   BM_MovingTriggersHeard: the same with a behaviour on every sphere that hears its contacts with the
//     ground and each other.
//   BM_StepWithRays: both together, as a busy outing's step would see them (each ray first checks
//     every collider for moves: auto sync); BM_StepWithRaysNoAutoSync without that check.
// Times are per iteration (1,000 rays, or one step), in microseconds, and per ray or per sphere.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {

constexpr int kCells = 257;
constexpr int kRays = 1000;
constexpr int kSpheres = 500;

// A deterministic spread of points over the course.
struct Lcg {
    uint32_t s = 12345;
    float Next() {
        s = s * 1664525u + 1013904223u;
        return float(s >> 8) / float(1u << 24);
    }
};

float GroundHeight(float x, float z) {
    return 3.0f * std::sin(x * 0.05f) * std::cos(z * 0.07f) - 2.0f;
}

void BuildCourse() {
    eng::GameObject* ground = eng::GameObject::Create("Ground");
    ground->set_layer(8);
    auto* hf = ground->AddComponent<eng::HeightFieldCollider>();
    const int n = kCells + 1;
    std::vector<float> heights(size_t(n) * n);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) heights[size_t(r) * n + c] = GroundHeight(float(c), float(r));
    hf->SetHeights(n, n, 1.0f, std::move(heights));
}

class Counter : public eng::Behaviour {
  public:
    int stays = 0;
    void OnTriggerStay(eng::Collider*) override { ++stays; }
};

// Moves every sphere along its own circle, each fixed step.
class Mover : public eng::Behaviour {
  public:
    std::vector<eng::Transform*> spheres;
    std::vector<eng::Vector3> centres;
    float t = 0;
    void FixedUpdate() override {
        t += eng::Time::fixedDeltaTime();
        for (size_t i = 0; i < spheres.size(); ++i) {
            const float a = t * 2.0f + float(i);
            spheres[i]->set_position(centres[i] + eng::Vector3(std::cos(a), 0, std::sin(a)) * 2.0f);
        }
    }
};

void BuildSpheres(bool heard) {
    Lcg rng;
    auto* mover = eng::GameObject::Create("Mover")->AddComponent<Mover>();
    for (int i = 0; i < kSpheres; ++i) {
        eng::GameObject* go = eng::GameObject::Create("Sphere");
        const float x = 10 + rng.Next() * (kCells - 20), z = 10 + rng.Next() * (kCells - 20);
        const eng::Vector3 centre(x, GroundHeight(x, z) + 0.3f, z);
        go->transform()->set_position(centre);
        auto* s = go->AddComponent<eng::SphereCollider>();
        s->set_radius(0.5f);
        s->set_isTrigger(true);
        if (heard) go->AddComponent<Counter>();
        mover->spheres.push_back(go->transform());
        mover->centres.push_back(centre);
    }
}

std::vector<eng::Vector3> RayOrigins() {
    Lcg rng;
    rng.s = 777;
    std::vector<eng::Vector3> out;
    for (int i = 0; i < kRays; ++i) out.emplace_back(rng.Next() * kCells, 0.0f, rng.Next() * kCells);
    return out;
}

void PerUnit(benchmark::State& state, const char* name, int units) {
    state.counters[name] = benchmark::Counter(
        double(units), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

int CastAll(const std::vector<eng::Vector3>& origins) {
    int hits = 0;
    eng::RaycastHit hit;
    for (const auto& o : origins) {
        // From above the highest ground, unlimited, against "Ground" as the fish and the lure do.
        hits +=
            eng::Physics::Raycast(o + eng::Vector3(0, 10, 0), {0, -1, 0}, hit, eng::Mathf::Infinity, 1 << 8);
    }
    return hits;
}

void BM_GroundRays(benchmark::State& state) {
    eng::Engine engine;
    BuildCourse();
    const auto origins = RayOrigins();
    engine.Step(0.02f);
    for (auto _ : state) benchmark::DoNotOptimize(CastAll(origins));
    state.counters["rays"] = kRays;
    PerUnit(state, "per_ray", kRays);
}
BENCHMARK(BM_GroundRays)->Unit(benchmark::kMicrosecond);

void MovingTriggers(benchmark::State& state, bool heard) {
    eng::Engine engine;
    BuildCourse();
    BuildSpheres(heard);
    engine.Step(0.02f);
    for (auto _ : state) engine.Step(0.02f);  // exactly one fixed step per frame
    state.counters["spheres"] = kSpheres;
    PerUnit(state, "per_sphere", kSpheres);
}
void BM_MovingTriggers(benchmark::State& state) {
    MovingTriggers(state, false);
}
BENCHMARK(BM_MovingTriggers)->Unit(benchmark::kMicrosecond);
void BM_MovingTriggersHeard(benchmark::State& state) {
    MovingTriggers(state, true);
}
BENCHMARK(BM_MovingTriggersHeard)->Unit(benchmark::kMicrosecond);

void BM_StepWithRays(benchmark::State& state) {
    eng::Engine engine;
    BuildCourse();
    BuildSpheres(true);
    const auto origins = RayOrigins();
    engine.Step(0.02f);
    for (auto _ : state) {
        engine.Step(0.02f);
        benchmark::DoNotOptimize(CastAll(origins));
    }
    state.counters["spheres"] = kSpheres;
    state.counters["rays"] = kRays;
    PerUnit(state, "per_ray", kRays);
}
BENCHMARK(BM_StepWithRays)->Unit(benchmark::kMicrosecond);

// The same with auto sync off: the world is brought up to date at the step only, so the rays skip
// the per-query check of every collider.
void BM_StepWithRaysNoAutoSync(benchmark::State& state) {
    eng::Engine engine;
    BuildCourse();
    BuildSpheres(true);
    const auto origins = RayOrigins();
    eng::Physics::set_autoSyncTransforms(false);
    engine.Step(0.02f);
    for (auto _ : state) {
        engine.Step(0.02f);
        benchmark::DoNotOptimize(CastAll(origins));
    }
    state.counters["spheres"] = kSpheres;
    state.counters["rays"] = kRays;
    PerUnit(state, "per_ray", kRays);
}
BENCHMARK(BM_StepWithRaysNoAutoSync)->Unit(benchmark::kMicrosecond);

}  // namespace
