/*
 * Keeps one creation hook in the engine's current run state and calls it, unless it is empty, once
 * OnCreate has returned.
 */
#include "engine/sprite/Sprite.h"

#include "engine/core/Engine.h"

namespace eng {

namespace {
struct AwakeHookOfRun {
    Sprite::AwakeHook hook;
};
Sprite::AwakeHook& Hook() {
    return Engine::CurrentRunState<AwakeHookOfRun>().hook;
}
}  // namespace

void Sprite::SetAwakeHook(AwakeHook hook) {
    Hook() = std::move(hook);
}

void Sprite::Awake() {
    OnCreate();
    if (Hook()) Hook()(this);
}

}  // namespace eng
