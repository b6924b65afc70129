// Ten items as a horizontal strip: a large one in the centre, two smaller on each side, the rest
// waiting hidden. A quick flick moves the strip by one, a slower drag lets the items follow the
// finger, and a tap on a side item brings it to the centre.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace tarn {

class SlideSelectionGUI : public eng::Behaviour {
  public:
    struct SliderInfo {
        eng::Ref<eng::GameObject> m_SliderGUI;
        int mCurrentIndex = 0;
    };

    static constexpr float CenterScale = 2.0f;
    static constexpr float OneHorizontalScale = 1.8f;
    static constexpr float TwoHorizontalScale = 1.6f;
    // The progress of a button move per second, and the screen pixels of drag per item.
    static constexpr float DampingValue = 7.5f;
    static constexpr float SwipePixels = 240.0f;

    // --- editor data ---
    std::vector<SliderInfo> m_SliderInfo;
    eng::Ref<eng::GameObject> m_GUICamera;
    float m_ScreenYMin = 0.0f;
    float m_ScreenYMax = 1.0f;

    void PressRightButton();
    void PressLeftButton();
    void SwipReset();
    std::vector<SliderInfo>& getSliderInfo() { return m_SliderInfo; }
    int MaxIndex() const { return mMaxIndex; }
    bool IsButtonMove() const { return mIsRightButtonMove || mIsLeftButtonMove; }
    // The first-frame position of a place.
    eng::Vector3 PlacePosition(int place) const;
    // The item at a place, or -1.
    int ItemAt(int place) const;

    void Start() override;
    void Update() override;

    TARN_METHODS(SlideSelectionGUI, PressRightButton, PressLeftButton, SwipReset);

  private:
    struct Move {
        int place;
        int target;
        float scale;  // 0: unchanged
    };
    void TouchHandling();
    void ButtonMoveFrame(bool right);
    void FinishMove(bool right);
    void DragFrame(float p, float d);
    void ReleaseFrame();
    void SetScale(eng::GameObject* go, float s) const;
    void ShowAt(int place, bool shown);
    int Wrap(int place) const;

    std::vector<eng::Vector3> mInitSliderPos;
    int mMaxIndex = 0;
    bool mIsRightButtonMove = false;
    bool mIsLeftButtonMove = false;
    float mRightDamping = 0.0f;
    float mLeftDamping = 0.0f;
    float mSwipDamping = 0.0f;
    bool mIsResetSwipReset = false;
    float mScaleResolutionRateWidth = 1.0f;
    float mScaleResolutionRateHeight = 1.0f;
};

}  // namespace tarn
