// The hook gauge of the hooked fish as a bar filling left to right, a hook marker travelling along it
// and a hook sprite that shakes harder as the gauge fills.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace tarn {

class TensionGauge : public eng::Behaviour {
  public:
    enum class MotionIndex { NoMotion = 0, Yure00 = 1, Yure01 = 2, Num = 3 };
    static constexpr std::array<const char*, 3> MotionName = {"NoMotion", "Yure00", "Yure01"};

    eng::Ref<eng::GameObject> m_BlackBar, m_HookAnimation, m_HookSprite;

    // The hook sprite's motion for a gauge share v (0..1).
    static MotionIndex Motion(float v);
    MotionIndex CurrentMotion() const { return mMotion; }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

  private:
    eng::Vector3 mInitHookPos;
    float mMoveWidth = 0.0f;
    bool mHookSpriteInitPosFlag = false;
    MotionIndex mMotion = MotionIndex::NoMotion;
    eng::Vector3 mHookBase, mHookScaled;
    bool mHookScaledValid = false;
};

}  // namespace tarn
