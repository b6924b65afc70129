// The lure's hook: it keeps its height while an action plays and is pulled along the lure while the
// player reels.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace tarn {

class HookAddForce : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> m_ParentLure;
    float m_Force = 0.0f;  // velocity added each frame of reeling

    void Awake() override;
    void Update() override;

  private:
    eng::Vector3 mInitLocalPosition;
};

}  // namespace tarn
