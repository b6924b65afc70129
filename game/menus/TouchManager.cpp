/*
 * Reads the mouse pointer each frame and keeps the state of a press: its start, its horizontal
 * drag and, on release, a flick direction. A press opens a flick window that a delayed FlickOff
 * closes; Release names a direction only while it is open.
 */
#include "game/menus/TouchManager.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/debug/DebugManager.h"

namespace tarn {

void TouchManager::CurrentDiffX(float v) {
    // The start moves to the pointer too, so the next held frame measures its drag from here.
    mTouchStartPos = eng::Input::mousePosition();
    mCurrentDiffX = v;
}

void TouchManager::EndTouch() {
    mTouchEndPos = eng::Vector3();
    mCurrentDiffX = 0.0f;
}

void TouchManager::FlickOff() {
    // Also ends a flick already recognised: its direction lasts only until the delayed call.
    mDirection = DirectionNone;
    mIsFlick = false;
}

void TouchManager::ClickOn() {
    mIsClick = true;
    Invoke("ClickOff", ClickTime);
}

void TouchManager::ClickOff() {
    mIsClick = false;
}

void TouchManager::Update() {
    // Thresholds are scaled by these rates: at half the original width, a horizontal flick needs
    // half the pixels.
    mScaleResolutionRateWidth = float(eng::Screen::width()) / Tarn3Define::OriginalWidth;
    mScaleResolutionRateHeight = float(eng::Screen::height()) / Tarn3Define::OriginalHeight;
    // A mission-open window takes the screen: nothing is read until it closes.
    if (GameManager::Instance()->OpenMissionWindowFlag) return;
    const eng::Vector3 pointer = eng::Input::mousePosition();
    if (eng::Input::GetMouseButtonDown(0)) {
        mIsTouchStart = true;
        // While mIsMoveFlag is set, a press keeps the old start point and opens no flick window.
        if (!mIsMoveFlag) {
            mIsPressed = true;
            mIsFlick = true;
            mTouchStartPos = pointer;
            // Each press closes its own window; an earlier press's call is not cancelled.
            Invoke("FlickOff", FlickTime);
        }
    }
    if (eng::Input::GetMouseButton(0)) {
        mSwipeTimer += eng::Time::deltaTime();
        mTouchEndPos = pointer;
        mCurrentDiffX = pointer.x - mTouchStartPos.x;
        // Early in a hold the drag is limited to either side; after ClampTime the full distance
        // counts.
        if (mSwipeTimer <= ClampTime) {
            const float limit = ClampOffset * mScaleResolutionRateWidth;
            if (mCurrentDiffX <= -limit) mCurrentDiffX = -limit;
            if (mCurrentDiffX >= limit) mCurrentDiffX = limit;
        }
        // Any movement off the start point cancels the click.
        if (pointer.x != mTouchStartPos.x || pointer.y != mTouchStartPos.y || pointer.z != mTouchStartPos.z)
            mIsClick = false;
    }
    if (eng::Input::GetMouseButtonUp(0)) Release(pointer);
}

void TouchManager::Release(const eng::Vector3& pointer) {
    mIsPressed = false;
    mSwipeTimer = 0.0f;
    mTouchEndPos = pointer;
    // The window closed before the release, so the press was a long one.
    if (!mIsFlick) {
        mDirection = DirectionNone;
        DebugManager::DebugLog("Long Touch");
        return;
    }
    const float dx = mTouchEndPos.x - mTouchStartPos.x;
    const float dy = mTouchEndPos.y - mTouchStartPos.y;
    // The longer axis decides: dx 30 with dy -20 is tested only as a horizontal flick. Equal
    // lengths, an unmoved press included, give no direction.
    if (std::fabs(dy) < std::fabs(dx)) {
        if (dx > PlayMax * mScaleResolutionRateWidth) {
            mDirection = DirectionRight;
            DebugManager::DebugLog("Flick : Right");
        } else if (dx < PlayMin * mScaleResolutionRateWidth) {
            mDirection = DirectionLeft;
            DebugManager::DebugLog("Flick : Left");
        }
    } else if (std::fabs(dy) > std::fabs(dx)) {
        if (dy > PlayMax * mScaleResolutionRateHeight) {
            mDirection = DirectionUp;
            DebugManager::DebugLog("Flick : Up");
        } else if (dy < PlayMin * mScaleResolutionRateHeight) {
            mDirection = DirectionDown;
            DebugManager::DebugLog("Flick : Down");
        }
    } else {
        mDirection = DirectionNone;
        mIsFlick = false;
    }
}

}  // namespace tarn
