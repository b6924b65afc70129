// The outing's camera registry: each camera registers under its type, one of them is the active one.
// This holds what the fish need of it (the registry, the active test, the casting camera's test);
// the camera moves grow here with the outing.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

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

    void RegisterCamera(CameraType type, eng::Behaviour* camera);
    // The registered camera component of a type, or null.
    eng::Behaviour* GetCameraBase(CameraType type) const;
    // False when the camera is missing, else whether its object is active.
    bool IsCameraActive(CameraType type) const;
    // Makes one camera's object the active one (the others are switched off).
    void ChangeCamera(CameraType type);
    // The fight's camera modes after a retry.
    enum class UnderwaterFightCameraMode { FightMove = 0 };
    // Turns the surface and underwater cameras back to a yaw about the angler.
    void SurfaceAndUnderCameraRotationReset(float yaw) { mResetYaw = yaw; }
    float ResetYaw() const { return mResetYaw; }
    void SetRewardsUnderwaterFightCameraMode(UnderwaterFightCameraMode mode) { mRewardsMode = mode; }
    UnderwaterFightCameraMode RewardsMode() const { return mRewardsMode; }
    bool getCastingCameraAcitive() const { return IsCameraActive(CameraType::CastingCamera); }

  private:
    std::array<eng::Ref<eng::Behaviour>, size_t(CameraType::Num)> m_Cameras;
    float mResetYaw = 0.0f;
    UnderwaterFightCameraMode mRewardsMode = UnderwaterFightCameraMode::FightMove;
};

}  // namespace tarn
