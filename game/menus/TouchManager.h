// The menu scene's reading of the primary pointer, once a frame: whether a press is held, how far the
// finger has gone sideways since the drag start, the direction of a quick flick, a click flag and the
// move lock the mission card ring sets. The card ring and the slide strip are its readers; the
// menu's buttons take their presses from the sprite kit instead.
#pragma once

#include "engine/core/MethodTable.h"
#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"

namespace tarn {

class TouchManager : public Singleton<TouchManager> {
  public:
    // A flick's larger component must pass 25 reference pixels.
    static constexpr float PlayMax = 25.0f;
    static constexpr float PlayMin = -25.0f;
    // The flick window after a press, and how long a click stays raised.
    static constexpr float FlickTime = 0.25f;
    static constexpr float ClickTime = 0.2f;
    // The first 0.18 s of a press hold the drag offset within 280 reference pixels.
    static constexpr float ClampTime = 0.18f;
    static constexpr float ClampOffset = 280.0f;
    // The directions, as on a phone's number pad.
    static constexpr int DirectionNone = 5;
    static constexpr int DirectionRight = 6;
    static constexpr int DirectionLeft = 4;
    static constexpr int DirectionUp = 8;
    static constexpr int DirectionDown = 2;

    bool IsPressed() const { return mIsPressed; }
    bool IsFlick() const { return mIsFlick; }
    int Direction() const { return mDirection; }
    bool IsClick() const { return mIsClick; }
    float CurrentDiffX() const { return mCurrentDiffX; }
    // Starts a new drag measure where the finger is now, with the offset v.
    void CurrentDiffX(float v);
    bool IsMove() const { return mIsMoveFlag; }
    void IsMove(bool on) { mIsMoveFlag = on; }
    bool IsTouchStart() const { return mIsTouchStart; }
    void IsTouchStart(bool on) { mIsTouchStart = on; }
    eng::Vector3 TouchStartPos() const { return mTouchStartPos; }
    eng::Vector3 TouchEndPos() const { return mTouchEndPos; }
    float SwipeTimer() const { return mSwipeTimer; }
    float scaleResolutionRateWidth() const { return mScaleResolutionRateWidth; }
    float scaleResolutionRateHeight() const { return mScaleResolutionRateHeight; }

    void EndTouch();
    void FlickOff();
    void ClickOn();
    void ClickOff();

    void Update() override;

    TARN_METHODS(TouchManager, EndTouch, FlickOff, ClickOn, ClickOff);

  private:
    void Release(const eng::Vector3& pointer);

    bool mIsPressed = false;
    bool mIsTouchStart = false;
    bool mIsMoveFlag = false;
    bool mIsFlick = false;
    int mDirection = 0;
    bool mIsClick = false;
    eng::Vector3 mTouchStartPos;
    eng::Vector3 mTouchEndPos;
    float mCurrentDiffX = 0.0f;
    float mSwipeTimer = 0.0f;
    float mScaleResolutionRateWidth = 1.0f;
    float mScaleResolutionRateHeight = 1.0f;
};

}  // namespace tarn
