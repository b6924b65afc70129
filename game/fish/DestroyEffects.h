// The components that remove a short-lived effect once it is spent: by its particle system's life
// or particle count, or by a timer; some remove the effect's holder (its parent) instead.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace eng {
class Animation;
class ParticleSystem;
}  // namespace eng

namespace tarn {

// Shared by the family: the particle system of its own object, taken at creation.
class EffectDestroyerBase : public eng::Behaviour {
  public:
    void Awake() override;

  protected:
    eng::ParticleSystem* Particles() const { return mParticle.Get(); }
    void DestroySelf();
    void DestroyParent();

  private:
    eng::Ref<eng::ParticleSystem> mParticle;
};

// Removes its own object once the particle system is no longer alive.
class DestroyAliveCheckEffect : public EffectDestroyerBase {
  public:
    void Update() override;
};

// Removes the parent once the particle system is no longer alive, after movement.
class DestroyAliveCheckEffectParent : public EffectDestroyerBase {
  public:
    void LateUpdate() override;
};

// Removes its own object once the particle system has no particle, or when switched off.
class destroyEffect : public EffectDestroyerBase {
  public:
    void Update() override;
    void OnDisable() override;
};

// Removes the parent once the particle system has no particle, after movement.
class destroyEffectParent : public EffectDestroyerBase {
  public:
    void LateUpdate() override;
};

// Removes its own object once its timer has run out.
class DestroyEffectTimer : public EffectDestroyerBase {
  public:
    float mTimer = 0.5f;  // seconds

    void Update() override;
};

// Removes its object on the first frame its animation is not playing.
class SimpleEffect : public eng::Behaviour {
  public:
    eng::Ref<eng::Animation> targetAnimation;

    void Start() override;
    void Update() override;

  private:
    void Check();
};

}  // namespace tarn
