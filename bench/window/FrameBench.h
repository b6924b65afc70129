// The measuring loop the drawing benchmarks share: an engine at 1280 × 720, with the OpenGL window
// or the null renderer, a scene built by the caller, then one frame per iteration.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/sdl/GlRenderer.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/RenderSystem.h"

namespace tarn::bench {

constexpr int kFrameWidth = 1280, kFrameHeight = 720;

template <typename Build>
void MeasureFrames(benchmark::State& state, bool window, Build build) {
    eng::EngineConfig config;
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
    build();
    engine.Step(1.0f / 30);
    for (auto _ : state) engine.Step(1.0f / 30);
    // To look at what was measured: TARN_BENCH_SHOT=frame.png writes the last frame.
    if (const char* shot = std::getenv("TARN_BENCH_SHOT"); shot && window)
        eng::RenderSystem::CaptureScreenshot(shot);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    if (window && platform->renderer()) {
        state.counters["worldCalls"] = platform->renderer()->lastCameraDrawCalls();
        state.counters["layerCalls"] = platform->renderer()->lastLayerDrawCalls();
    }
    platform.reset();
}

}  // namespace tarn::bench
