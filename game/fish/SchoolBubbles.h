// The bubble emitter of a school: members ask it to emit where they swim, more the faster they go.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"

namespace tarn {

class SchoolBubbles : public eng::Behaviour {
  public:
    eng::Ref<eng::ParticleSystem> _bubbleParticles;  // its own when unset
    float _emitEverySecond = 0.01f;
    float _speedEmitMultiplier = 0.25f;
    int _minBubbles = 0;
    int _maxBubbles = 5;

    void Awake() override;
    // Emits the whole part of multiplier × amount, within the bounds, when that is at least 1.
    void EmitBubbles(const eng::Vector3& pos, float amount);
};

}  // namespace tarn
