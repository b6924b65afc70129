/*
 * Moves the one shared emitter to the asking member before each burst.
 */
#include "game/fish/SchoolBubbles.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace tarn {

void SchoolBubbles::Awake() {
    if (!_bubbleParticles) _bubbleParticles = GetComponent<eng::ParticleSystem>();
}

void SchoolBubbles::EmitBubbles(const eng::Vector3& pos, float amount) {
    eng::ParticleSystem* ps = _bubbleParticles.Get();
    if (!ps) return;
    // With the default 0.25, a speed of 10 gives 2.5 and so 2 bubbles; below 4 none appear.
    const float count = _speedEmitMultiplier * amount;
    if (count < 1.0f) return;
    ps->transform()->set_position(pos);
    ps->Emit(eng::Mathf::Clamp(int(count), _minBubbles, _maxBubbles));
}

}  // namespace tarn
