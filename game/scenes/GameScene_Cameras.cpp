// The fourteen stage cameras of the Game scene, with the cast-point view's rig and range box, the
// fog switches and the underwater light curtain.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/angler/CastPointView.h"
#include "game/angler/FishRangeBox.h"
#include "game/fish/FishManager.h"
#include "game/outing/AnotherWindowCamera.h"
#include "game/outing/AquaticCamera.h"
#include "game/outing/CameraBase.h"
#include "game/outing/CastPointCamera.h"
#include "game/outing/CastingCamera.h"
#include "game/outing/CastingMoveCamera.h"
#include "game/outing/FightCamera.h"
#include "game/outing/FightPlayerCamera.h"
#include "game/outing/FishHitCamera.h"
#include "game/outing/FishJumpCamera.h"
#include "game/outing/FishViewCamera.h"
#include "game/outing/FogOnCamera.h"
#include "game/outing/LandingCamera.h"
#include "game/outing/PlayerCamera.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/UnderWaterEffectsManager.h"
#include "game/outing/UnderwaterFightCamera.h"
#include "game/scenes/GameScene.h"

namespace tarn {

namespace {
using CameraType = StageCameraManager::CameraType;

// A sky blue behind everything, should the dome be missing.
const eng::Color kCameraHorizon(0.72f, 0.82f, 0.9f, 1.0f);
// Where the cast-point marker starts, ahead of the boat, until the aim moves it.
constexpr float kCastPointAhead = 20.0f;
// The cast-point view hangs this far behind the marker so the box below the marker is in view.
constexpr float kCastPointViewBack = 4.5f;

eng::Camera* AddStageView(eng::GameObject* go) {
    auto* camera = go->AddComponent<eng::Camera>();
    camera->set_clearFlags(eng::CameraClearFlags::SolidColor);
    camera->set_backgroundColor(kCameraHorizon);
    camera->set_fieldOfView(55.0f);
    camera->set_nearClipPlane(0.3f);
    camera->set_farClipPlane(1500.0f);
    return camera;
}

template <class T>
T* MakeCamera(StageCameraManager* manager, CameraType type, const char* name, bool view = true) {
    eng::GameObject* go = eng::GameObject::Create(name, manager->transform());
    if (view) {
        AddStageView(go);
        // One full-screen view is on at a time; what faces "the camera" faces it.
        go->set_tag("MainCamera");
    }
    T* camera = go->AddComponent<T>();
    // Registered as it is made: a camera the scene starts hidden would never reach a start step.
    manager->RegisterCamera(type, camera);
    return camera;
}

FishRangeBox* BuildRangeBox(eng::Transform* parent) {
    eng::GameObject* go = eng::GameObject::Create("FishRangeBox", parent);
    go->set_layer(eng::LayerMask::NameToLayer("FishBox"));
    // The fish count themselves inside through this trigger; the cube is (+-1, +-1, +-1) locally.
    auto* trigger = go->AddComponent<eng::BoxCollider>();
    trigger->set_size({2.0f, 2.0f, 2.0f});
    trigger->set_isTrigger(true);
    std::array<eng::Ref<eng::LineRenderer>, FishRangeBox::EdgeNum> edges;
    for (int i = 0; i < FishRangeBox::EdgeNum; ++i) {
        eng::GameObject* edge = eng::GameObject::Create("Edge" + std::to_string(i), go->transform());
        auto* line = edge->AddComponent<eng::LineRenderer>();
        line->SetWidth(0.04f, 0.04f);
        line->set_enabled(false);
        edges[size_t(i)] = line;
    }
    eng::BuildScope scope;  // the box wakes with its edges set, as in an authored scene
    auto* box = go->AddComponent<FishRangeBox>();
    box->mLinePoint = edges;
    box->mLayerMask = 1 << eng::LayerMask::NameToLayer("Ground");
    return box;
}

CastPointCamera* BuildCastPointView(StageCameraManager* manager, eng::Transform* boat) {
    FishManager* fish = FishManager::Instance();
    eng::GameObject* marker = fish->m_CastPoint.Get();
    if (!marker) {
        marker = eng::GameObject::Create("CastPoint");
        marker->transform()->set_position(boat->position() + boat->forward() * kCastPointAhead);
        fish->m_CastPoint = marker;
    }
    eng::GameObject* rig = eng::GameObject::Create("CastPointCamera", manager->transform());
    rig->transform()->set_position(marker->transform()->position());
    eng::GameObject* pivot = eng::GameObject::Create("Pivot", rig->transform());
    pivot->transform()->set_localPosition({0.0f, -0.6f, -kCastPointViewBack});
    eng::GameObject* lens = eng::GameObject::Create("Camera", pivot->transform());
    eng::Camera* view = AddStageView(lens);
    view->set_rect(GameScene::CastPointViewRect);
    view->set_depth(1.0f);
    view->set_farClipPlane(200.0f);
    auto* fog = lens->AddComponent<FogOnCamera>();
    manager->mCastPointCamera = view;
    manager->mCastPointCameraFog = fog;

    FishRangeBox* box = BuildRangeBox(rig->transform());
    eng::BuildScope scope;  // the rig finds its camera when it wakes
    auto* camera = rig->AddComponent<CastPointCamera>();
    camera->m_AutoTargetPlayer = false;
    camera->SetTarget(marker->transform());
    camera->m_CastPoint = marker;
    // The aim's turn toward a locked fish is measured from the angler.
    if (eng::Transform* angler = boat->Find("Player")) camera->m_CastPointTarget = angler;
    camera->m_CameraPos = pivot->transform();
    camera->m_FishRangeBox = box;
    camera->m_FishRangeBoxLocalPosZ = 0.0f;
    camera->GroundMask = 1 << eng::LayerMask::NameToLayer("Ground");
    manager->m_CastPointCamera = camera;
    // The angler's aim reads the same view through its own interface.
    CastPointView::Link().Register(camera, camera);
    manager->RegisterCamera(CameraType::CastPointCamera, camera);
    return camera;
}
}  // namespace

void GameScene::BuildCameras(StageCameraManager* manager, eng::Transform* boat) {
    // Its targets come with the outing's preparation-complete event (the angler's receiver).
    MakeCamera<PlayerCamera>(manager, CameraType::PlayerCamera, "PlayerCamera");
    MakeCamera<FishHitCamera>(manager, CameraType::FishHitCamera, "FishHitCamera");
    auto* fight = MakeCamera<FightCamera>(manager, CameraType::FightCamera, "FightCamera");

    // The boat camera is the boat's: a plain slot here, behind and above the boat.
    auto* boatCamera = MakeCamera<CameraBase>(manager, CameraType::BoatCamera, "BoatCamera");
    boatCamera->transform()->set_position(boat->position() + GameScene::BoatCameraOffset);
    boatCamera->transform()->set_eulerAngles({GameScene::BoatCameraPitch, 0.0f, 0.0f});

    // The boat's companion window follows the boat; it draws nothing of its own yet, the main
    // camera's picture is the whole screen.
    {
        eng::GameObject* rig = eng::GameObject::Create("AnotherWindowCamera", manager->transform());
        eng::GameObject* pos = eng::GameObject::Create("CameraPos", rig->transform());
        auto* window = rig->AddComponent<AnotherWindowCamera>();
        window->m_AutoTargetPlayer = false;
        window->SetTarget(boat);
        window->m_CameraPos = pos->transform();
        window->mask =
            (1 << eng::LayerMask::NameToLayer("Ground")) | (1 << eng::LayerMask::NameToLayer("Obstacle"));
        manager->RegisterCamera(CameraType::AnotherWindowCamera, window);
    }

    auto* casting = MakeCamera<CastingCamera>(manager, CameraType::CastingCamera, "CastingCamera");
    auto* follow = MakeCamera<CastingMoveCamera>(manager, CameraType::CastingMoveCamera, "CastingMoveCamera");
    follow->m_CastingCamera = casting->transform();

    UnderwaterFightCamera* under = UnderwaterFightCamera::Create(manager->transform());
    manager->m_UnderwaterFightCamera = under->gameObject();
    manager->mRewardsUnderwaterFightCamera = under;
    if (auto* view = under->GetComponent<eng::Camera>()) {
        under->gameObject()->set_tag("MainCamera");
        view->set_clearFlags(eng::CameraClearFlags::SolidColor);
        view->set_backgroundColor(kCameraHorizon);
        view->set_nearClipPlane(0.05f);
        view->set_farClipPlane(300.0f);
        manager->mUnderFightCamera = view;
    }
    manager->mUnderFightCameraFog = under->gameObject()->AddComponent<FogOnCamera>();
    under->mFightCamera = fight;

    auto* aquatic = MakeCamera<AquaticCamera>(manager, CameraType::AquaticCamera, "AquaticCamera");
    aquatic->m_UnderwaterCamera = under->gameObject();
    BuildCastPointView(manager, boat);
    MakeCamera<FightPlayerCamera>(manager, CameraType::FightPlayerCamera, "FightPlayerCamera");
    MakeCamera<FishJumpCamera>(manager, CameraType::FishJumpCamera, "FishJumpCamera");
    MakeCamera<LandingCamera>(manager, CameraType::LandingCamera, "LandingCamera");
    // The landing's companion draws nothing of its own yet.
    MakeCamera<FishViewCamera>(manager, CameraType::FishViewCamera, "FishViewCamera", false);

    // Every camera but the boat's starts hidden; the outing opens on the boat.
    for (int i = 0; i < StageCameraManager::CameraNum; ++i)
        if (CameraBase* camera = manager->GetCameraBase(CameraType(i));
            camera && CameraType(i) != CameraType::BoatCamera)
            camera->gameObject()->SetActive(false);

    auto* effects =
        eng::GameObject::Create("UnderWaterEffectsManager")->AddComponent<UnderWaterEffectsManager>();
    effects->m_CastingHomingObject = FishManager::Instance()->m_CastPoint;
    effects->m_ReadingHomingObject = under->gameObject();
}

}  // namespace tarn
