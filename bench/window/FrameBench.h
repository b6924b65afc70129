// The measuring loop the drawing benchmarks share: an engine at 1280 × 720, with the OpenGL window
// or the null renderer, a scene built by the caller, then one frame per iteration.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <type_traits>

#include "bench/BenchData.h"
#include "engine/core/Engine.h"
#include "engine/platform/sdl/GlRenderer.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/RenderSystem.h"

namespace tarn::bench {

constexpr int kFrameWidth = 1280, kFrameHeight = 720;

// CPU milliseconds used so far by every thread of the process.
inline double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// warm: frames stepped after the build before measuring (a real scene's fades and placement). The
// build may take the engine, to step it on the way to the screen it measures. drawEveryFrame: the
// world is drawn in every frame even when it stands still, for measuring what drawing it costs.
template <typename Build>
void MeasureFrames(benchmark::State& state, bool window, Build build, int warm = 1,
                   bool drawEveryFrame = false) {
    BenchDataFolder data;
    eng::EngineConfig config = data.Config();
    config.headless = !window;
    config.width = kFrameWidth;
    config.height = kFrameHeight;
    eng::Engine engine(config);
    std::unique_ptr<eng::sdl::SdlPlatform> platform;
    if (window) {
        platform = std::make_unique<eng::sdl::SdlPlatform>();
        eng::sdl::SdlPlatform::Options options;
        options.width = kFrameWidth;
        options.height = kFrameHeight;
        options.audio = false;
        options.keepShownFrame = std::getenv("TARN_BENCH_SHOT") != nullptr;
        if (!platform->Open(options)) {
            state.SkipWithError("no window could be opened (run under xvfb-run)");
            return;
        }
    }
    if (window && platform->renderer()) platform->renderer()->set_reuseWorld(!drawEveryFrame);
    if constexpr (std::is_invocable_v<Build&, eng::Engine&>)
        build(engine);
    else
        build();
    for (int i = 0; i < warm; ++i) engine.Step(1.0f / 30);
    const double cpuBefore = ProcessCpuMs();
    int reused = 0;
    for (auto _ : state) {
        engine.Step(1.0f / 30);
        if (window && platform->renderer()) reused += platform->renderer()->lastFrameReusedWorld() ? 1 : 0;
    }
    // The CPU time of every thread (the rasteriser's too) per frame: steadier than the wall clock
    // on a shared machine, and what a frame costs on one core.
    state.counters["cpuAllMs"] =
        (ProcessCpuMs() - cpuBefore) / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    // To look at what was measured: TARN_BENCH_SHOT=frame.png writes the last frame.
    if (const char* shot = std::getenv("TARN_BENCH_SHOT"); shot && window)
        eng::RenderSystem::CaptureScreenshot(shot);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    if (window && platform->renderer()) {
        state.counters["worldCalls"] = platform->renderer()->lastCameraDrawCalls();
        state.counters["layerCalls"] = platform->renderer()->lastLayerDrawCalls();
        // The share of frames that showed the frame before's world again instead of drawing it.
        state.counters["worldReused"] =
            double(reused) / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    }
    platform.reset();
}

}  // namespace tarn::bench
