// The player angler of the fishing scene: its phase machine (stand, aim, hold, throw, retrieve), the
// aim with the stick and the probes, the cast's flight and splash-down, and the members the fish
// read and write (the running appeal, the equipped lure, the phase, the boat position).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/angler/CastPoint.h"
#include "game/angler/PlayerModel.h"
#include "game/angler/RayCast.h"
#include "game/core/tables/MissionInfoTbl.h"

namespace tarn {

class PlayerManager;
class ReelRotation;

class Player : public eng::Behaviour {
  public:
    enum class Phase {
        Init = 0,
        Wait = 1,
        CastPointSetUp = 2,
        CastPoint = 3,
        CastLoop = 4,
        CastHold = 5,
        CastThrow = 6,
        WaitRitriave = 7,
        Ritriave = 8
    };
    // The retrieve pose.
    enum class Direction { Front = 0, Left = 1, Right = 2, FrontUp = 3, LeftUp = 4, RightUp = 5 };

    // The appeal the lure has given off since the cast.
    float AppealPoint = 0.0f;
    // The equipped lure type, 0 to 9; types 0 and 1 float on the surface.
    int CurrentEquipBassLure = 2;
    Phase CurrentPhase = Phase::Init;
    // The registry index of the fish chosen with the target camera, -1 for none.
    int TargetFishNum = -1;
    eng::Ref<eng::GameObject> m_BendingRod;
    // The rod's top bone: the line starts there.
    eng::Ref<eng::GameObject> m_RodBoneTop;
    // The reel winds while ReelIn is set; the hooked fish takes line while ReelOut is set.
    bool ReelIn = false, ReelOut = false;
    // The fish is landed: set by the landing judgement.
    bool IsFished = false;
    // The rod's bend toward the fish, side (x) and lift.
    eng::Vector3 RodOffset, RodOffsetY;
    // The rod's base power; the fight pulls with it times the power-reel item's coefficient, so
    // 10 times the coefficient with the standard rod.
    float RodPower = 10.0f;
    float getRodPower() const;

    // The top of the boat at the water surface.
    eng::Vector3 GetBoatPos() const {
        eng::Vector3 p = transform()->position();
        return {p.x, 0.0f, p.z};
    }
    eng::GameObject* getBendingRod() const { return m_BendingRod.Get(); }

    // The reel's touch collider and the rod buttons' colliders.
    virtual void FightButtonCollisionActive(bool active);
    bool FightButtonsActive() const { return mFightButtonsActive; }

    // --- stand, aim, cast and flight ---
    enum class FishingRod { Rod = 0, Lure = 1, Num = 2 };
    enum class AnimatorType { Face = 0, Body = 1, Num = 2 };

    static constexpr float CastDistanceMin = 15.0f;
    static constexpr float CastDefaultDistance = 18.0f;
    static constexpr float CastTutorialDefaultDistance = 22.0f;
    static constexpr float CastMaxDistance = 35.0f;
    static constexpr float WaitLineLen = 1.5f;
    static constexpr float CastHoldTime = 0.28f;
    // The flight's counters, in frames of a 30-per-second animation.
    static constexpr float FlyMoveDelay = 10.0f, CastStartFrame = 18.0f, CastWait = 15.0f,
                           CastAnimMax = 210.0f, CastLineFrame = 30.0f, CastTimerDown = 42.0f;
    static constexpr float AddLineLength = 10.0f;
    static constexpr float LineLengthMaxCast = 50.0f;
    static constexpr float AimStickThreshold = 0.1f;
    static constexpr float AimDistanceRate = 3.0f;  // metres a second
    static constexpr float YawMax = 215.0f, YawMin = 130.0f;

    // Tuning the scene may override.
    std::array<float, 5> CastingRange{0, 10, 20, 30, 1000};
    std::array<float, 4> CastingRandomRange{0.5f, 1, 1.5f, 2};
    float _MoveRate = 1.0f;
    eng::Vector3 CastingLureLocalEulerAngles{90, 0, 0}, RitriaveLureLocalEulerAngles{0, 0, 0};
    eng::Vector3 SittingLocalPosition{-0.7f, 0, -1.8f}, CastingLocalPosition{0, 0.55f, -4.8f};
    eng::Vector3 CastingRotationPlayer{0, 10, 0};
    eng::Vector3 DefaultPlayerLocalEulerAngles{0, 180, 0};

    // Scene references.
    eng::Ref<CastPoint> m_CastPoint;
    std::array<eng::Ref<eng::GameObject>, 2> _FishingRod;  // the rod and the lure objects
    eng::Ref<RayCast> m_RightRay, m_LefRay, m_UpRay, m_DownRay;
    eng::Ref<eng::GameObject> _BoatTop, m_Lure;
    eng::Ref<eng::Animator> m_RodAnimator;
    eng::Ref<eng::GameObject> mRayRightPoint, mRayLeftPoint;
    float mRayHightPoint = 0.5f;
    int mGroundMask = 0;

    // Entry operations.
    void StartCastPoint(bool isForcePlay);
    void CastPointSetUp();
    void CancelCast();
    void StartCastLoop();
    void AddCastingNum() { ++mCastingNum; }
    int GetCastingNum() const { return mCastingNum; }
    void LeftMove();
    void RightMove();
    void EndTargetCamera();
    // The outing's preparation-complete event: the player camera takes the angler as its move and
    // look targets.
    void ReceiveCompletePreparation();
    void StartCastThrow() { CurrentPhase = Phase::CastThrow; }
    void StartRitriave();
    bool IsSplashdown() const { return mIsSplashdown; }
    eng::GameObject* Target3D() const { return m_Target3D.Get(); }
    void Target3D(eng::GameObject* fish) { m_Target3D = fish; }
    int TargetFishIndex() const { return m_TargetFishIndex; }
    void TargetFishIndex(int index) { m_TargetFishIndex = index; }
    // The marked fish's place in the interface camera's world, as if the cast-point view filled the
    // screen; the HUD fits it into the view's frame.
    eng::Vector3 ViewportPosition() const { return m_ViewportPosition; }
    // The aim is being moved away from a locked fish (the lock is let go until the stick is released).
    bool IsTargetOverride() const { return mTargetCamera; }

    // The model.
    void ChangePlayerType(int rodType);
    void setActiveFishingRod(bool isActive);
    void startAnimation(const std::string& animation);
    void setLocalPosition(const std::string& animation);
    void CastAnimation(bool isBool);
    void SetMotionSpeed(float speed);
    PlayerModel* CurrentPlayerModel() const { return mCurrentPlayerModel.Get(); }
    std::array<eng::Ref<eng::Animator>, 2> m_PlayerAnimator;
    // The retrieve pose the model shows.
    Direction RitriaveDirection() const { return mRitriaveDir; }

    // The flight's state, read by the tests and the cameras.
    bool CastFirstAnim() const { return mCastFirstAnim; }
    float CastDelayCount() const { return mCastDelayCount; }
    float CastHoldTimer() const { return mCastHoldTimer; }
    // The path point and the place on its segment of the side-step.
    int PointNo() const { return mPointNo; }
    float MoveParcent() const { return mMoveParcent; }
    bool RightRotationFlag() const { return mRightRotationFlag; }
    bool LeftRotationFlag() const { return mLeftRotationFlag; }

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    bool mFightButtonsActive = false;

    // ---------------------------------------------------------------- retrieve, reel and landing
  public:
    static constexpr float _LineTensionRate = 2.5f;
    static constexpr float NormalRitriaveSpeed = 0.7f, FallLureRitriaveSpeed = 0.35f,
                           FightRitriaveSpeed = 2.0f;
    // A lure this close to the boat (metres, flat) with no fish on ends the retrieve.
    static constexpr float RetrieveCancelDist = 3.0f;
    static constexpr float LineLenMin = 1.0f, LineLenMax = 50.0f;
    // A fish is landable below this share of its life.
    static constexpr float LandingLifeRate = 0.3f;
    static constexpr eng::Vector3 SaoLureDefaultLocalPos{0.0f, 0.25f, -4.0f};
    static constexpr eng::Vector3 SaoLureJumpLocalPos{0.0f, 0.0f, -2.0f};
    static constexpr eng::Vector3 SaoLureFightAngles{300.0f, 0.0f, 0.0f};

    // Scene references of the retrieve and the landing; each is optional.
    eng::Ref<eng::GameObject> m_SaoLure, m_UnderFightCamera, m_PlayerRightHandAttach;
    eng::Ref<eng::GameObject> m_SizeIcon, mMissionFailed, mBackRectangle, m_CastPointObject;
    // The fight's reel button (a ReelRotation; kept as a behaviour so the fish's headers stay out).
    eng::Ref<eng::Behaviour> m_ReelRotation;

    bool mReelSeLoop = false;
    float mLureDist = 0.0f;
    Direction mRitriaveDir = Direction::Front;
    // Casts made this outing, and the distance aimed at before the last one.
    int mCastingNum = 0;
    float mPreCastPointDist = 0.0f;
    // The meter waits for the line to settle after the splash-down.
    bool IsLineDistDrawDelay = false;
    // Times the size icon's animation was started (the landing view's bounce).
    int SizeIconAnimationCount = 0;

    // One frame of phases WaitRitriave and Ritriave.
    void RitriaveUpdate();
    void ReelUpdate();
    void LureMoveUpdate();
    // Ends the retrieve at the boat, or lands a tired fish close to the boat.
    void LiftingJudgment();
    void SetRitriaveDirection(Direction direction);
    void ReceiveRetrieveCancel();
    void CheckCastingNum();
    void FishedReset();
    void closeRectangle();
    void AttachRodUpdate();
    float getBoatToLureDistance() const { return mLureDist; }
    // Starts the size icon's scale and alpha bounces back from the landing's reset.
    void SizeIconAnimation();

    // The rules behind the retrieve, as plain functions of their inputs.
    // Landing distance in the display unit: feet in English, else metres.
    static float LandingDistance(bool english);
    static Direction RetrieveDirection(float x, float y);
    // The line paid out after one frame of reeling at `speed`, with last frame's rod-to-lure length.
    static float NextLineLength(float len, float lureLength, float speed, float dt);
    // The rod-to-lure length: the heights are added, not subtracted, which the reel tuning rests on.
    static float LureLength(const eng::Vector3& rodTip, const eng::Vector3& lure, float* lengthXZ = nullptr);
    static float LineTension(float len, float lureLength);
    // Share of life left; 1 when the maximum is not positive, so such a fish is never landable.
    static float LifeRate(float current, float max);
    // The landing view: x blends with the fish's scale.
    static eng::Vector3 LandingFishPosition(float scaleX);
    // One frame of the reel speed. fight: a fight fish exists; nearBoat: displayed distance below the
    // landing distance; reelOutSpd: the fish's line-taking speed.
    static float NextRetrieveSpeed(float speed, bool reelIn, bool reelOut, bool fight, bool nearBoat,
                                   float reelOutSpd, int lureType, bool fastRitriave, float dt);
    static void settingLandingFishPosition(eng::GameObject* fish);
    // The mission's goal is met by the catch log (the cast limit's test); weights compare in grams.
    static bool MissionGoalMet(const PlayerManager& players, const MissionInfoTbl::MissionInfo& mission,
                               bool english);

  private:
    eng::Coroutine WaitWhileOut();

    // --- stand, aim, cast and flight ---
    // The rod tip: the line's first end, refreshed from the rod's top bone.
    eng::Vector3 RodTip();
    eng::Vector3 LocalAimPoint(float dist) const;
    void CastPointStep();
    void CastPointUpdate();
    void SetCastPoint();
    void ResetFlight();
    void StartCastPointSetting();
    void CastHoldStep();
    void CastLoop();
    void SplashDown(const eng::Vector3& tip);
    void StartWaitRitriave();
    void SideStep(float delta);
    // The target camera: the lock's step of the aim (true while it holds the aim), the marking of
    // the fish in the range box, the marked fish while the aim moves away from a lock, and the
    // release of a locked fish that comes too close to the boat.
    bool FishLockUpdate(bool right, bool left, bool far, float stickX, float stickY);
    void TargetStickReleased();
    void targetItemUpdate();
    void targetSubItemUpdate();
    void TargetReleaseUpdate();
    void MarkFish(int index);
    void RefreshViewportPosition();
    eng::Coroutine ChangeFightCamera();
    void DelayCameraPadDesplay();

    bool mIsSplashdown = false;
    bool mTargetCamera = false;
    float mCastHoldTimer = 0.0f;
    std::array<eng::Ref<PlayerModel>, 2> mPlayerModel;
    eng::Ref<PlayerModel> mCurrentPlayerModel;
    eng::Ref<eng::GameObject> m_Target3D;
    int m_TargetFishIndex = -1;
    eng::Vector3 m_ViewportPosition;
    // The fish index the aim override follows, -1 for none.
    int mTargetFishIndex = -1;
    bool mRightRotationFlag = true, mLeftRotationFlag = true;
    eng::Vector3 mDummyLurePosition;
    int mPointNo = 0;
    float mMoveParcent = 0.0f;
    // The flight.
    bool mCastFirstAnim = true;
    float mCastDownWaitCT = 0.0f;
    bool mIsCastDownWaitFlag = false;
    float mCastLastAccel = 0.0f;
    float mCastAnimCount = 0.0f;
    float mCastDelayCount = 0.0f;
    float mCastFlySpeed = 0.0f;
    float mCastFlyNextSpeed = 0.0f;
    bool mIsEndCast = false;
    float mCastAnimDir = -1.0f;
    bool mIsCheckEndCast = false, mIsCastingEnd = false;
    float mCastUpCount = 0.0f, mCastFlyOldHeight = 0.0f;

    TARN_METHODS(Player, CastPointSetUp, CancelCast, StartCastLoop, LeftMove, RightMove, EndTargetCamera,
                 StartCastThrow, StartRitriave, ChangeFightCamera, DelayCameraPadDesplay, SizeIconAnimation,
                 ReceiveCompletePreparation);
};

}  // namespace tarn
