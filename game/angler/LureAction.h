// The player's lure once it has landed: a state machine on the lure holder that sinks the lure after
// the splash, starts and ends the actions the action buttons pick, makes diving lures dive to their
// action depth first, probes the bottom and the water depth under the lure and switches between the
// above-water and the underwater lure camera. The height and attitude steps (sinking, floating up,
// diving, swinging, ripples and sprays) are in LureAction_Depth.cpp.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/angler/BassLure.h"
#include "game/angler/PlayerManager.h"

namespace tarn {

class LureAnimController;
class Player;
struct CastingInfo;

class LureAction : public eng::Behaviour {
  public:
    enum class BassLureState {
        Wait = 0,
        Start = 1,
        Init = 2,
        SplashDown = 3,
        InputButtonWait = 4,
        InputButtonMove = 5,
        RitriaveWait = 6,
        RitriaveMove = 7,
        DepthDivingWait = 8,
        Reset = 9,
        FishingInit = 10,
        FishingUpdate = 11,
        FastRitriaveReset = 12
    };
    // The lure animator's motions, in the order of its parameter names.
    enum class MotionFlag {
        wait = 0,
        twitch,
        jerking,
        dancing,
        dogwalk,
        hopping,
        posing,
        reeling,
        lift_fall,
        search,
        wave,
        bottom_bump,
        step,
        snake,
        slalom,
        flash,
        jigging,
        dive,
        tornado,
        Num
    };
    static constexpr int MotionNum = int(MotionFlag::Num);
    enum class DepthData { MaxDepth = 0, RangeDepth = 1, AngleDepth = 2, RodDepth = 3 };
    enum class SpeedData { UpSpeed = 0, DownSpeed = 1 };
    enum class RotationSpeedX { Insidious = 0, Return = 1 };

    static constexpr float LureUpDist = 8.0f;
    static constexpr float WaveSpeed = 30.0f;
    static constexpr float WaitCameraChangeTime = 0.5f;
    static constexpr float CameraChangePos = -0.15f;
    static constexpr float DivingMarginValue = -0.25f;
    static constexpr float PropellerAccel = 1000.0f;          // degrees per second per second
    static constexpr float PropellerRotationSpeed = 1440.0f;  // degrees per second
    // Below this water depth (or in a frame without time) the depth-rate steps keep their last value:
    // a division by it would put an infinite height on the lure.
    static constexpr float MinWaterDepth = 1e-4f;

    // The per-lure tables, by lure type.
    static constexpr float LureSpeedTbl[2][10] = {
        {0.03f, 0.03f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f},  // UpSpeed
        {0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.5f, 0.2f, 0.4f, 0.5f, 0.3f}};   // DownSpeed
    static constexpr float LureMaxDepthData[10] = {-1.0f, -1.0f, -1.0f, -1.0f, -2.0f,
                                                   -0.5f, -3.5f, -3.5f, -0.1f, -0.1f};
    static constexpr float SplashDownAppealPoint[10] = {10, 10, 15, 10, 10, 20, 10, 20, 20, 20};
    static constexpr float LimitRotationAxisX[10] = {-30, -30, -30, -30, -35, -50, -40, -30, -30, -30};
    static constexpr float RotationSpeedXTbl[2][10] = {
        {80, 80, 10, 60, 10, 80, 100, 10, 10, 10},  // Insidious
        {10, 10, 10, 10, 60, 60, 10, 10, 10, 10}};  // Return
    static constexpr eng::Vector3 SwingWidth[10] = {{0, 0, 0},   {0, 0, 0}, {0, 20, 45}, {0, 45, 20},
                                                    {0, 20, 45}, {0, 0, 0}, {0, 45, 20}, {0, 0, 0},
                                                    {0, 0, 0},   {0, 0, 0}};
    static constexpr float LureAngleSpeed = 10.0f;

    // The splash group: where the landing ends and how fast the lure sinks meanwhile.
    enum class SplashGroup { TopWater, Diving, Fall };
    static SplashGroup SplashGroupOf(int lureType);
    static float SplashDownDepth(SplashGroup group);
    static float SplashDownSpeed(SplashGroup group);
    // The lure type read from the player, held to 0..9 (a bad one is one error line and the
    // floating minnow's tables).
    static int ValidLureType(int lureType);

    BassLureState mBassLureState = BassLureState::Wait;
    // The layers the three ground probes test (the course's bottom and scenery).
    int mLayerMask = 1 << 8;
    // The double swisher's two propellers; the equipment window sets them when it swaps the model.
    eng::Ref<eng::GameObject> m_DoubleSwisherPropeller0, m_DoubleSwisherPropeller1;

    void Awake() override;
    void Update() override;
    // The after-animation step: a lure moved by an action's root motion keeps its depth rate.
    void LateUpdate() override;

    // --- what the angler, the fish, the buttons and the cameras call ---
    virtual void startLureAction();
    virtual void resetLureAction();
    virtual void fishingLureAction();
    virtual void setLureStateInputWait();
    void setLureActionType(BassLure::ActionType actionType) { m_CurrentActionType = actionType; }
    virtual void setIsReelInButton(bool isReelIn) { mIsReelInButton = isReelIn; }
    bool getIsReelInButton() const { return mIsReelInButton; }
    BassLure::ActionType getCurrentLureAction() const { return m_CurrentActionType; }
    void setCurrentLureAction(BassLure::ActionType action) { m_CurrentActionType = action; }
    bool getIsActiongButtonLock() const { return mIsActionLock; }
    void setIsActionButtonLock(bool isLock) { mIsActionLock = isLock; }
    bool getIsUnderCameraLock() const { return mIsUnderWaterCameraLock; }
    bool getIsUnderGroundHit() const { return mIsUnderGround; }
    BassLureState getBassLureState() const { return mBassLureState; }
    BassLureState LureState() const { return mBassLureState; }
    int BassLureType() const { return mBassLureType; }
    void BassLureType(int type) { mBassLureType = ValidLureType(type); }
    bool IsReelInButton() const { return mIsReelInButton; }
    eng::GameObject* DoubleSwisher0() const { return m_DoubleSwisherPropeller0.Get(); }
    eng::GameObject* DoubleSwisher1() const { return m_DoubleSwisherPropeller1.Get(); }
    void DoubleSwisher0(eng::GameObject* go) { m_DoubleSwisherPropeller0 = go; }
    void DoubleSwisher1(eng::GameObject* go) { m_DoubleSwisherPropeller1 = go; }

    // The 0.1 s follow-up after a fall lure's action: back to its reeling motion.
    void FallFollowUp();

    // --- read by tests and the debug display ---
    float RatePosY() const { return m_ratePosY; }
    float WaterSurfaceDepth() const { return mWaterSurfaceDepth; }
    float DepthRate() const { return mDepthRate; }
    float LureMaxTimeDiving() const { return mLureMaxTimeDiving; }
    float LureNowTimeDiving() const { return mLureNowTimeDiving; }
    bool IsUnderWaterCamera() const { return mIsUnderWaterCamera; }
    bool IsDivingActionWait() const { return mIsDivingActionWait; }
    bool IsInterruptAction() const { return mIsInterruptAction; }
    bool IsMoveComp() const { return mIsMoveComp; }
    bool IsDeepCrankKnockStart() const { return mIsDeepCrankKnockStart; }
    bool IsDeepCrankKnockUp() const { return mIsDeepCrankKnockUp; }
    float LureCount() const { return mLureCount; }
    float RotationAxisYZPower() const { return mRotationAxisYZPower; }
    float LureRotationTimer() const { return mLureRotationTimer; }
    float PropellerAccelNow() const { return mPropellerAccel; }
    float LureActWaveVal() const { return mLureActWaveVal; }
    float CameraChangeTimer() const { return cameraChangeTimer; }
    float RayDirection() const { return mRayDirection; }
    // Test set-up of the values the steps start from.
    void SetDepthRate(float rate) { mDepthRate = rate; }
    void SetLureCount(float count) { mLureCount = count; }
    void SetRotationAxisYZPower(float power) { mRotationAxisYZPower = power; }
    void SetWaterSurfaceDepth(float depth) { mWaterSurfaceDepth = depth; }

    TARN_METHODS(LureAction, startLureAction, resetLureAction, fishingLureAction, setLureStateInputWait,
                 FallFollowUp);

  private:
    // --- state handlers (LureAction.cpp) ---
    void StateStart();
    void StateInit();
    void SplashDown();
    void ActionInputAtRest();
    void ActionStart(MotionFlag motion);
    void DiveWait();
    void ActionInputWhileMoving();
    void ActionWhileMoving(MotionFlag motion);
    void ReturnToReeling();
    void FastRitriaveReset();
    void LureReset();
    void CameraStep();
    bool DivingFrameTest() const;
    void GroundCheck();
    // The motion of the equipped lure model (with the lure object: its rotation is reset).
    void ChangeMotion(MotionFlag motion, bool withLureObject);
    void SetAnimatorSpeed(float speed);
    LureAnimController* Anim() const;

    // --- height and attitude (LureAction_Depth.cpp) ---
    void WaitingMotion();
    void MovingMotion();
    void SwingStep();
    void SurfaceBobbing();
    void Ripple(float delay, float lowest);
    void WakeSprays();
    void TiltReturn(float speed);
    void DiveTilt();
    void FallTarget();
    void Ease();
    void SpinPropellers(float accelSign);
    void DivingMargin();
    bool UnderwaterDiving() const;
    bool DepthRateGrow(bool stopAtOne);
    // A water depth has been measured under the lure.
    bool DepthKnown() const;
    float XAngle() const;
    void AddXAngle(float degrees);
    float Height() const;
    void SetHeight(float y);
    void Sink();

    // The motion of an action button's action; false for the actions that only reel.
    static bool MotionOf(BassLure::ActionType action, MotionFlag& motion);

    bool mInitPositionY = false;
    float m_ratePosY = 0.0f;
    int mBassLureType = 2;
    CastingInfo* mCastingInfo = nullptr;
    Player* mPlayer = nullptr;
    float mLureDownSpeed = 0.0f, mLureUpSpeed = 0.0f;
    float mMaxDepth = 0.0f;
    float mWaterSurfaceDepth = 0.0f;
    float mDepthRate = 0.0f;
    bool mIsReelInButton = false;
    bool mIsActionLock = false;
    bool mIsUnderGround = false;
    bool mIsUnderWaterCameraLock = false;
    bool mIsInterruptAction = false;
    bool mIsUnderWaterCamera = false;
    bool mIsDivingActionWait = false;
    BassLure::ActionType m_CurrentActionType = BassLure::ActionType::None;
    float cameraChangeTimer = 0.0f;
    PlayerManager::LureStateInfo* mLureStateInfo = nullptr;
    // The dive's frames are counted at the 30 frames a second the game was tuned at, whatever the rate.
    static constexpr float DivingFramesPerSecond = 30.0f;
    float mLureMaxTimeDiving = 0.0f;
    float mLureNowTimeDiving = 0.0f;
    float mRayDirection = 0.0f;
    bool mIsChangeCamera = false;

    // Height and attitude.
    bool mIsMoveComp = false;
    float mRippleTimer = 10.0f;
    eng::Vector3 LureDefaultLocalAngles;
    float mLureActWaveVal = 0.0f;
    float mWaveTimer = 0.0f;
    float mLureRotationTimer = 0.0f;
    float mLureCount = 0.0f;
    float mRotationAxisYZPower = 0.0f;
    bool mIsDeepCrankKnockStart = false;
    bool mIsDeepCrankKnockUp = false;
    float mPropellerAccel = 0.0f;
    float mUndertowAppearTimer = 5.0f;
    float mDoubleSwisherSplashTimer = 5.0f;
};

}  // namespace tarn
