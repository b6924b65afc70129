// A tap on the middle of a shown object through the 2D camera, as a player gives it: down in one
// frame, up in the next, then two frames for what it opened to settle.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/sprite/SpriteCamera.h"
#include "tests/engine/ui/TouchFeed.h"

namespace tarn::test {

// `step` runs that many frames.
inline void TapShown(TouchFeed& feed, eng::GameObject* go, const std::function<void(int)>& step) {
    ASSERT_TRUE(go && go->activeInHierarchy()) << (go ? go->name() : "(none)");
    const eng::Vector3 p = eng::SpriteCamera::Main()->WorldToScreenPoint(go->transform()->position());
    feed.Down(5, p.x, p.y);
    step(1);
    feed.Up(5);
    step(2);
}

}  // namespace tarn::test
