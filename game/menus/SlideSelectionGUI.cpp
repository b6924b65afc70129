/*
 * Moves a strip of items round a loop of fixed places. Start records where the places are;
 * afterwards items travel between them and a finished move shifts each item's place number by one.
 * Place 0 is the centre, 1 and 2 lie to its right, the last two to its left, and 3 and mMaxIndex -
 * 2 are where items wait to enter. Flicks and buttons run a timed move, a slower drag follows the
 * finger, and both end in FinishMove.
 */
#include "game/menus/SlideSelectionGUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/core/types/Tarn3Define.h"
#include "game/menus/TouchManager.h"

namespace tarn {

// C++ keeps the sign in %, hence the second step: with ten items -1 gives -1, then 9. An empty
// list gives 0 instead of dividing by zero.
int SlideSelectionGUI::Wrap(int place) const {
    const int n = mMaxIndex + 1;
    return n > 0 ? ((place % n) + n) % n : 0;
}

eng::Vector3 SlideSelectionGUI::PlacePosition(int place) const {
    const int k = Wrap(place);
    return size_t(k) < mInitSliderPos.size() ? mInitSliderPos[size_t(k)] : eng::Vector3();
}

int SlideSelectionGUI::ItemAt(int place) const {
    for (size_t i = 0; i < m_SliderInfo.size(); ++i)
        if (m_SliderInfo[i].mCurrentIndex == Wrap(place)) return int(i);
    return -1;
}

void SlideSelectionGUI::SetScale(eng::GameObject* go, float s) const {
    if (go && s > 0)
        go->transform()->set_localScale({mScaleResolutionRateWidth * s, mScaleResolutionRateHeight * s, 1});
}

void SlideSelectionGUI::ShowAt(int place, bool shown) {
    const int item = ItemAt(place);
    if (item >= 0 && m_SliderInfo[size_t(item)].m_SliderGUI)
        m_SliderInfo[size_t(item)].m_SliderGUI->SetActive(shown);
}

void SlideSelectionGUI::Start() {
    mMaxIndex = int(m_SliderInfo.size()) - 1;
    // Place k takes the position of list entry k, so the list must start in place order.
    mInitSliderPos.clear();
    for (const SliderInfo& item : m_SliderInfo)
        mInitSliderPos.push_back(item.m_SliderGUI ? item.m_SliderGUI->transform()->position()
                                                  : eng::Vector3());
    // With ten items this hides places 3 to 7 and leaves 0, 1, 2, 8 and 9.
    for (SliderInfo& item : m_SliderInfo)
        if (item.mCurrentIndex >= 3 && item.mCurrentIndex <= mMaxIndex - 2 && item.m_SliderGUI)
            item.m_SliderGUI->SetActive(false);
}

void SlideSelectionGUI::Update() {
    mScaleResolutionRateWidth = float(eng::Screen::width()) / Tarn3Define::OriginalWidth;
    mScaleResolutionRateHeight = float(eng::Screen::height()) / Tarn3Define::OriginalHeight;
    TouchHandling();
    if (mIsRightButtonMove)
        ButtonMoveFrame(true);
    else if (mIsLeftButtonMove)
        ButtonMoveFrame(false);
}

void SlideSelectionGUI::TouchHandling() {
    TouchManager* touch = TouchManager::Instance();
    if (touch->IsFlick()) {
        const eng::Vector3 pointer = eng::Input::mousePosition();
        float h = eng::Screen::height() > 0 ? pointer.y / float(eng::Screen::height()) : 0.0f;
        if (eng::SpriteCamera* camera =
                m_GUICamera ? m_GUICamera->GetComponent<eng::SpriteCamera>() : nullptr)
            h = camera->ScreenToViewportPoint(pointer).y;
        if (m_ScreenYMin <= h && h <= m_ScreenYMax) {
            // A flick to the right pulls the left-hand item in, so it counts as the left button.
            if (touch->Direction() == TouchManager::DirectionRight) PressLeftButton();
            if (touch->Direction() == TouchManager::DirectionLeft) PressRightButton();
        }
        return;
    }
    if (touch->IsPressed()) {
        const float d = touch->CurrentDiffX();
        mSwipDamping = std::fabs(d) / SwipePixels;
        DragFrame(mSwipDamping, d);
        mIsResetSwipReset = true;
    } else if (mIsResetSwipReset) {
        ReleaseFrame();
        mIsResetSwipReset = false;
    }
}

void SlideSelectionGUI::PressRightButton() {
    if (IsButtonMove()) return;
    ShowAt(3, true);
    mIsRightButtonMove = true;
}

void SlideSelectionGUI::PressLeftButton() {
    if (IsButtonMove()) return;
    ShowAt(mMaxIndex - 2, true);
    mIsLeftButtonMove = true;
}

void SlideSelectionGUI::ButtonMoveFrame(bool right) {
    const int max = mMaxIndex;
    const Move rightMoves[6] = {{1, 0, CenterScale},        {0, max, OneHorizontalScale},
                                {2, 1, OneHorizontalScale}, {max, max - 1, TwoHorizontalScale},
                                {3, 2, TwoHorizontalScale}, {max - 1, max - 2, 0}};
    const Move leftMoves[6] = {{max, 0, CenterScale},      {max - 1, max, OneHorizontalScale},
                               {0, 1, OneHorizontalScale}, {max - 2, max - 1, TwoHorizontalScale},
                               {1, 2, TwoHorizontalScale}, {2, 3, 0}};
    float& progress = right ? mRightDamping : mLeftDamping;
    progress += eng::Time::deltaTime() * DampingValue;
    const float f = std::min(progress, 1.0f);
    for (const Move& m : right ? rightMoves : leftMoves) {
        const int item = ItemAt(m.place);
        eng::GameObject* go = item >= 0 ? m_SliderInfo[size_t(item)].m_SliderGUI.Get() : nullptr;
        if (!go) continue;
        const eng::Vector3 at = go->transform()->position();
        go->transform()->set_position(at + (PlacePosition(m.target) - at) * f);
        SetScale(go, m.scale);
    }
    if (progress >= 1.0f) {
        FinishMove(right);
        progress = 0.0f;
        (right ? mIsRightButtonMove : mIsLeftButtonMove) = false;
    }
}

void SlideSelectionGUI::FinishMove(bool right) {
    // Renumber first: the lookups below go by the new places. On a right move 1 becomes 0, and 0
    // wraps to the last place.
    for (SliderInfo& item : m_SliderInfo) item.mCurrentIndex = Wrap(item.mCurrentIndex + (right ? -1 : 1));
    // The item that waits to enter next stands at its place; the one that left is put away.
    const int waiting = ItemAt(right ? 3 : mMaxIndex - 2);
    if (waiting >= 0 && m_SliderInfo[size_t(waiting)].m_SliderGUI)
        m_SliderInfo[size_t(waiting)].m_SliderGUI->transform()->set_position(
            PlacePosition(right ? 3 : mMaxIndex - 2));
    ShowAt(right ? mMaxIndex - 2 : 3, false);
}

void SlideSelectionGUI::DragFrame(float p, float d) {
    if (d == 0) return;
    const int max = mMaxIndex;
    // The finger going right brings the left-hand item in, as a left move does.
    const bool left = d > 0;
    struct DragMove {
        int place;
        int target;
        float scale;
        float depth;
    };
    const DragMove leftMoves[6] = {{max, 0, CenterScale, 10},      {max - 1, max, OneHorizontalScale, 20},
                                   {0, 1, OneHorizontalScale, 0},  {max - 2, max - 1, TwoHorizontalScale, 30},
                                   {1, 2, TwoHorizontalScale, 10}, {2, 3, 0, 20}};
    const DragMove rightMoves[6] = {{1, 0, CenterScale, 10},        {0, max, OneHorizontalScale, 0},
                                    {2, 1, OneHorizontalScale, 20}, {max, max - 1, TwoHorizontalScale, 10},
                                    {3, 2, TwoHorizontalScale, 30}, {max - 1, max - 2, 0, 20}};
    // From 48 of the 240 pixels on, the entering item shows and the one waiting on the other side
    // is hidden, in case the finger changed direction.
    if (p >= 0.2f) {
        ShowAt(left ? max - 2 : 3, true);
        ShowAt(left ? 3 : max - 2, false);
    }
    const float f = std::min(p, 1.0f);
    for (const DragMove& m : left ? leftMoves : rightMoves) {
        const int item = ItemAt(m.place);
        eng::GameObject* go = item >= 0 ? m_SliderInfo[size_t(item)].m_SliderGUI.Get() : nullptr;
        if (!go) continue;
        // Measured from the fixed place, not from where the item is now, so the strip follows the
        // finger back as well as forward.
        const eng::Vector3 from = PlacePosition(m.place);
        eng::Vector3 at = from + (PlacePosition(m.target) - from) * f;
        if (p < 0.8f)
            at.z = m.depth;
        else
            SetScale(go, m.scale);
        go->transform()->set_position(at);
    }
    if (p >= 1.0f) {
        FinishMove(!left);
        // Cleared so that the distance just used does not count towards a second item.
        TouchManager::Instance()->CurrentDiffX(0.0f);
        mSwipDamping = 0.0f;
    }
}

// Half an item decides: 110 pixels (0.46) go back, 130 (0.54) complete the move. CurrentDiffX must
// still hold the drag, as DragFrame ignores a distance of 0.
void SlideSelectionGUI::ReleaseFrame() {
    const float p = mSwipDamping < 0.5f ? 0.0f : 1.0f;
    DragFrame(p, TouchManager::Instance()->CurrentDiffX());
    ShowAt(3, false);
    ShowAt(mMaxIndex - 2, false);
    const struct {
        int place;
        float scale;
    } shown[5] = {{0, CenterScale},
                  {1, OneHorizontalScale},
                  {mMaxIndex, OneHorizontalScale},
                  {2, TwoHorizontalScale},
                  {mMaxIndex - 1, TwoHorizontalScale}};
    // A drag past 0.8 has already changed scales, and going back with p = 0 leaves them alone, so
    // the five visible places get theirs again.
    for (const auto& s : shown) {
        const int item = ItemAt(s.place);
        if (item >= 0) SetScale(m_SliderInfo[size_t(item)].m_SliderGUI.Get(), s.scale);
    }
    mSwipDamping = 0.0f;
}

// Ends a drag by the same half-way rule as lifting the finger.
void SlideSelectionGUI::SwipReset() {
    ReleaseFrame();
}

}  // namespace tarn
