/*
 * Turns a ring of mission cards by drag, flick or button and keeps GameManager's mission equal to
 * the card at the front. Each card holds a place index that RotationOf maps to an angle, and
 * PlaceCards adds the shared mAddRotation while a step is under way. Buttons queue a step that
 * MoveFrame animates, and drags reach DragFrame through TouchHandling; a flick can queue a
 * MoveFrame step as well. Either way a finished step shifts the indexes, renews the angles and
 * zeroes mAddRotation together.
 */
#include "game/menus/RotationGUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/SpriteCamera.h"
#include "engine/ui/GUI.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/debug/DebugManager.h"
#include "game/menus/MissionGUI.h"
#include "game/menus/TouchManager.h"

namespace tarn {

namespace {
// A ring position after `delta` steps, wrapping round the ring's max + 1 places.
int WrapRingIndex(int index, int delta, int max) {
    // The second remainder handles negative steps: with max 6, index 0 and delta -1 give -1, then
    // 6, while index 6 and delta 1 give 0.
    const int n = max + 1;
    return ((index + delta) % n + n) % n;
}
}  // namespace

// The fixed table wins over the two end cases, so the order matters in a small ring: with
// mMaxIndex 7, place 7 gets LastIndexRotation but place 6 still takes StartRotation[6].
float RotationGUI::RotationOf(int index) const {
    if (index >= 0 && index < 7) return StartRotation[index];
    if (index == mMaxIndex) return LastIndexRotation;
    if (index == mMaxIndex - 1) return LastOneIndexRotation;
    return HideIndexRotation;
}

// Angle 0 points along +z and 90 along +x, so a yaw of 0 and an angle of 90 put the card at
// centre.x + range. The height is the final y and is not added to centre.y.
eng::Vector3 RotationGUI::CardPosition(const eng::Vector3& centre, float yaw, float angle, float range,
                                       float height) {
    const float theta = (yaw + angle) * eng::Mathf::Deg2Rad;
    return {centre.x + std::sin(theta) * range, height, centre.z + std::cos(theta) * range};
}

// Gives -1 when no card stands at FrontIndex, which callers must test before using it as an array
// index.
int RotationGUI::FrontCard() const {
    for (size_t i = 0; i < m_RotationInfo.size(); ++i)
        if (m_RotationInfo[i].CurrentIndex == FrontIndex) return int(i);
    return -1;
}

void RotationGUI::Start() {
    GameManager* gm = GameManager::Instance();
    if (gm->getCourseType() == gm->getPreCourseType()) {
        // Back from a mission on this course: the mission just played stands at the front. The
        // remainder is taken non-negative so the cards before it wrap to the end of the ring.
        const int mission = gm->MissionNum();
        // After mission 4, card 4 gets FrontIndex and card 5 the place after it. This wraps on
        // MissionCount while StepIndices wraps on the number of cards, so the two have to match.
        for (size_t i = 0; i < m_RotationInfo.size(); ++i) {
            const int index = ((int(i) - mission + FrontIndex) % MissionCount + MissionCount) % MissionCount;
            m_RotationInfo[i].CurrentIndex = index;
            m_RotationInfo[i].DummyCurrentIndex = index;
        }
    }
    // Needed before RenewRotations, since RotationOf finds the last two places from it.
    mMaxIndex = int(m_RotationInfo.size()) - 1;
    RenewRotations();
    PlaceCards();
}

void RotationGUI::OnEnable() {
    LockDisplay();
    HighlightFrame();
}

void RotationGUI::LockDisplay() {
    GameManager* gm = GameManager::Instance();
    const CourseType course = gm->getCourseType();
    for (size_t i = 0; i < m_RotationInfo.size(); ++i) {
        RotationInfo& card = m_RotationInfo[i];
        if (gm->isCourseRelease(course, int(i))) {
            if (card.UnLockMissionButton) card.UnLockMissionButton->SetActive(false);
            if (card.MissionLockFilter) card.MissionLockFilter->SetActive(false);
        } else {
            mIsAdsReady = false;
            if (card.UnLockMissionButton) card.UnLockMissionButton->SetActive(false);
        }
    }
}

// Update calls this each frame so that the highlight follows the front card as the ring turns;
// with no front card it stays on its last parent.
void RotationGUI::HighlightFrame() {
    const int front = FrontCard();
    if (!m_EmissionFrame || front < 0 || !m_RotationInfo[size_t(front)].RotationGUI) return;
    m_EmissionFrame->transform()->SetParent(m_RotationInfo[size_t(front)].RotationGUI->transform(), false);
    m_EmissionFrame->transform()->set_localPosition({0, 0, 0});
}

void RotationGUI::RenewRotations() {
    for (RotationInfo& card : m_RotationInfo) card.Rotation = RotationOf(card.CurrentIndex);
}

void RotationGUI::PlaceCards() {
    const eng::Vector3 centre = transform()->position();
    const float yaw = transform()->eulerAngles().y;
    for (RotationInfo& card : m_RotationInfo) {
        eng::GameObject* go = card.RotationGUI.Get();
        if (!go) continue;
        const eng::Vector3 at =
            CardPosition(centre, yaw, card.Rotation + mAddRotation, m_Range, m_CardHeight);
        go->transform()->set_position(at);
        // The depth offset over m_Range lies between -1 and 1, so a distance above 1 keeps the
        // divisor positive. With a distance of 3 the scale is 1 at the front, about 0.67 level
        // with the centre and 0.5 at the back.
        if (m_PerspectiveDistance > 1.0f && m_Range > 0.0f) {
            // 1 at the front of the ring, smaller behind it.
            const float d = m_PerspectiveDistance;
            const float f = (d - 1.0f) / (d + (at.z - centre.z) / m_Range);
            go->transform()->set_localScale({f, f, 1});
        }
        go->SetActive(true);
    }
}

// FrontCard reads CurrentIndex and MissionInfoUpdate reads DummyCurrentIndex, so a step with
// dummyToo false lets the two name different missions.
void RotationGUI::StepIndices(int delta, bool dummyToo) {
    for (RotationInfo& card : m_RotationInfo) {
        card.CurrentIndex = WrapRingIndex(card.CurrentIndex, delta, mMaxIndex);
        if (dummyToo) card.DummyCurrentIndex = WrapRingIndex(card.DummyCurrentIndex, delta, mMaxIndex);
    }
}

void RotationGUI::MissionInfoUpdate() {
    for (size_t i = 0; i < m_RotationInfo.size(); ++i) {
        if (m_RotationInfo[i].DummyCurrentIndex != FrontIndex) continue;
        GameManager* gm = GameManager::Instance();
        gm->MissionNum(int(i));
        gm->SetmissionInfo();
        return;
    }
}

// Only queues the move, which MoveFrame carries out from Update. pageNum must be at least 1,
// because MoveFrame divides by it.
void RotationGUI::RightButtonPressed(int pageNum) {
    if (IsMovePending()) return;
    mTargetPage = pageNum;
    mIsRightMoveUpdate = true;
}

void RotationGUI::LeftButtonPressed(int pageNum) {
    if (IsMovePending()) return;
    mTargetPage = pageNum;
    mIsLeftMoveUpdate = true;
}

// Reached by its name through Invoke, 0.1 seconds after a drag. While mIsSwiping is still set, a
// queued button or flick move waits.
void RotationGUI::SwipEnd() {
    mIsFlickCheck = false;
    mIsSwiping = false;
    TouchManager::Instance()->IsMove(false);
}

void RotationGUI::FalseFlickMove() {
    mIsFlickCheck = false;
    TouchManager::Instance()->CurrentDiffX(0.0f);
}

// Falls back to the share of the screen height when there is no sprite camera, and to 0 when the
// screen reports no height.
float RotationGUI::PointerViewportHeight() const {
    const eng::Vector3 pointer = eng::Input::mousePosition();
    eng::GameObject* camera = GameManager::Instance()->GUICamera();
    if (eng::SpriteCamera* sprite = camera ? camera->GetComponent<eng::SpriteCamera>() : nullptr)
        return sprite->ScreenToViewportPoint(pointer).y;
    const int h = eng::Screen::height();
    return h > 0 ? pointer.y / float(h) : 0.0f;
}

void RotationGUI::Update() {
    if (!mIsAdsReady) LockDisplay();
    // Cards are placed before input is handled, so a change of angle made below shows on the next
    // frame.
    PlaceCards();
    const int front = FrontCard();
    if (front >= 0) {
        GameManager* gm = GameManager::Instance();
        gm->MissionNum(front);
        gm->SetmissionInfo();
    }
    TouchManager* touch = TouchManager::Instance();
    const float h = PointerViewportHeight();
    const bool started = m_MissionGUI && m_MissionGUI->IsPressStartButton();
    if (!started) {
        if (!touch->IsPressed()) {
            mIsInitPressed = false;
        } else if (!mIsInitPressed) {
            // Decided once per press, so a drag that starts inside the band goes on when the
            // finger leaves it, and one that starts outside does not turn the ring.
            mIsPermit = m_ScreenYMin <= h && h <= m_ScreenYMax;
            mIsInitPressed = true;
            // A flick is timed from its own press: taps that moved nothing do not add to it.
            mPressedTimer = 0.0f;
        }
        if (mIsRightMoveUpdate) {
            if (!mIsSwiping) MoveFrame(true);
        } else if (mIsLeftMoveUpdate) {
            if (!mIsSwiping) MoveFrame(false);
        } else if (mIsPermit) {
            TouchHandling();
        }
    }
    if (touch->IsTouchStart()) {
        touch->IsTouchStart(false);
        mIsRightMoveUpdate = false;
        mIsLeftMoveUpdate = false;
        mIsSwiping = false;
    }
    if (m_GoFishingButton) m_GoFishingButton->set_enabled(!mIsFlickCheck);
    HighlightFrame();
}

// Turns the ring by mTargetPage steps over several frames. A right move raises mAddRotation to
// StepAngle * mTargetPage and then lowers each index by that many places, wrapping; a left move
// mirrors both.
void RotationGUI::MoveFrame(bool right) {
    const float sign = right ? 1.0f : -1.0f;
    switch (mRotationPhase) {
        case RotationPhase::Init:
            mRotationDamping = 0.0f;
            mRotationPhase = RotationPhase::Update;
            return;
        case RotationPhase::Update:
            if (mRotationDamping > 1.0f) {
                mRotationDamping = 1.0f;
                mAddRotation = sign * StepAngle * float(mTargetPage);
                mRotationPhase = RotationPhase::End;
            } else {
                mAddRotation = sign * StepAngle * float(mTargetPage) * mRotationDamping;
            }
            // Dividing by the page count gives a two-page move twice the time of a one-page move,
            // so both turn at the same speed.
            mRotationDamping += eng::Time::deltaTime() * AddDamping / float(mTargetPage);
            return;
        case RotationPhase::End:
            // A two-step move steps the entry index twice too, so the mission screen entered
            // afterwards names the card that is really in front.
            for (int k = 0; k < mTargetPage; ++k) StepIndices(right ? -1 : 1, true);
            // The new angles and the zeroed offset belong in the same frame, or the ring would
            // jump by the turn it just made.
            RenewRotations();
            mAddRotation = 0.0f;
            mRotationDamping = 0.0f;
            mRotationPhase = RotationPhase::Update;
            (right ? mIsRightMoveUpdate : mIsLeftMoveUpdate) = false;
            TouchManager::Instance()->EndTouch();
            return;
    }
}

// A press feeds DragFrame each frame, and after the release the calls go on until DragFrame clears
// mIsSwipReset, either in the dead zone or at a finished step.
void RotationGUI::TouchHandling() {
    const bool pressed = TouchManager::Instance()->IsPressed();
    if (pressed && !mIsFlickCheck && !IsMovePending()) {
        DragFrame(false);
        // Set after DragFrame, which clears it in the dead zone, so that the release still gets a
        // call of its own.
        mIsSwipReset = true;
    } else if (!pressed && !IsMovePending() && mIsSwipReset) {
        DragFrame(true);
        // No new press is taken until the step has settled.
        TouchManager::Instance()->IsMove(true);
        mIsSiwpStartInit = false;
    }
}

void RotationGUI::DragFrame(bool release) {
    TouchManager* touch = TouchManager::Instance();
    const float d = touch->CurrentDiffX();
    const float r = float(eng::Screen::width()) / Tarn3Define::OriginalWidth;
    if (d >= -DeadZone && d <= DeadZone) {
        mIsSwipReset = false;
        Invoke("SwipEnd", 0.1f);
        if (!release) mPressedTimer += eng::Time::deltaTime();
        return;
    }
    // The finger going right brings the left-hand card forward: a left step.
    const bool left = d > 0;
    mIsSwiping = true;
    if (release) {
        // A zero drag time has no speed; it is never taken for a flick.
        if (!mIsFlickCheck && mPressedTimer <= FlickTimeMax && mPressedTimer > 0.0f) {
            // r scales the limits with the screen: at twice OriginalWidth a flick needs twice the
            // pixels per second. The slower band asks for one page and anything above it for two.
            const float speed = std::fabs(d) / mPressedTimer;
            if (speed >= FlickSpeedTypeA * r && speed <= FlickSpeedTypeB * r) {
                mIsFlickCheck = true;
                (left ? mIsLeftOnePage : mIsRightOnePage) = true;
            } else if (speed > FlickSpeedTypeB * r) {
                mIsFlickCheck = true;
                (left ? mIsLeftTwoPage : mIsRightTwoPage) = true;
            }
        }
        // With the finger gone the step runs on by time, so even a short drag outside the dead
        // zone is carried to its end.
        mSwipeDamping += eng::Time::deltaTime() * AddDamping;
    } else {
        if (!mIsSiwpStartInit) {
            mTargetResolution = FlickMoveResolution;
            mIsSiwpStartInit = true;
        }
        // The drag distance is the progress of the step: half of r * mTargetResolution pixels
        // gives 0.5 and turns the ring by half of StepAngle.
        mSwipeDamping = std::fabs(d / (r * mTargetResolution));
    }
    mAddRotation = (left ? -StepAngle : StepAngle) * std::min(mSwipeDamping, 1.0f);
    if (mSwipeDamping >= 1.0f) {
        StepIndices(left ? 1 : -1, true);
        RenewRotations();
        mAddRotation = 0.0f;
        mSwipeDamping = 0.0f;
        mPressedTimer = 0.0f;
        touch->CurrentDiffX(0.0f);
        // Later steps within the same press use this distance; FlickMoveResolution returns only
        // after a release resets mIsSiwpStartInit.
        mTargetResolution = BasicMoveResolution;
        mIsSwipReset = false;
        const bool one = left ? mIsLeftOnePage : mIsRightOnePage;
        const bool two = left ? mIsLeftTwoPage : mIsRightTwoPage;
        if (one || two) {
            // The drag has already made one step, so the pages queued here come on top of it, and
            // MoveFrame waits to start them until mIsSwiping is cleared.
            if (!IsMovePending()) {
                mTargetPage = one ? OnePageNum : TwoPageNum;
                (left ? mIsLeftMoveUpdate : mIsRightMoveUpdate) = true;
            }
            Invoke("FalseFlickMove", one ? 0.6f : 0.8f);
        }
        mIsRightOnePage = mIsRightTwoPage = mIsLeftOnePage = mIsLeftTwoPage = false;
        touch->EndTouch();
        Invoke("SwipEnd", 0.1f);
    }
    if (!release) mPressedTimer += eng::Time::deltaTime();
}

void RotationGUI::OnGUI() {
    const DebugParams* params = DebugManager::Instance()->DebugParams();
    if (!params || !params->IsDebugMode()) return;
    const float w = float(eng::Screen::width()), h = float(eng::Screen::height());
    // Laid out for a 960 by 640 screen and scaled: at 1920 by 1280 the label sits at 40, 40 and
    // measures 200 by 100.
    const eng::Rect place(20 * w / 960, 20 * h / 640, 100 * w / 960, 50 * h / 640);
    eng::ui::GUI::Label(place, "DiffX:" + eng::Format("{0}", TouchManager::Instance()->CurrentDiffX()));
}

}  // namespace tarn
