// A tap on the middle of a shown object through the 2D camera, as a player gives it, for fixtures
// whose frames do more than run the engine (a window's draws): down in one frame, up in the next,
// then two frames for what it opened to settle.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/TapSupport.h"

namespace tarn::test {

// `step` runs that many frames.
inline void TapShown(TouchFeed& feed, eng::GameObject* go, const std::function<void(int)>& step) {
    ASSERT_TRUE(go && go->activeInHierarchy()) << (go ? go->name() : "(none)");
    const eng::Vector2 at = ScreenPointOf(go);
    feed.Down(5, at.x, at.y);
    step(1);
    feed.Up(5);
    step(2);
}

}  // namespace tarn::test
