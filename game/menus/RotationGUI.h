// The twenty missions of one course as cards standing on a ring: the card at the front is the
// current mission, made so every frame. A sideways drag turns the ring step by step under the
// finger, a quick drag adds one or two steps after it, and a tap on a card beside the front one
// brings it forward.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace eng {
class BoxCollider;
}

namespace tarn {

class MissionGUI;

class RotationGUI : public eng::Behaviour {
  public:
    enum class RotationPhase { Init = 0, Update = 1, End = 2 };

    struct RotationInfo {
        eng::Ref<eng::GameObject> RotationGUI;  // the card
        int CurrentIndex = 0;
        int DummyCurrentIndex = 0;
        float Rotation = 0.0f;
        eng::Ref<eng::GameObject> UnLockMissionButton;
        eng::Ref<eng::GameObject> MissionLockFilter;
    };

    // The angles of positions 0 to 6, of the last two positions and of the back of the ring.
    static constexpr float StartRotation[7] = {-120, -150, -180, -210, -240, -270, -300};
    static constexpr float LastIndexRotation = -90.0f;
    static constexpr float LastOneIndexRotation = -60.0f;
    static constexpr float HideIndexRotation = 0.0f;
    static constexpr int FrontIndex = 2;
    static constexpr float StepAngle = 30.0f;
    static constexpr int OnePageNum = 1;
    static constexpr int TwoPageNum = 2;
    // Reference pixels of drag per step: the first of a drag, then each further one.
    static constexpr float FlickMoveResolution = 375.0f;
    static constexpr float BasicMoveResolution = 175.0f;
    // Release speeds, in reference pixels a second, that ask for one or two more steps.
    static constexpr float FlickSpeedTypeA = 600.0f;
    static constexpr float FlickSpeedTypeB = 1400.0f;
    static constexpr float FlickTimeMax = 0.23f;
    // Plain screen pixels either side of the drag start that move nothing.
    static constexpr float DeadZone = 10.0f;
    static constexpr float AddDamping = 6.0f;
    static constexpr float CardHeight = 600.0f;
    static constexpr int MissionCount = 20;

    // --- editor data ---
    std::vector<RotationInfo> m_RotationInfo;
    float m_Range = 250.0f;
    // The world height the cards stand at; the ring's own scene sets where that is on screen.
    float m_CardHeight = CardHeight;
    // How far the eye stands from the ring's centre, in ring radii, when the cards are drawn flat: the
    // cards shrink with their distance as a perspective view would show them. 0 leaves them as they are.
    float m_PerspectiveDistance = 0.0f;
    float m_ScreenYMin = 0.0f;
    float m_ScreenYMax = 1.0f;
    eng::Ref<eng::BoxCollider> m_GoFishingButton;
    eng::Ref<MissionGUI> m_MissionGUI;
    eng::Ref<eng::GameObject> m_EmissionFrame;

    // --- offered ---
    void MissionInfoUpdate();
    void RightButtonPressed(int pageNum);
    void LeftButtonPressed(int pageNum);
    std::vector<RotationInfo>& getRotationInfo() { return m_RotationInfo; }
    bool IsRightMoveUpdate() const { return mIsRightMoveUpdate; }
    bool IsLeftMoveUpdate() const { return mIsLeftMoveUpdate; }
    bool IsSwiping() const { return mIsSwiping; }
    void IsSwiping(bool on) { mIsSwiping = on; }
    bool IsMovePending() const { return mIsRightMoveUpdate || mIsLeftMoveUpdate; }
    void SwipEnd();
    void FalseFlickMove();

    // The angle of a ring position; the card placement of an angle around a centre.
    float RotationOf(int index) const;
    static eng::Vector3 CardPosition(const eng::Vector3& centre, float yaw, float angle, float range,
                                     float height);
    int MaxIndex() const { return mMaxIndex; }
    float AddRotation() const { return mAddRotation; }
    bool IsFlickCheck() const { return mIsFlickCheck; }
    RotationPhase Phase() const { return mRotationPhase; }
    // The card at the front, or -1.
    int FrontCard() const;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnGUI() override;

    TARN_METHODS(RotationGUI, MissionInfoUpdate, SwipEnd, FalseFlickMove);

  private:
    void LockDisplay();
    void HighlightFrame();
    void PlaceCards();
    void RenewRotations();
    void StepIndices(int delta, bool dummyToo);
    void MoveFrame(bool right);
    void TouchHandling();
    void DragFrame(bool release);
    float PointerViewportHeight() const;

    RotationPhase mRotationPhase = RotationPhase::Init;
    bool mIsRightMoveUpdate = false;
    bool mIsLeftMoveUpdate = false;
    int mTargetPage = OnePageNum;
    float mAddRotation = 0.0f;
    float mRotationDamping = 0.0f;
    float mSwipeDamping = 0.0f;
    float mTargetResolution = FlickMoveResolution;
    bool mIsSiwpStartInit = false;
    bool mIsSwiping = false;
    bool mIsSwipReset = false;
    bool mIsFlickCheck = false;
    bool mIsRightOnePage = false;
    bool mIsRightTwoPage = false;
    bool mIsLeftOnePage = false;
    bool mIsLeftTwoPage = false;
    float mPressedTimer = 0.0f;
    bool mIsPermit = false;
    bool mIsInitPressed = false;
    bool mIsAdsReady = true;
    int mMaxIndex = 0;
};

}  // namespace tarn
