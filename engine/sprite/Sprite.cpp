#include "engine/sprite/Sprite.h"

namespace eng {

namespace {
Sprite::AwakeHook& Hook() {
    static Sprite::AwakeHook hook;
    return hook;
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
