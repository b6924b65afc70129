/*
 * The flag rises on a stay call, not on entry, and one collider's exit clears it until the next
 * stay call.
 */
#include "game/fish/RodUpCollision.h"

#include "game/debug/DebugManager.h"

namespace tarn {

void RodUpCollision::OnTriggerEnter(eng::Collider* /*other*/) {
    DebugManager::DebugLog("Enter");
}

void RodUpCollision::OnTriggerStay(eng::Collider* /*other*/) {
    mIsColliderHit = true;
}

void RodUpCollision::OnTriggerExit(eng::Collider* /*other*/) {
    mIsColliderHit = false;
}

}  // namespace tarn
