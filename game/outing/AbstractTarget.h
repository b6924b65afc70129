// The follow rig under the cast-point view, the companion window and the boat camera: a target to
// follow (the object tagged "Player" when it has none) and a follow step run in the physics step,
// the late step or only when asked.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/outing/CameraBase.h"

namespace eng {
class Rigidbody;
}

namespace tarn {

class AbstractTarget : public CameraBase {
  public:
    enum class UpdateType { FixedUpdate = 0, LateUpdate = 1, ManualUpdate = 2 };

    eng::Ref<eng::Transform> m_Target;
    bool m_AutoTargetPlayer = true;
    UpdateType m_UpdateType = UpdateType::LateUpdate;

    eng::Transform* Target() const { return m_Target.Get(); }
    virtual void SetTarget(eng::Transform* target) { m_Target = target; }
    void FindAndTargetPlayer();
    void ManualUpdate();
    // The rig's step.
    virtual void FollowTarget(float /*deltaTime*/) {}

    void Start() override { StartStep(); }
    void FixedUpdate() override;
    void LateUpdate() override;

  protected:
    // Run when the rig starts; the cast-point view and the companion window replace it.
    virtual void StartStep();
    void Tick(float deltaTime);
    eng::Ref<eng::Rigidbody> targetRigidbody;
};

}  // namespace tarn
