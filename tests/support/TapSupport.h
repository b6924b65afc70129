// A tap on a 2D screen object as a player gives it: where the object shows through the 2D camera,
// a touch down in one frame, up in the next, then frames for what it led to.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/sprite/SpriteCamera.h"
#include "tests/engine/ui/TouchFeed.h"

namespace tarn::test {

// The screen point of the middle of `go`.
inline eng::Vector2 ScreenPointOf(eng::GameObject* go) {
    const eng::Vector3 p = eng::SpriteCamera::Main()->WorldToScreenPoint(go->transform()->position());
    return {p.x, p.y};
}

// Touch `touch` down on `go`, up a frame later, then `settle` more frames.
inline void TapOn(TouchFeed& feed, eng::Engine& engine, eng::GameObject* go, int touch, int settle = 2) {
    const eng::Vector2 at = ScreenPointOf(go);
    feed.Down(touch, at.x, at.y);
    engine.RunFrames(1);
    feed.Up(touch);
    engine.RunFrames(settle);
}

}  // namespace tarn::test
