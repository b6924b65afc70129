// A headless engine of a chosen screen size with a touch feed, for the menus' touch reader and its
// readers fed as the platform feeds them.
#pragma once

#include <memory>

#include "engine/input/Input.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/EngineFixture.h"

namespace tarn::test {

class TouchReaderFixture : public EngineFixture {
  protected:
    void Configure(eng::EngineConfig& config) override {
        config.width = width;
        config.height = height;
    }
    void SetUp() override {
        EngineFixture::SetUp();
        feed = std::make_unique<TouchFeed>(engine());
    }
    void TearDown() override {
        feed.reset();
        eng::Input::Reset();
        EngineFixture::TearDown();
    }

    // The screen of the engine the next SetUp makes.
    int width = 1280, height = 720;
    std::unique_ptr<TouchFeed> feed;
};

}  // namespace tarn::test
