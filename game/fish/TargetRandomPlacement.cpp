/*
 * Moves the object to a random spot around its home, which is recorded once and is the base of
 * every offset.
 */
#include "game/fish/TargetRandomPlacement.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace tarn {

void TargetRandomPlacement::Start() {
    // Without this guard a later Start would take an already jittered position for home.
    if (mStarted) return;
    mStarted = true;
    mLoacalInitPosition = transform()->localPosition();
}

void TargetRandomPlacement::randomLocalPosition() {
    Start();  // a point picked in the frame it was made still has its home
    using eng::Random;
    const float mx = Random::Range(0.0f, m_RandomXYZ.x);
    const float my = Random::Range(0.0f, m_RandomXYZ.y);
    const float mz = Random::Range(0.0f, m_RandomXYZ.z);
    // Size and sign are drawn separately: mx 0.4 with sx -1 lands 0.4 below home on x.
    const float sx = Random::Range(0, 2) == 1 ? -1.0f : 1.0f;
    const float sy = Random::Range(0, 2) == 1 ? -1.0f : 1.0f;
    const float sz = Random::Range(0, 2) == 1 ? -1.0f : 1.0f;
    transform()->set_localPosition(mLoacalInitPosition + eng::Vector3(sx * mx, sy * my, sz * mz));
}

}  // namespace tarn
