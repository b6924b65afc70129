// The outing's fourteen stage cameras: each registers in its slot when it starts, and a change
// makes exactly one of them active with its companion view, the fish materials of its side of the
// surface, and the course's fog and ambient colours for the cast-point, underwater and jump views.
#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/core/Singleton.h"
#include "game/core/types/StageCameraType.h"
#include "game/fish/StageCameraView.h"
#include "game/outing/CameraBase.h"
#include "game/outing/PlayerCamera.h"
#include "game/outing/UnderwaterFightCamera.h"

namespace tarn {

class CastPointCamera;
class FogOnCamera;

class StageCameraManager : public Singleton<StageCameraManager>, public StageCameraView {
  public:
    using CameraType = StageCameraType;
    static constexpr int CameraNum = int(CameraType::Num);

    // Scene references.
    eng::Ref<eng::Transform> m_StageCameraManager;
    eng::Ref<eng::GameObject> m_UnderwaterFightCamera;
    eng::Ref<eng::Camera> m_GUICamera;
    eng::Ref<eng::Camera> mCastPointCamera;   // the cast-point view's engine camera
    eng::Ref<eng::Camera> mUnderFightCamera;  // the underwater fight view's engine camera
    // The cast-point view, the hook-off sequence's underwater camera and the two fog switches.
    eng::Ref<tarn::CastPointCamera> m_CastPointCamera;
    eng::Ref<tarn::UnderwaterFightCamera> mRewardsUnderwaterFightCamera;
    eng::Ref<FogOnCamera> mUnderFightCameraFog, mCastPointCameraFog;

    // The fish and the angler read which camera shows through the scene's view of the cameras.
    void Awake() override { StageCameraView::Link().RegisterFirst(this, this); }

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
    bool IsCameraActive(CameraType type) const override;
    // The yaw of the last reset of the surface and underwater cameras.
    float ResetYaw() const { return mResetYaw; }
    // The hook-off and retry sequence's underwater camera: its phase and its move timer.
    void SetRewardsUnderwaterFightCameraMode(tarn::UnderwaterFightCamera::Phase phase);
    void InitMoveTime();
    tarn::UnderwaterFightCamera* RewardsUnderwaterFightCamera() const;
    void ChangePlayerCameraState(PlayerCamera::StateType state);
    tarn::CastPointCamera* getCastPointCamera() const;
    eng::Vector3 GetFishRangeBoxPos() const;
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
};

}  // namespace tarn
