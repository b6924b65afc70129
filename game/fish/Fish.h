// The behaviour component of one game fish: its record (kind, size class, weight, length, life and
// reaction thresholds), its fixed tuning tables, and its creation. It is off while the fish swims
// with its school; the fish registry switches it on to go for the lure.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/fish/FishInfoTbl.h"
#include "game/fish/FishManager.h"
#include "game/fish/SchoolChild.h"

namespace tarn {

class FishAnimController;

class Fish : public eng::Behaviour {
  public:
    enum class Phase {
        Wait = 0,
        Init,
        LureSearch,
        FightWait,
        FightInit,
        FightMoveSelect,
        FightUpdate,
        JumpInit,
        JumpUp,
        JumpDown,
        BiteDown,
        DestroyWait,
        LureSearchTopWater,
        BiteDownWait,
        HookOffMove,
        HookOffLureSearch
    };
    enum class FishState { Normal = 0, Noticed, Interest, LossInterest, HookOffReturnInterest };
    enum class BehaviorPattern { Rampage = 0, Move, Escape, Jump, Num };
    enum class MoveSelectSubPhase {
        Init = 0,
        MoveInitPosition,
        FrontRotation,
        NextBehaviorDecide,
        DuringMove,
        Rampage,
        MoveEscapeDecideTarget,
        MoveJumpTargetPoint,
        Jump,
        JumpEndTargetPoint,
        AttractedInit,
        AttractedMove,
        AttractedEnd,
        RodUpAttractedInit,
        RodUpAttractedMove,
        RodUpAttracterEnd,
        ReelInStayInit,
        ReelInStayMove,
        ReelInStayEnd,
        Movement,
        Finish,
        FinishMove,
        End
    };
    enum class Layer { LayerA = 0, LayerB, LayerC, Num };
    enum class BlockType { Left = 0, Center, Right };
    enum class MotionFlag {
        Swim00 = 0,
        Swim02,
        Swim03,
        Abare00,
        Abare01,
        Abare02,
        Jump00,
        Jump01,
        Jump02,
        TurnLeft,
        TurnRight,
        Landing00,
        Num
    };

    // --- constants ---
    static constexpr float BiteCompPosY = -1.75f;
    static constexpr float BiteSpeed = -2.5f;
    static constexpr float TurnMaxTime = 0.33f;
    static constexpr float PhysicalStrengthSubValue = 0.0f;
    static constexpr float FishBasicSpeed = 1.8f;
    static constexpr float FishBasicJumpMoveSpeed = 2.0f;
    static constexpr float FishSpeedRandomRateMin = 0.75f, FishSpeedRandomRateMax = 1.25f;
    static constexpr float FishAnimSpeedRateMin = 0.5f, FishAnimSpeedRateMax = 1.25f;
    static constexpr float NextPhaseTime = 2.0f;
    static constexpr float NextPhaseDistance = 0.18f;
    static constexpr float RotSpeed = 270.0f;
    static constexpr float FishAttractedWaitTime = 0.5f;
    static constexpr float m_FishLureMinMoveSpeed = 1.25f, m_FishLureMaxMoveSpeed = 1.9f,
                           m_FishLureMaxMoveSpeedHookOff = 2.5f;
    static constexpr float MaxTensionValue = 1000.0f;
    static constexpr int FishInitPoint = 4;
    static constexpr int MovePointNum = 9, EscapeMovePointNum = 18;
    static constexpr int MinLeftIndex = 0, MaxLeftIndex = 2, MinCenterIndex = 3, MaxCenterIndex = 5,
                         MinRightIndex = 6, MaxRightIndex = 8;
    static constexpr int TensionRateNum = 7;
    static constexpr float LandingLineDist = 5.0f;
    static constexpr float LandingLineFishHp1 = 0.8f, LandingLineFishHp2 = 0.3f;
    static constexpr float LandingLineAddNormal = 2.0f, LandingLineAddHigh = 3.0f;
    static constexpr float AttractedTime = 3.0f;
    // A fish with no animator has no jump clip to end its jump: it ends after this time.
    static constexpr float NoAnimatorJumpTime = 1.5f;

    // --- tables by kind ---
    static constexpr float HeadRotationTbl[12] = {-10, -3, 0, -5, 0, -3, 0, -5, 0, -5, -3, 0};
    static constexpr float JawRotationTbl[12] = {30, 25, 65, 5, 40, 25, 20, 45, 20, 40, 30, 30};
    static constexpr float ArrayNoticedValue[13] = {50, 50, 20, 50, 20, 50, 50, 50, 50, 20, 50, 50, 50};
    static constexpr float ArrayInterestDecisionValue[13] = {80, 80, 50, 80, 50, 80, 80,
                                                             80, 80, 50, 80, 80, 80};
    // A walleye hardly ever tires of a lure.
    static constexpr float ArrayOverAppealValue[13] = {130, 130, 130, 130,  130, 130, 130,
                                                       130, 130, 130, 1350, 130, 130};
    // --- life and thresholds ---
    static constexpr float StrengthCalculationTable[10] = {0,    500,  1000, 2000, 3000,
                                                           4000, 5000, 6500, 8000, 99999.9f};
    static constexpr float PhysicalFitnessTable[9] = {100, 150, 300, 450, 600, 750, 900, 1100, 1300};
    static constexpr float SizeTypeRate[4] = {1.5f, 1.2f, 1.0f, 0.8f};
    static constexpr float SizeCorrectionRate[4] = {2.0f, 1.5f, 1.25f, 1.0f};
    // --- hook gauge ---
    static constexpr float FishWeightTable[14] = {0,    500,  500,  1000, 1000, 1500, 1500,
                                                  2000, 2000, 3000, 3000, 5000, 5000, 1000000};
    static constexpr float FishTensionAddRate[7] = {15, 22.5f, 30, 33, 37.5f, 42, 45};
    // --- fight speed and pauses by size class (every kind the same) ---
    static constexpr float FishSizeSpeedTbl[4][2] = {
        {1.15f, 1.25f}, {1.1f, 1.2f}, {1.05f, 1.15f}, {1.0f, 1.05f}};
    static constexpr int FishPatternChangeWaitTbl[4][2] = {{0, 10}, {0, 15}, {15, 30}, {30, 45}};
    // --- behaviour rows (Rampage, Move, Escape, Jump) for the current pattern ---
    static constexpr float BehaviorPatternRampage[3][4] = {{0, 55, 45, 0}, {0, 35, 65, 0}, {0, 45, 55, 0}};
    static constexpr float BehaviorPatternMoveKinds249[3][4] = {
        {15, 50, 20, 15}, {15, 25, 45, 15}, {15, 35, 35, 15}};
    static constexpr float BehaviorPatternMoveKinds311[3][4] = {
        {25, 35, 20, 20}, {20, 20, 40, 20}, {20, 30, 30, 20}};
    static constexpr float BehaviorPatternMoveOther[3][4] = {
        {20, 35, 20, 25}, {20, 20, 40, 20}, {20, 30, 30, 20}};
    static constexpr float BehaviorPatternAfterEscapeOrJump[4] = {0, 100, 0, 0};
    // --- point tables (percent; row = current index, column = next point) ---
    static constexpr float MovingStateProbabilityTbl[9][9] = {
        {0, 0, 0, 20, 7.5f, 2.5f, 30, 25, 15}, {0, 0, 0, 5, 20, 5, 20, 30, 20},
        {0, 0, 0, 5, 5, 20, 15, 25, 30},       {30, 15, 5, 0, 0, 0, 30, 15, 5},
        {10, 30, 10, 0, 0, 0, 10, 30, 10},     {5, 15, 30, 0, 0, 0, 5, 15, 30},
        {30, 25, 15, 20, 7.5f, 2.5f, 0, 0, 0}, {20, 30, 20, 5, 20, 5, 0, 0, 0},
        {15, 25, 30, 2.5f, 7.5f, 20, 0, 0, 0}};
    static constexpr float EscapeStateProbabilityTbl[9][9] = {
        {0, 0, 0, 2.5f, 10, 2.5f, 20, 30, 35}, {0, 0, 0, 2.5f, 10, 2.5f, 30, 25, 30},
        {0, 0, 0, 2.5f, 10, 2.5f, 35, 30, 20}, {5, 15, 30, 0, 0, 0, 5, 15, 30},
        {20, 10, 20, 0, 0, 0, 20, 10, 20},     {30, 15, 5, 0, 0, 0, 30, 15, 5},
        {20, 30, 35, 5, 5, 5, 0, 0, 0},        {30, 25, 30, 5, 5, 5, 0, 0, 0},
        {35, 30, 20, 5, 5, 5, 0, 0, 0}};
    // One half of a row of the after-escape table; both halves (layer B, layer C) are equal.
    static constexpr float AfterEscapeProbabilityHalf[3][9] = {
        {0, 0, 0, 5, 5, 5, 10, 15, 10}, {5, 15, 5, 0, 0, 0, 5, 15, 5}, {10, 15, 10, 5, 5, 5, 0, 0, 0}};
    // Rod pulls: target (27-point numbering), row chance, chance of taking line, line taken.
    static constexpr float EscapeStateLeftForceTbl[2][4] = {{1, 50, 0, 0}, {19, 50, 40, 2}};
    static constexpr float EscapeStateRightForceTbl[2][4] = {{7, 50, 0, 0}, {25, 50, 40, 2}};
    static constexpr float EscapeStateLeftForceHpTbl[2][4] = {{1, 50, 0, 0}, {19, 50, 30, 3}};
    static constexpr float EscapeStateRightForceHpTbl[2][4] = {{7, 50, 0, 0}, {25, 50, 30, 3}};

    // --- editor values of the template ---
    FishManager::FishType m_FishType = FishManager::FishType::LargeMouthBass;
    eng::Ref<FishInfoTbl> m_FishInfoTbl;  // the scene's table when unset
    eng::Ref<eng::GameObject> m_HeadBone, m_JawBone;
    std::shared_ptr<eng::Material> m_AquaticMaterial;
    eng::Ref<eng::Renderer> m_Renderer;
    // The model's other drawn parts (head and tail): they take the looks with the body, so that the
    // fish never shows two at once. Every part draws from the body's texture.
    std::vector<eng::Ref<eng::Renderer>> m_OtherRenderers;

    Fish();

    void Awake() override;
    void Start() override;
    // The phase machine: the search for the lure and the first frames after the bite.
    void Update() override;
    // Opens the mouth near the lure, after the frame's movement.
    void LateUpdate() override;
    // The bite, on first contact with the lure.
    void OnTriggerEnter(eng::Collider* other) override;
    // Inside the cast point's range box while the contact lasts.
    void OnTriggerStay(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;

    // Gives up the search: back to phase Wait and to the school.
    void searchSuspended();

    // Draws the fish's weight, life, thresholds, length and scale, in that order of draws.
    void settingPhysicalFitness();

    // --- queries ---
    bool IsFight() const { return isFight; }
    void IsFight(bool v) { isFight = v; }
    float FishCurrentLife() const { return mCurrentLife; }
    void FishCurrentLife(float v) { mCurrentLife = v > 0.0f ? v : 0.0f; }
    float FishMaxtLife() const { return mMaxLife; }
    void FishMaxtLife(float v) { mMaxLife = v; }
    float TensionGaugeValue() const { return mCurrentTensionGaugeValue; }
    void TensionGaugeValue(float v) { mCurrentTensionGaugeValue = v; }
    Phase FishPhase() const { return mPhase; }
    float AppealPoint() const { return mAppealPoint; }
    void AppealPoint(float v) { mAppealPoint = v; }
    float NoticedValue() const { return mNoticedValue; }
    float InterestDecisionValue() const { return mInterestDecisionValue; }
    float OverAppealValue() const { return mOverAppealValue; }
    FishState FishStateType() const { return mFishState; }
    void FishStateType(FishState s) { mFishState = s; }
    int CurrentPoint() const { return mCurrentPoint; }
    void CurrentPoint(int v) { mCurrentPoint = v; }
    int PreviewPoint() const { return mPreviewTargetPoint; }
    void PreviewPoint(int v) { mPreviewTargetPoint = v; }
    eng::GameObject* TargetPointGameObject() const { return mTargetPointGameObject.Get(); }
    float Weight() const { return mWeight; }
    void Weight(float v) { mWeight = mSaveWeight = v; }
    float CentimeterSize() const { return mCentimeterSize; }
    void CentimeterSize(float v) { mCentimeterSize = mSaveCentimeterSize = v; }
    SchoolChild::SizeType SizeType() const { return m_SizeType; }
    void SizeType(SchoolChild::SizeType size) { m_SizeType = size; }
    bool IsFished() const { return mIsFished; }
    void IsFished(bool v) { mIsFished = v; }
    float FishMoveSpeed() const { return mFishMoveSpeed * mFishSpeedRate; }
    bool IsBoxFish() const { return m_IsBoxFish; }
    void IsBoxFish(bool v) { m_IsBoxFish = v; }
    Layer CurrentLayer() const { return mCurrentLayer; }
    float LossTime() const { return mLossTime; }
    void LossTime(float v) { mLossTime = v; }
    float LossCountTimer() const { return mLossCountTimer; }
    void LossCountTimer(float v) { mLossCountTimer = v; }
    bool HookOffFlag() const { return mHookOffFlag; }
    void HookOffFlag(bool v) { mHookOffFlag = v; }
    float HookOffLength() const { return mHookOffLength; }
    float AverageWeight() const { return mAverageWeight; }
    float WeightRange() const { return mWeightRange; }
    bool TutorialForcedFishFlag() const { return mTutorialForcedFishFlag; }
    FishManager::FishType getFishType() const { return m_FishType; }
    MoveSelectSubPhase NowFightStatus() const { return mMoveSelectSubPhase; }
    bool IsEscape() const { return isFight && mAddFishLine > 0.0f; }
    bool IsRampage() const { return isFight && mMoveSelectSubPhase == MoveSelectSubPhase::Rampage; }
    static BlockType getBlockType(int targetIndex);
    float getTensionRate() const;
    void setFishStateInit() { mPhase = Phase::Init; }
    FishAnimController* AnimController() const;
    eng::GameObject* BlockA(int i) const { return i >= 0 && i < 9 ? mBlockArrayA[size_t(i)].Get() : nullptr; }
    eng::GameObject* BlockB3() const { return mBlockB3.Get(); }
    eng::Behaviour* UnderFightCamera() const { return mUnderFightCamera.Get(); }

    // --- fight ---
    // The fight's movement machine, one frame.
    void FightMoveSelect();
    void nextBehaviorDecide();
    void nextPhaseDecide();
    void DecideTargetPoint();
    void EscapeDecideTargetPoint();
    void FishSpeedRandom();
    void FishTargetMove(const eng::Vector3& target, MoveSelectSubPhase next);
    void FishLinerMovement(const eng::Vector3& target, MoveSelectSubPhase next);
    // Keeps a point at least 0.2 m above the ground below it.
    static eng::Vector3 AdjustTargetPosition(eng::Vector3 p);
    void updateAddFishLinen();
    // The line out to the fish, in metres.
    static float LineLength();
    // Rod buttons, called by the rod-button panel.
    void setRightMoveSelectAttractedPhase();
    void setLeftMoveSelectAttractedPhase();
    void setRodReaction() { mRodReactionFlag = true; }
    void setMoveSelectRodUpAttractedPhase() { mIsRodUpAttractedButtonPressed = true; }
    void setEndRodUp() { mIsRodUpAttractedButtonPressed = false; }
    // A side pull has ended: the rod panel reads and clears it.
    bool IsAttractedEnd() const { return mIsAttractedEnd; }
    void IsAttractedEnd(bool v) { mIsAttractedEnd = v; }
    // Landing, called by the player's landing.
    void setMoveSelectEnd();
    void setMoveSelectLastEnd() { mMoveSelectSubPhase = MoveSelectSubPhase::End; }
    // --- hook gauge and the ends of a fight ---
    void FightUpdateLater();
    void tensionGaugeUpdate();
    void tensionLine();
    void AddTensionGauge(float addValue);
    void SubTensionGauge(float subValue);
    void hookOff();
    void LookMovieInit();
    void NotLookMovie();
    void timeUpHookOff();
    void RodReturnSlope();
    void OnDestroy() override;
    // The fight's debug overlay: hook-off and gauge-clear buttons and the movement's state.
    void OnGUI() override;
    static const char* SubPhaseName(MoveSelectSubPhase p);

    BehaviorPattern CurrentBehaviorPattern() const { return mCurrentBehaviorPattern; }
    void CurrentBehaviorPattern(BehaviorPattern p) { mCurrentBehaviorPattern = p; }
    void CurrentLayer(Layer l) { mCurrentLayer = l; }
    void NowFightStatus(MoveSelectSubPhase p) { mMoveSelectSubPhase = p; }
    MoveSelectSubPhase PreSubPhase() const { return mPreSubPhase; }
    float AddFishLine() const { return mAddFishLine; }
    void AddFishLine(float v) { mAddFishLine = v; }
    int WaitCount() const { return mWaitCount; }
    float PatternChangeWaitTimer() const { return mFishPatternChangeWaitTimer; }
    float RampageTimer() const { return mRampageTimer; }
    bool RampageFlag() const { return mRampageFlag; }
    void RampageFlag(bool v) { mRampageFlag = v; }
    float JumpAfterTimer() const { return mJumpAfterTimer; }
    void JumpAfterTimer(float v) { mJumpAfterTimer = v; }
    float HookOffHP() const { return mHookOffHP; }
    float HookOffWeight() const { return mHookOffWeight; }
    float AttractedTimer() const { return mAttractedTimer; }
    bool IsPressedRightButton() const { return mIsPressedRightButton; }
    int WaitFrameNum() const { return mWaitFrameNum; }
    void FishPhase(Phase p) { mPhase = p; }

    // --- looks ---
    void SetPlayLandingMotion();
    void ChangeAquaticMaterial();
    void ChangeUnderWaterMaterial();

  private:
    friend class FishManager;

    void InitPhase();
    void LureSearchPhase();
    void LureSearchTopWaterPhase();
    void FightWaitPhase();
    void FightInitPhase();
    void BiteDownWaitPhase();
    // Turns toward a point by at most RotSpeed degrees a second.
    void TurnToward(const eng::Vector3& point);
    // Moves by the attention state; a fish that lost interest goes back to its school.
    void MoveByState();
    void DrawFightSpeed();
    void ReportNoLure();
    // fight handlers
    void RampageSubPhase();
    void RampageTick();
    void RodReactionMove();
    void RodUpRise();
    void PullVibrationTick();
    void AttractedInitSubPhase();
    void AttractedMoveSubPhase();
    void AttractedEndSubPhase();
    void StartSidePull(bool right);
    void MoveJumpTargetPointSubPhase();
    void JumpSubPhase();
    void FinishSubPhase();
    void PullInStep();
    void HookOffMoveStep();
    void HookOffLureSearchPhase();
    void Bubble();
    void StartTurnMotion();
    void TurnMotionStep();
    void SetAnimSpeed(float speed);
    void Motion(MotionFlag m);
    void PlayMotion(int m);
    // The point object of a layer's index under the underwater fight camera, or null.
    eng::GameObject* GridPoint(char layer, int index) const;
    eng::Vector3 GridPosition(const char* name) const;
    bool TutorialGuided() const;

    // identity and size
    SchoolChild::SizeType m_SizeType = SchoolChild::SizeType::Monster;
    float mWeight = 0.0f, mCentimeterSize = 0.0f, mSaveWeight = 0.0f, mSaveCentimeterSize = 0.0f;
    float mAverageWeight = -1.0f, mWeightRange = -1.0f;
    float mCurrentLife = 250.0f, mMaxLife = 250.0f;
    float mNoticedValue = 0.0f, mInterestDecisionValue = 0.0f, mOverAppealValue = 0.0f;
    bool mTutorialForcedFishFlag = false;
    std::vector<std::shared_ptr<eng::Material>> mt;
    std::vector<std::vector<std::shared_ptr<eng::Material>>> mOtherMaterials;  // by m_OtherRenderers
    // appeal
    float mAppealPoint = 0.0f;
    FishState mFishState = FishState::Normal;
    float mLossTime = 0.0f, mLossCountTimer = 0.0f;
    bool m_IsBoxFish = false;
    // phase machine
    Phase mPhase = Phase::Wait;
    MoveSelectSubPhase mMoveSelectSubPhase = MoveSelectSubPhase::Init;
    BehaviorPattern mCurrentBehaviorPattern = BehaviorPattern::Move;
    Layer mCurrentLayer = Layer::LayerB;
    int mCurrentPoint = 0, mPreviewTargetPoint = 0;
    eng::Ref<eng::GameObject> mTargetPointGameObject;
    bool isFight = false, mIsColliderHit = false, mIsFished = false;
    bool mRampageFlag = false;
    float mRampageTimer = 0.0f;
    // search and bite
    eng::Ref<eng::GameObject> uLure, uBendingRodBone;
    bool mIsFightWaitMoveRandom = false;
    eng::Quaternion mFishQuaternion;
    float mFightWaitRotateDamping = 0.0f;
    float mBiteDownWaitCount = 0.0f;
    float mHeadBoneRotationX = 0.0f, mJawBoneRotationX = 0.0f;
    float m_WaitVibrationTime = 0.0f;
    bool mReportedNoLure = false;
    // scene references
    eng::Ref<FishAnimController> m_AnimController;
    eng::Ref<eng::Behaviour> mUnderFightCamera, mFishJumpCamera, mFightCamera;
    std::array<eng::Ref<eng::GameObject>, 9> mBlockArrayA;
    eng::Ref<eng::GameObject> mBlockB3;
    // fight motion
    float mFishMoveSpeed = 1.0f, mFishSpeedRate = 1.0f;
    float mFishAttractedWaitTimer = 0.5f;
    float mAddFishLine = 0.0f;
    // hook gauge and hook-off
    float mCurrentTensionGaugeValue = 0.0f;
    bool mHookOffFlag = false;
    float mHookOffLength = 0.0f, mHookOffHP = 0.0f, mHookOffWeight = 0.0f;
    float mJumpAfterTimer = 0.0f;
    // movement machine
    MoveSelectSubPhase mPreSubPhase = MoveSelectSubPhase::Init;
    eng::Vector3 mMoveInitPosition, mJumpTargetPoint;
    float mRotateDamping = 0.0f, mNextPhaseTimer = 0.0f, mTurnTimer = 0.0f, mBubbleEffectTimer = 0.0f;
    float mFishPatternChangeWaitTimer = 0.0f;
    int mWaitCount = 0;
    bool mIsRodUpAttractedButtonPressed = false;
    float mJumpPosYOld = 0.0f, mJumpTime = 0.0f;
    bool mIsSurfaceWater = false;
    bool mIsPressedRightButton = false, mIsAttractedButtonPreesed = false, mIsInitAttractedMove = false,
         mIsAttractedEnd = false;
    float mAttractedTimer = 0.0f;
    bool mRodReactionFlag = false;
    int mRodReactionState = 0;
    int mWaitFrameNum = 0;
    // the turn motion's first yaw, read again one frame later
    bool mTurnPending = false;
    float mTurnYaw = 0.0f;
    bool mReportedNoAnimator = false;
    // fixed headings right and left of the angler at the bite
    eng::Quaternion mTargetRightQuaternion, mTargetLeftQuaternion;
};

}  // namespace tarn
