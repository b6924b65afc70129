// The on-screen analog stick: a pad whose knob follows the finger, read as two axes from -1 to 1 by
// the boat, the aim, the retrieve, the lure and the fight. The same pad carries the steering-wheel
// graphic, which turns with the knob while the angler sits at the helm. On the desktop the arrow
// keys and W/A/S/D push the stick as a finger would. The axes and the hold are a StickInfo record
// that the angler, the boat and the fish read.
#pragma once

#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/BaseSprite.h"
#include "engine/sprite/SpriteButton.h"
#include "game/core/Singleton.h"
#include "game/fish/FightInput.h"

namespace tarn {

class VirtualPad : public Singleton<VirtualPad> {
    // First, so that the parts of it named below refer into a record that already exists.
    StickInfo mStick;

  public:
    static constexpr float HandleRotationLimit = 40.0f;
    // The knob's rest depth in the pad.
    static constexpr float RestDepth = -1.0f;

    // Kept for the tutorial's scripted knob points.
    float screenOffsetMultX = 0.6f, screenOffsetMultY = 0.6f;
    eng::Ref<eng::SpriteButton> AnalogPad;  // the touch area
    eng::Ref<eng::BaseSprite> AnalogKey;    // the knob, a child of the pad at its rest point
    eng::Ref<eng::GameObject> m_HandleGUI;  // the steering-wheel graphic
    // Desktop builds: the keys move the stick while no finger holds it.
    bool KeysMoveStick = true;

    float getAxisX() const { return mAxisX; }
    float getAxisY() const { return mAxisY; }
    // Sets the axes until the next frame recomputes them from the knob.
    void SetAxes(float x, float y) {
        mAxisX = x;
        mAxisY = y;
    }
    // Held by a finger, or on the desktop by the keys that stand in for one.
    bool isTouch() const { return mStick.isTouch(); }
    const StickInfo& Stick() const { return mStick; }
    float MoveRadius() const { return mMoveRadius; }
    eng::Vector3 getAnalogKeyPoint() const;
    // Forces the stick idle: no deflection carries over into the next phase.
    void setInitAnalogKeyPoint();
    void setVirtualPadGUI(const std::string& spriteName);
    // The tutorial's scripted moves; nothing outside the tutorial.
    void AutoMoveStart();
    void AutoMoveCastingPoint();
    void EndAutoMove();
    bool AutoMoveCastAngleFlag() const { return mAutoMoveCastAngleFlag; }
    float MoveAnalogKeyPositionX() const { return mMoveAnalogKeyPosition.x; }

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void OnPress();
    eng::Coroutine Follow();
    void EndTouch();
    // Puts the knob at an offset from the rest point (limited to the rim) and returns that offset.
    eng::Vector3 PlaceKnob(eng::Vector3 offset);
    void KeyStick();
    bool TutorialHoldsStick() const;
    void PlaceScripted();

    bool& mTouchFlg = mStick.touch;
    eng::Vector2 mScreenSize;
    eng::Vector3 mStartPoint;
    float mMoveRadius = 0.0f;
    bool mRadiusReported = false;
    int touchIndex = -1;
    float& mAxisX = mStick.axisX;
    float& mAxisY = mStick.axisY;
    eng::Ref<eng::BoxCollider> mBoxCollider;
    eng::Vector3 mInitialColliderSize, mInitialColliderCenter;
    eng::Vector3 mAnalogKeyPosition;
    eng::Vector3 mMoveAnalogKeyPosition;
    float mMoveTime = 0.0f;
    bool mAutoMoveCastAngleFlag = true;
    float mAutoMoveCastPoint = 0.0f;
    eng::CoroutineId mFollow = 0;
    bool& mKeyHeld = mStick.keyHeld;
};

}  // namespace tarn
