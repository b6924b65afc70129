/*
 * Keeps a followed target current and advances the rig once per engine step. The fixed, late and
 * manual entry points all lead to Tick, and m_UpdateType lets just one of them through. Tick
 * renews the target before FollowTarget runs, so a subclass moves with the current one.
 */
#include "game/outing/AbstractTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace tarn {

void AbstractTarget::StartStep() {
    if (m_AutoTargetPlayer) FindAndTargetPlayer();
    eng::Transform* target = m_Target.Get();
    // Looked up once here, so a target set later in this class does not refresh the body.
    targetRigidbody = target ? target->gameObject()->GetComponent<eng::Rigidbody>() : nullptr;
}

void AbstractTarget::FindAndTargetPlayer() {
    if (eng::GameObject* player = eng::GameObject::FindWithTag("Player")) SetTarget(player->transform());
}

void AbstractTarget::Tick(float deltaTime) {
    eng::Transform* target = m_Target.Get();
    // An inactive target counts as lost; if no player is found either, the old target stays.
    if (m_AutoTargetPlayer && (!target || !target->gameObject()->activeInHierarchy())) FindAndTargetPlayer();
    FollowTarget(deltaTime);
}

void AbstractTarget::FixedUpdate() {
    if (m_UpdateType == UpdateType::FixedUpdate) Tick(eng::Time::fixedDeltaTime());
}

void AbstractTarget::LateUpdate() {
    if (m_UpdateType == UpdateType::LateUpdate) Tick(eng::Time::deltaTime());
}

void AbstractTarget::ManualUpdate() {
    if (m_UpdateType == UpdateType::ManualUpdate) Tick(eng::Time::deltaTime());
}

}  // namespace tarn
