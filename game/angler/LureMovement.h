// The loaded lure model's motion: the lure animations move its root bone, and this turns that motion
// into moves of the logical lure position; it keeps the fall lures on the bottom and lays a resting
// spinner bait on the slope.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"

namespace eng {
class Animator;
}

namespace tarn {

class LureMovement : public eng::Behaviour {
  public:
    static constexpr int GroundMask = 256;  // layer 8, "Ground"
    static constexpr float radius = 0.035f;
    static constexpr float RaiseBeforeTest = 0.05f;  // the bottom test starts this far above the lure
    static constexpr int SpinnerBait = 5;

    // The lure type of this model (the equipped one when there is no angler).
    int mLureType = 2;
    std::string mMotionName = "wait";  // written by the lure's animation controller
    int mLayerMask = 0;

    // Finds the root bone ("Root", the spinner bait's "null/Root") and the animator.
    void Awake() override;
    void LateUpdate() override;

    eng::GameObject* RootObject() const { return mRootObject.Get(); }
    eng::GameObject* SpinnerBaitNull() const { return mSpinnerBaitNull.Get(); }
    bool IsMovementAdd() const { return isMovementAdd; }
    bool IsUnderGround() const { return mIsUnderGround; }
    float AddRotationZ() const { return mAddRotationZ; }
    void LineDistDrawDelayOff();

  private:
    int EquippedLure() const;
    void RootMotion();
    void SpinnerStraighten(bool moving, float dt);
    void FallLureFollow(bool moving, float dt);
    void SpinnerSettle(float dt);

    eng::Ref<eng::GameObject> mRootObject;
    eng::Ref<eng::GameObject> mSpinnerBaitNull;
    eng::Ref<eng::Animator> mAnimator;
    bool isMovementAdd = false;
    float preLocalPositionZ = 0.0f;
    eng::Vector3 mPreRubberJigPos;
    eng::RaycastHit sphereHit;
    bool mIsUnderGround = false;
    eng::Quaternion mLureRotation = eng::Quaternion::identity();
    eng::Vector3 baitForward, baitRight, baitUp;
    eng::Quaternion targetRotation = eng::Quaternion::identity();
    float damping = 0.0f;
    float mAddRotationZ = 0.0f;
    float mAddRotationX = 0.0f;
    float mSpinnerBaitDamping = 0.0f;

    TARN_METHODS(LureMovement, LineDistDrawDelayOff);
};

}  // namespace tarn
