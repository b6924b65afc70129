/*
 * Keeps the stage cameras in an array indexed by camera type and switches the view between them.
 * Cameras fill their slots through RegisterCamera, and lookups go through GetCameraBase, which
 * gives null for an empty slot or a type out of range, so most calls on a missing camera do
 * nothing. ChangeCamera sets the active states first, then the fish materials, and last calls
 * ApplyViewSettings, which reads those active states to choose companion, fog and ambient colour.
 * Update repeats that last step in debug mode.
 */
#include "game/outing/StageCameraManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSettings.h"
#include "game/core/GameManager.h"
#include "game/debug/DebugManager.h"
#include "game/fish/CameraSettingParamTbl.h"
#include "game/fish/FishLightTbl.h"
#include "game/fish/FishManager.h"
#include "game/outing/CastPointCamera.h"
#include "game/outing/FogOnCamera.h"

namespace tarn {

namespace {
// The view's own fog switch takes the course's fog; without one the scene's fog is set, which the
// one view then drawing shows.
void SetFog(FogOnCamera* fog, float end, const eng::Color& colour) {
    // With a switch of its own, the view's fog is set there and the scene's global fog stays
    // untouched.
    if (fog) {
        fog->SetFogEndDistance(end);
        fog->SetFogColor(colour.r, colour.g, colour.b, colour.a);
        return;
    }
    eng::RenderSettings::set_fogEndDistance(end);
    eng::RenderSettings::set_fogColor(colour);
}
int SlotOf(StageCameraManager::CameraType type) {
    return int(type);
}
bool InRange(int i) {
    return i >= 0 && i < StageCameraManager::CameraNum;
}
}  // namespace

void StageCameraManager::RegisterCamera(CameraType type, CameraBase* camera) {
    const int i = SlotOf(type);
    if (!InRange(i) || !camera || mCamera[size_t(i)]) return;
    mCamera[size_t(i)] = camera;
    if (type == CameraType::PlayerCamera || type == CameraType::FishHitCamera ||
        type == CameraType::FightCamera)
        camera->SetActive(false);
}

// Companion views count as well, so one unregistered companion keeps this false. ChangeCamera does
// not wait for it.
bool StageCameraManager::isCompletePreparation() const {
    for (const auto& camera : mCamera)
        if (!camera) return false;
    return true;
}

CameraBase* StageCameraManager::GetCameraBase(CameraType type) const {
    const int i = SlotOf(type);
    return InRange(i) ? mCamera[size_t(i)].Get() : nullptr;
}

bool StageCameraManager::IsCameraActive(CameraType type) const {
    CameraBase* camera = GetCameraBase(type);
    return camera && camera->gameObject()->activeSelf();
}

// Stricter than IsCameraActive, which reads only the object's own flag: here an inactive parent or
// a disabled component also gives false.
bool StageCameraManager::ActiveAndEnabled(CameraType type) const {
    CameraBase* camera = GetCameraBase(type);
    return camera && camera->isActiveAndEnabled();
}

void StageCameraManager::UpdateImmediately(CameraType type) {
    if (CameraBase* camera = GetCameraBase(type)) camera->UpdateImmediately();
}

void StageCameraManager::cameraSwing(CameraType type) {
    if (CameraBase* camera = GetCameraBase(type)) camera->cameraSwing();
}

void StageCameraManager::SurfaceAndUnderCameraRotationReset(float rotation) {
    // Stored even if neither camera has registered, so ResetYaw still returns the requested value.
    mResetYaw = rotation;
    if (CameraBase* camera = GetCameraBase(CameraType::UnderwaterFightCamera))
        camera->ResetRotation(rotation);
    if (CameraBase* camera = GetCameraBase(CameraType::FightCamera)) camera->ResetRotation(rotation);
}

// Prefers the camera set in the scene and falls back to the registered underwater slot; null if
// that is empty or holds another class. The tarn:: prefix is needed because a member function of
// this class has the same name as the camera type and hides it.
tarn::UnderwaterFightCamera* StageCameraManager::RewardsUnderwaterFightCamera() const {
    if (tarn::UnderwaterFightCamera* camera = mRewardsUnderwaterFightCamera.Get()) return camera;
    return dynamic_cast<tarn::UnderwaterFightCamera*>(GetCameraBase(CameraType::UnderwaterFightCamera));
}

void StageCameraManager::SetRewardsUnderwaterFightCameraMode(tarn::UnderwaterFightCamera::Phase phase) {
    if (tarn::UnderwaterFightCamera* camera = RewardsUnderwaterFightCamera())
        camera->SetHookOffCameraMode(phase);
}

void StageCameraManager::InitMoveTime() {
    if (tarn::UnderwaterFightCamera* camera = RewardsUnderwaterFightCamera()) camera->InitMoveTime();
}

void StageCameraManager::ChangePlayerCameraState(PlayerCamera::StateType state) {
    // A slot that is empty or holds another camera class drops the new state silently.
    if (auto* camera = dynamic_cast<PlayerCamera*>(GetCameraBase(CameraType::PlayerCamera)))
        camera->State = state;
}

CastPointCamera* StageCameraManager::getCastPointCamera() const {
    return m_CastPointCamera.Get();
}

// Without a cast-point view the result is the origin, which callers cannot tell from a real
// position there.
eng::Vector3 StageCameraManager::GetFishRangeBoxPos() const {
    const CastPointCamera* view = m_CastPointCamera.Get();
    return view ? view->GetFishRangeBoxPos() : eng::Vector3::zero();
}

// Reads the scene reference, not the registered slot, and gives null while that object is
// inactive.
eng::GameObject* StageCameraManager::UnderwaterFightCamera() const {
    eng::GameObject* go = m_UnderwaterFightCamera.Get();
    return go && go->activeSelf() ? go : nullptr;
}

eng::GameObject* StageCameraManager::GetFishJumpCamera() const {
    CameraBase* camera = GetCameraBase(CameraType::FishJumpCamera);
    return camera ? camera->gameObject() : nullptr;
}

void StageCameraManager::ChangeCamera(CameraType type) {
    // A type out of range returns before anything is changed, so the current camera stays
    // selected.
    if (!InRange(SlotOf(type))) {
        DebugManager::DebugLogError("StageCameraManager.ChangeCamera: no camera type " +
                                    std::to_string(SlotOf(type)));
        return;
    }
    mCameraType = type;
    // The player camera goes off ahead of the others. If it is the one chosen, the loop turns it
    // on again within the same call.
    if (CameraBase* player = GetCameraBase(CameraType::PlayerCamera)) player->SetActive(false);
    for (int i = 0; i < CameraNum; ++i) {
        CameraBase* camera = mCamera[size_t(i)].Get();
        if (!camera) continue;
        // This also turns off the companions of the previous view; ApplyViewSettings turns on the
        // one the new view needs. PhaseInit runs on each registered camera, whether chosen or not.
        camera->SetActive(i == SlotOf(type));
        camera->PhaseInit();
    }
    // Materials change only when the view crosses the surface: going from one underwater camera to
    // another leaves them alone. An empty slot leaves the flag as it was.
    if (CameraBase* now = GetCameraBase(type); now && now->IsUnderWaterCamera() != mIsUnderWaterCamera) {
        if (FishManager::IsAlive()) {
            if (now->IsUnderWaterCamera())
                FishManager::Instance()->ChangeFightFishUnderWaterMaterial();
            else
                FishManager::Instance()->ChangeFightFishAquaticMaterial();
        }
        // Updated even without a fish manager, so the flag follows the view and not the materials.
        mIsUnderWaterCamera = now->IsUnderWaterCamera();
    }
    // Has to follow the loop, which would otherwise switch the companion off again and leave the
    // checks reading the old active states.
    ApplyViewSettings(true);
}

void StageCameraManager::ApplyViewSettings(bool companions) {
    GameManager* gm = GameManager::Instance();
    const int c = int(gm->getCourseType());
    // The course number indexes the colour and fog arrays below, so one out of range ends the step
    // here, before any companion is shown.
    if (c < 0 || c >= CameraSettingParamTbl::CourseNum) return;
    const CameraSettingParamTbl* table = gm->getCameraSettingParamTbl();
    // A missing table is replaced by a default-constructed set of parameters, and likewise for the
    // lights below.
    const CameraSettingParamTbl::CameraSettingParam param =
        table ? table->getCameraSettingParam() : CameraSettingParamTbl::CameraSettingParam{};
    const FishLightTbl* lights = gm->getFishLightTbl();
    const FishLightTbl::FishLightParam light =
        lights ? lights->getFishLightParam() : FishLightTbl::FishLightParam{};
    const size_t i = size_t(c);
    auto show = [&](CameraType companion) {
        // The debug refresh passes false, so it renews colours and fog without turning a companion
        // back on.
        if (!companions) return;
        if (CameraBase* camera = GetCameraBase(companion)) camera->SetActive(true);
    };
    if (ActiveAndEnabled(CameraType::BoatCamera)) show(CameraType::AnotherWindowCamera);
    if (ActiveAndEnabled(CameraType::CastingCamera)) {
        show(CameraType::CastPointCamera);
        // The fog belongs to the companion cast-point view, though the casting camera triggers it.
        // FogOnColor goes to the fog, FogColor to the camera's background.
        SetFog(mCastPointCameraFog.Get(), param.CastPointCameraFogParam[i], param.CastPointFogOnColor[i]);
        if (eng::Camera* camera = mCastPointCamera.Get())
            camera->set_backgroundColor(param.CastPointCameraFogColor[i]);
        eng::RenderSettings::set_ambientSkyColor(light.FishFightLightColor[i]);
    }
    if (ActiveAndEnabled(CameraType::UnderwaterFightCamera)) {
        SetFog(mUnderFightCameraFog.Get(), param.UnderFightCameraFogParam[i], param.UnderFightFogOnColor[i]);
        if (eng::Camera* camera = mUnderFightCamera.Get())
            camera->set_backgroundColor(param.UnderFightCameraFogColor[i]);
        eng::RenderSettings::set_ambientSkyColor(light.FishFightLightColor[i]);
    }
    // Landing and jump views set only the ambient colour; the fog stays as it was last set.
    if (ActiveAndEnabled(CameraType::LandingCamera)) {
        show(CameraType::FishViewCamera);
        eng::RenderSettings::set_ambientSkyColor(light.FishJumpLightColor[i]);
    }
    if (ActiveAndEnabled(CameraType::FishJumpCamera))
        eng::RenderSettings::set_ambientSkyColor(light.FishJumpLightColor[i]);
}

void StageCameraManager::Update() {
    const DebugParams* debug = DebugManager::IsAlive() ? DebugManager::Instance()->DebugParams() : nullptr;
    // Reapplies the settings every frame, so changed table values show without a camera change.
    if (debug && debug->IsDebugMode()) ApplyViewSettings(false);
}

}  // namespace tarn
