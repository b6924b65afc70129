/*
 * Polls an effect each frame and destroys it, or its parent, when it is spent. The base caches the
 * particle system in Awake and the derived checks read it through Particles(); without one, those
 * polls remove nothing. SimpleEffect stands apart and follows an animation instead.
 */
#include "game/fish/DestroyEffects.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace tarn {

void EffectDestroyerBase::Awake() {
    mParticle = GetComponent<eng::ParticleSystem>();
}

void EffectDestroyerBase::DestroySelf() {
    if (eng::IsAlive(gameObject())) eng::Destroy(gameObject());
}

void EffectDestroyerBase::DestroyParent() {
    eng::Transform* parent = transform()->parent();
    if (parent && eng::IsAlive(parent->gameObject())) eng::Destroy(parent->gameObject());
}

void DestroyAliveCheckEffect::Update() {
    if (eng::ParticleSystem* p = Particles(); p && !p->IsAlive()) DestroySelf();
}

void DestroyAliveCheckEffectParent::LateUpdate() {
    if (eng::ParticleSystem* p = Particles(); p && !p->IsAlive()) DestroyParent();
}

void destroyEffect::Update() {
    // Only the count is asked, so a system that has emitted nothing by the first Update is removed
    // too.
    if (eng::ParticleSystem* p = Particles(); p && p->particleCount() == 0) DestroySelf();
}

void destroyEffect::OnDisable() {
    DestroySelf();
}

void destroyEffectParent::LateUpdate() {
    if (eng::ParticleSystem* p = Particles(); p && p->particleCount() == 0) DestroyParent();
}

void DestroyEffectTimer::Update() {
    // Without a particle system the timer still runs down, but the object stays.
    if (Particles() && mTimer <= 0.0f) DestroySelf();
    mTimer -= eng::Time::deltaTime();
}

void SimpleEffect::Check() {
    eng::Animation* animation = targetAnimation.Get();
    // An unset animation counts as finished.
    if (!animation || !animation->isPlaying()) {
        if (eng::IsAlive(gameObject())) eng::Destroy(gameObject());
    }
}

void SimpleEffect::Start() {
    Check();
}

void SimpleEffect::Update() {
    Check();
}

}  // namespace tarn
