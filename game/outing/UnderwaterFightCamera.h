// The underwater fight camera: it trails the lure under the surface, swings round to face the angler
// at the hook set, follows the fight (drifting in with the retrieve, yawing after the fish's side,
// pitching to keep it framed, zooming with its layer) and watches a fish that shook the hook swim
// off before the retry offer and the halt. It carries the fight grid, 27 points
// "Block_A0".."Block_C8" in three layers of nine (indices 0-2 left, 3-5 centre, 6-8 right), which
// move with it.
#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/outing/CameraBase.h"

namespace eng {
class Camera;
}

namespace tarn {

class FightCamera;

class UnderwaterFightCamera : public CameraBase {
  public:
    enum class Phase { Init = 0, CastingMove, CameraInitTranslate, FightMove, FightEnd, HookOffMove };
    enum class MoveType { Left = 0, Center, Right };

    UnderwaterFightCamera() { m_IsUnderWaterCamera = true; }
    static constexpr float PointSpacing = 1.2f;  // metres between neighbouring grid points
    static constexpr float LayerSpacing = 1.5f;  // metres between the layers, A nearest the angler

    static constexpr float CastingRange = 0.4f, FightRange = 1.5f;
    static constexpr float DefaultHeight = 0.1f, HeightMin = -0.1f, HeightMax = 0.15f;
    static constexpr float CameraDelayMin = 2.0f, CameraDelayMax = 5.5f, CameraDelayDiff = 0.05f;
    static constexpr float GroundNearDistance = 0.1f, GroundRiseRate = 0.25f, GroundRiseMax = 0.5f;
    static constexpr float InitTranslateSpeed = 8.0f, InitTranslateMinTime = 0.3f;
    static constexpr float FightDamping = 2.0f;
    static constexpr float FightCameraRotateSpeedAxisY = 70.0f, AddAxisYSpeed = 70.0f, DivAxisSpeed = 0.8f;
    static constexpr float SubMargin = 10.0f;
    static constexpr float ZoomSpeed = 20.0f, ZoomLimit = 20.0f, BaseFieldOfView = 60.0f;
    static constexpr int fishSpeedArrayNum = 5;
    static constexpr int LeftPointMin = 0, LeftPointMax = 2, CenterPointMax = 5;
    static constexpr float LandingDistanceMetre = 3.0f, LandingDistanceFeet = 9.84f;
    static constexpr float BoatNearDistance = 3.0f;

    // Makes a camera object with its 27 grid points under parent (null: a root object) and
    // registers it with the scene's camera manager.
    static UnderwaterFightCamera* Create(eng::Transform* parent = nullptr);

    // Editor references and values.
    eng::Ref<eng::GameObject> m_Lure;
    eng::Vector3 m_Offset;
    eng::Ref<FightCamera> mFightCamera;
    float mMaxMoveTime = 60.0f;  // 30-per-second frames

    // The pad's orbit (degrees per second) and height (metres per second) controls.
    void AddRotation(float rate);
    float GetRotation() const { return m_Rotation; }
    void ResetRotation(float rotation) override { m_Rotation = rotation; }
    void AddHeight(float rate);

    void SetHookOffCameraMode(Phase phase) { mPhase = phase; }
    Phase GetPhase() const { return mPhase; }
    void InitMoveTime() { mMoveTime = 0.0f; }
    // Back to the view saved at the middle of the hook-off, for a retry.
    void ResetRetryCamera();
    eng::Transform* getDefaultTransform() const { return transform(); }

    void PhaseInit() override;
    void UpdateImmediately() override {}
    void SetActive(bool active) override;

    void Update() override;
    void LateUpdate() override;

    // Read by tests and the HUD.
    float Range() const { return m_Range; }
    float CameraHeight() const { return m_CameraHeight; }
    float CameraDelay() const { return mCameraDelay; }
    bool IsCameraGroundNear() const { return mIsCameraGroundNear; }
    float YawSpeed() const { return m_FightCameraRotateSpeedAxisY; }
    float AppliedYawSpeed() const { return mCameraRot; }
    float AccumulatedYaw() const { return mCameraRotationY; }
    float StartYaw() const { return mDefaultEulerAngles.y; }
    float FightAdjustPos() const { return m_FightAdjustPos; }
    float MoveTime() const { return mMoveTime; }
    bool IsDrawHookOffReward() const { return isDrawHookOffReward; }
    const std::array<int, fishSpeedArrayNum>& SideHistory() const { return fishDirArray; }
    // The fight's yaw and pitch limits around its start view.
    float m_FightWidthMargin = 65.0f;
    float m_FightHeightMargin = 10.0f;
    float m_FightCameraRotateSpeedAxisX = 10.0f;

  private:
    void Step();
    void Place(const eng::Vector3& point, float yawDegrees, bool look);
    void CastingMoveStep(float dt);
    void InitTranslateStep(float dt);
    void FightMoveStep(float dt);
    void HookOffMoveStep(float dt);
    eng::Vector3 LurePoint() const;
    eng::Vector3 LookPoint() const;
    eng::Camera* ViewCamera() const;
    static float AnglerYaw();
    static MoveType SideOf(int point);

    Phase mPhase = Phase::Init;
    float m_Rotation = 0.0f;
    float m_Range = 2.0f;
    float m_CameraHeight = 2.0f;
    float mCameraDelay = CameraDelayMax;
    bool mIsCameraGroundNear = false;
    bool mIsFightStart = false, mIsInitTargetPos = false;
    float mInitTransTimer = 0.0f;
    eng::Vector3 targetPos;
    eng::Vector3 mDefaultEulerAngles;
    float mCameraRotationY = 0.0f;
    float m_FightCameraRotateSpeedAxisY = 0.0f;
    float mCameraRot = 0.0f;
    float m_FightAdjustPos = 0.0f;
    std::array<float, fishSpeedArrayNum> fishSpeedArray{};
    std::array<int, fishSpeedArrayNum> fishDirArray{};
    MoveType mMoveType = MoveType::Center, mPreMoveType = MoveType::Center;
    float mMoveTime = 0.0f;
    bool isDrawHookOffReward = false;
    eng::Vector3 mRetryEulerAngles;
    float mCameraRetryRortationY = 0.0f;
};

}  // namespace tarn
