/*
 * Both the per-frame countdown and the switch-off end in one guarded removal, which does nothing
 * without a live parent.
 */
#include "game/fish/DestroyEffectParentTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace tarn {

void DestroyEffectParentTimer::DestroyParent() {
    eng::Transform* parent = transform()->parent();
    if (parent && eng::IsAlive(parent->gameObject())) eng::Destroy(parent->gameObject());
}

void DestroyEffectParentTimer::LateUpdate() {
    // Tested before the subtraction: 0.5 s with frames of 0.2 s removes the parent on the fourth
    // frame.
    if (mTimer <= 0.0f) DestroyParent();
    mTimer -= eng::Time::deltaTime();
}

void DestroyEffectParentTimer::OnDisable() {
    DestroyParent();
}

}  // namespace tarn
