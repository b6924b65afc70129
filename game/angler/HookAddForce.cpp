/*
 * Steadies the hook during a lure action and pushes it along the lure while the player reels in.
 */
#include "game/angler/HookAddForce.h"

#include "engine/physics/Rigidbody.h"
#include "game/angler/PlayerManager.h"

namespace tarn {

void HookAddForce::Awake() {
    mInitLocalPosition = transform()->localPosition();
}

void HookAddForce::Update() {
    if (!PlayerManager::IsCreateAlive()) return;
    PlayerManager* pm = PlayerManager::Instance();
    if (pm->getLureStateInfo().IsAction) {
        eng::Vector3 p = transform()->localPosition();
        // Only y and z return to the values saved in Awake; x stays free.
        p.y = mInitLocalPosition.y;
        p.z = mInitLocalPosition.z;
        transform()->set_localPosition(p);
    }
    const Player* player = pm->Player();
    eng::GameObject* lure = m_ParentLure.Get();
    eng::Rigidbody* body = GetComponent<eng::Rigidbody>();
    // VelocityChange ignores mass, so m_Force is a speed added on each reeling frame.
    if (player && player->ReelIn && lure && body)
        body->AddForce(lure->transform()->forward() * m_Force, eng::ForceMode::VelocityChange);
}

}  // namespace tarn
