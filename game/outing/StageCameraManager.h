// The outing's fourteen stage cameras: each registers in its slot when it starts, and a change
// makes exactly one of them active with its companion view, the fish materials of its side of the
// surface, and the course's fog and ambient colours for the cast-point, underwater and jump views.
#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/core/Singleton.h"
#include "game/outing/CameraBase.h"

namespace tarn {

class StageCameraManager : public Singleton<StageCameraManager> {
  public:
    enum class CameraType {
        PlayerCamera = 0,
        FishHitCamera,
        FightCamera,
        BoatCamera,
        AnotherWindowCamera,
        CastingCamera,
        CastingMoveCamera,
        UnderwaterFightCamera,
        AquaticCamera,
        CastPointCamera,
        FightPlayerCamera,
        FishJumpCamera,
        LandingCamera,
        FishViewCamera,
        Num
    };
    static constexpr int CameraNum = int(CameraType::Num);

    // Scene references.
    eng::Ref<eng::Transform> m_StageCameraManager;
    eng::Ref<eng::GameObject> m_UnderwaterFightCamera;
    eng::Ref<eng::Camera> m_GUICamera;
    eng::Ref<eng::Camera> mCastPointCamera;   // the cast-point view's engine camera
    eng::Ref<eng::Camera> mUnderFightCamera;  // the underwater fight view's engine camera

    // The first registration of a slot wins; later ones and null are ignored. The player, fish-hit
    // and fight cameras hide themselves as they register.
    void RegisterCamera(CameraType type, CameraBase* camera);
    void RegisterPlayerCamera(CameraBase* c) { RegisterCamera(CameraType::PlayerCamera, c); }
    void RegisterFishHitCamera(CameraBase* c) { RegisterCamera(CameraType::FishHitCamera, c); }
    void RegisterFightCamera(CameraBase* c) { RegisterCamera(CameraType::FightCamera, c); }
    void RegisterBoatCamera(CameraBase* c) { RegisterCamera(CameraType::BoatCamera, c); }
    void RegisterAnotherWindowCamera(CameraBase* c) { RegisterCamera(CameraType::AnotherWindowCamera, c); }
    void RegisterCastingCamera(CameraBase* c) { RegisterCamera(CameraType::CastingCamera, c); }
    void RegisterCastingMoveCamera(CameraBase* c) { RegisterCamera(CameraType::CastingMoveCamera, c); }
    void RegisterUnderwaterFightCamera(CameraBase* c) {
        RegisterCamera(CameraType::UnderwaterFightCamera, c);
    }
    void RegisterAquaticCamera(CameraBase* c) { RegisterCamera(CameraType::AquaticCamera, c); }
    void RegisterCastPointCamera(CameraBase* c) { RegisterCamera(CameraType::CastPointCamera, c); }
    void RegisterFightPlayerCamera(CameraBase* c) { RegisterCamera(CameraType::FightPlayerCamera, c); }
    void RegisterFishJumpCamera(CameraBase* c) { RegisterCamera(CameraType::FishJumpCamera, c); }
    void RegisterLandingCamera(CameraBase* c) { RegisterCamera(CameraType::LandingCamera, c); }
    void RegisterFishViewCamera(CameraBase* c) { RegisterCamera(CameraType::FishViewCamera, c); }

    // True when no slot is empty.
    bool isCompletePreparation() const;
    CameraBase* getCurrentCamera() const { return GetCameraBase(mCameraType); }
    CameraType getCameraType() const { return mCameraType; }
    CameraType getCameraType_Type() const { return mCameraType; }
    // The registered camera component of a type, or null.
    CameraBase* GetCameraBase(CameraType type) const;
    // False when the camera is missing, else whether its object is active.
    bool IsCameraActive(CameraType type) const;
    // The fight's camera modes after a retry.
    // HookOffMove and InitMoveTime stand in until the underwater camera's hook-off move lands.
    enum class UnderwaterFightCameraMode { FightMove = 0, HookOffMove = 5 };
    void InitMoveTime() { ++mInitMoveTimeCount; }
    int InitMoveTimeCount() const { return mInitMoveTimeCount; }
    // The yaw of the last reset of the surface and underwater cameras.
    float ResetYaw() const { return mResetYaw; }
    void SetRewardsUnderwaterFightCameraMode(UnderwaterFightCameraMode mode) { mRewardsMode = mode; }
    UnderwaterFightCameraMode RewardsMode() const { return mRewardsMode; }
    bool getCastingCameraAcitive() const { return IsCameraActive(CameraType::CastingCamera); }
    void UpdateImmediately(CameraType type);
    void cameraSwing(CameraType type);
    void SurfaceAndUnderCameraRotationReset(float rotation);
    eng::GameObject* UnderwaterFightCamera() const;
    eng::Camera* GetUnderFightCamera() const { return mUnderFightCamera.Get(); }
    eng::Camera* getGUICamera() const { return m_GUICamera.Get(); }
    eng::Transform* getStageCameraManagerTransform() const { return m_StageCameraManager.Get(); }
    eng::GameObject* GetFishJumpCamera() const;
    CameraBase* GetFishJumpCamera_CameraBase() const { return GetCameraBase(CameraType::FishJumpCamera); }

    // Whether the last change was to a camera under the water.
    bool IsUnderWaterView() const { return mIsUnderWaterCamera; }

    bool IsFullScreen = false;

    // Makes exactly one camera active (with its companion), swapping the fight fish's materials
    // when the view crosses the surface and setting the course's fog and ambient colours. A slot
    // still empty is skipped: the HUD may switch to the boat camera before every camera has started.
    void ChangeCamera(CameraType type);

    void Update() override;

  private:
    // The companion, fog and ambient step of a change (re-run every frame in debug mode).
    void ApplyViewSettings(bool companions);
    bool ActiveAndEnabled(CameraType type) const;

    std::array<eng::Ref<CameraBase>, size_t(CameraNum)> mCamera;
    CameraType mCameraType = CameraType::PlayerCamera;
    bool mIsUnderWaterCamera = false;
    float mResetYaw = 0.0f;
    UnderwaterFightCameraMode mRewardsMode = UnderwaterFightCameraMode::FightMove;
    int mInitMoveTimeCount = 0;
};

}  // namespace tarn
