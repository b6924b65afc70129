// A headless engine for one test: fixed 1/30 s frames (or the test's own rate), seed 1, the project's
// assets and a temporary data folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "game/scenes/GameLinks.h"
#include "tests/support/TempDir.h"

namespace tarn::test {

class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::EngineConfig config;
        config.seed = 1;
        config.fps = framesPerSecond;
        config.dataFolder = m_Data.Path();
        Configure(config);
        m_Engine = std::make_unique<eng::Engine>(config);
        // As the game does at start-up: a test that makes a manager by hand gets the same wiring.
        InstallGameLinks();
    }
    void TearDown() override { m_Engine.reset(); }
    // A test's own settings of the engine (its screen size, for one) before it is made.
    virtual void Configure(eng::EngineConfig&) {}

    eng::Engine& engine() { return *m_Engine; }
    void Step(int frames = 1) { m_Engine->RunFrames(frames); }
    bool RunUntil(const std::function<bool()>& pred, float maxSeconds) {
        return m_Engine->RunUntil(pred, maxSeconds);
    }
    const TempDir& data() const { return m_Data; }

    // The frame rate of the engine the next SetUp makes, as `tarn --headless --fps` sets it.
    int framesPerSecond = 30;
    // The test's whole set-up again, over a new engine drawing `fps` frames a second.
    void RestartAt(int fps) {
        TearDown();
        framesPerSecond = fps;
        SetUp();
    }

  private:
    TempDir m_Data;
    std::unique_ptr<eng::Engine> m_Engine;
};

}  // namespace tarn::test
