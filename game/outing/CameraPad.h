// The on-screen pad with which the player turns the fight cameras round the lure and raises or
// lowers the underwater view outside a fight. A finger that leaves the pad keeps the knob until it
// lifts; the lure's state keeps saying "pad in use" for 0.4 s after the lift.
#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {
class BoxCollider;
class SpriteButton;
}  // namespace eng

namespace tarn {

class FightCamera;
class UnderwaterFightCamera;

class CameraPad : public eng::Behaviour {
  public:
    static constexpr float AnalogPadAxisXMin = 0.2f, AnalogPadAxisYMin = 0.2f;
    static constexpr float AddRotation = 45.0f;  // degrees per second
    static constexpr float AddHeight = 0.2f;     // metres per second
    static constexpr float PadControllHoldTime = 0.4f;

    // Editor references.
    eng::Ref<eng::SpriteButton> AnalogPad;
    eng::Ref<eng::GameObject> AnalogKey;
    eng::Ref<UnderwaterFightCamera> m_UnderFightCamera;
    eng::Ref<FightCamera> m_FightCamera;
    eng::Ref<eng::GameObject> m_CameraModel;

    float getAxisX() const { return axisX; }
    float getAxisY() const { return axisY; }
    bool isTouch() const { return mTouchFlg; }
    float MoveRadius() const { return mMoveRadius; }
    // The knob back to rest, the finger flag off.
    void setInitAnalogKeyPoint();
    void setCameraModelVisible(bool visible);

    // The pad button's events.
    void TouchDown();
    void TouchUp();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void EndTouch();
    void ClearPadControll();
    eng::Coroutine Chase();
    // The touch (or mouse) position in the knob's local plane.
    eng::Vector3 PointerLocal() const;
    void UpdateCameraModel();

    bool mTouchFlg = false;
    bool mChasing = false;
    eng::CoroutineId mChase = 0;
    eng::Vector2 mScreenSize;
    eng::Vector3 mStartPoint;
    float mMoveRadius = 0.0f;
    bool mReportedRadius = false;
    int touchIndex = -1;
    float axisX = 0.0f, axisY = 0.0f;
    eng::Ref<eng::BoxCollider> mBoxCollider;
    eng::Vector3 mInitialColliderSize, mInitialColliderCenter;

    TARN_METHODS(CameraPad, TouchDown, TouchUp, ClearPadControll);
};

}  // namespace tarn
