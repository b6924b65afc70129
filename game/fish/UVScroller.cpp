/*
 * Advances a separate running time for each texture axis every fixed step and writes both offsets
 * to the materials.
 */
#include "game/fish/UVScroller.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace tarn {

float UVScroller::Step(float& t, float period, float dt) {
    // A still axis leaves t untouched and never reaches the division.
    if (period == 0.0f || !std::isfinite(period)) return 0.0f;
    const float length = std::fabs(period);
    // At t 0.5, period 2 gives 0.25 and period -2 gives 0.75.
    const float offset = period > 0.0f ? t / length : 1.0f - t / length;
    t = t + dt > length ? 0.0f : t + dt;
    return offset;
}

void UVScroller::FixedUpdate() {
    const float dt = eng::Time::fixedDeltaTime();
    const float u = Step(mNowFrameU, scrollFrameU, dt);
    const float v = Step(mNowFrameV, scrollFrameV, dt);
    eng::Renderer* renderer = GetComponent<eng::Renderer>();
    if (!renderer) return;
    for (const auto& material : renderer->materials())
        if (material) material->set_mainTextureOffset({u, v});
}

}  // namespace tarn
