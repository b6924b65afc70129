#include "game/scenes/GameScene.h"
#include "game/scenes/GameScene_LureEquip.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/RenderSettings.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/angler/PlayerManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/Panels.h"
#include "game/hud/RodButtonGUI.h"
#include "game/modes/MissionManager.h"
#include "game/outing/BoatManager.h"
#include "game/outing/FogOffCamera.h"
#include "game/outing/OutingAssetPaths.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/StageFlow.h"
#include "game/outing/StartPoint.h"
#include "game/scenes/GameLinks.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MenuScenes_FirstStart.h"
#include "game/scenes/OutingSubscriptions.h"
#include "game/scenes/RewardVideoLinks.h"

namespace tarn {

namespace {
// A sky blue behind everything, should the dome be missing.
const eng::Color kHorizon(0.72f, 0.82f, 0.9f, 1.0f);

void BuildHud(InGameGUIManager* hud) {
    eng::Transform* root = hud->transform();
    auto add = [&](auto* panel, const char* name) {
        eng::GameObject* gui = eng::GameObject::Create(std::string(name) + "Root", panel->transform());
        gui->SetActive(false);
        panel->GUI = gui;
        hud->guiArray.push_back(panel);
    };
    // The boat panel first: the outing starts on it.
    add(eng::GameObject::Create("BoatMoveGUI", root)->AddComponent<BoatMoveGUI>(), "BoatMoveGUI");
    add(eng::GameObject::Create("CastingGUI", root)->AddComponent<CastingGUI>(), "CastingGUI");
    add(eng::GameObject::Create("RetrieveGUI", root)->AddComponent<RetrieveGUI>(), "RetrieveGUI");
    add(eng::GameObject::Create("FightGUI", root)->AddComponent<FightGUI>(), "FightGUI");
    add(eng::GameObject::Create("LandingGUI", root)->AddComponent<LandingGUI>(), "LandingGUI");
    add(eng::GameObject::Create("ResultGUI", root)->AddComponent<ResultGUI>(), "ResultGUI");
    add(eng::GameObject::Create("GameMenuGUI", root)->AddComponent<GameMenuGUI>(), "GameMenuGUI");
    hud->m_MissionStartFilter = eng::GameObject::Create("MissionStartFilter", root);
    hud->m_MissionStartFilter->SetActive(false);
    hud->m_MissionStartGUI = eng::GameObject::Create("MissionStartGUI", root);
    hud->m_MissionStartGUI->SetActive(false);
    hud->m_EquipWindow = eng::GameObject::Create("EquipWindow", root);
    hud->m_EquipWindow->SetActive(false);
    hud->m_PauseButton = eng::GameObject::Create("PauseButton", root);
    hud->mFightGUI = eng::GameObject::Create("FightHud", root);
    hud->mFightGUI->SetActive(false);
}

// The outing flow raises its preparation-complete event on the message bus; the angler and the
// start point hear it through their receivers.
void WirePreparation(StageFlow* flow, Player* player) {
    auto* event = eng::GameObject::Create("EventCompletePreparation")->AddComponent<SimpleEventData>();
    event->_EventType = GameScene::CompletePreparationEvent;
    flow->_EventCompletePreparation = event;
    const auto listen = [](eng::GameObject* go) {
        if (!go) return;
        auto* receiver = go->AddComponent<EventReceiver>();
        receiver->_RecieveInfoArray.push_back(
            {GameScene::CompletePreparationEvent, "ReceiveCompletePreparation"});
    };
    listen(player->gameObject());
    if (StartPoint* start = eng::FindObjectOfType<StartPoint>()) listen(start->gameObject());
}
}  // namespace

void GameScene::Build(eng::Scene& scene) {
    eng::GameObject* gui = eng::GameObject::Create("GUICamera");
    gui->AddComponent<eng::SpriteCamera>();
    // The HUD is drawn clear of the course's fog.
    gui->AddComponent<FogOffCamera>();
    AddPersistentManagers();
    // An outing started straight from the command line has no mode chosen by the menus: free fishing
    // on the first course.
    GameManager* gm = GameManager::Instance();
    if (gm->GameStatus() == GameManager::GameStatusNum::Title) {
        gm->GameStatus(GameManager::GameStatusNum::FreeFishing);
        gm->setCourseType(CourseType::ThunderLake);
    }

    eng::RenderSettings::set_fog(true);
    eng::RenderSettings::set_fogMode(eng::FogMode::Linear);
    eng::RenderSettings::set_fogStartDistance(FogStart);
    eng::RenderSettings::set_fogEndDistance(FogEnd);
    eng::RenderSettings::set_fogColor(kHorizon);
    eng::RenderSettings::set_ambientLight(eng::Color(0.45f, 0.48f, 0.52f, 1.0f));
    auto* sun = eng::GameObject::Create("Directional Light")->AddComponent<eng::Light>();
    sun->set_type(eng::LightType::Directional);
    sun->set_color(eng::Color(1.0f, 0.96f, 0.88f, 1.0f));
    sun->set_intensity(0.85f);  // with the ambient, white seats stay short of clipping
    sun->transform()->set_eulerAngles({45.0f, 30.0f, 0.0f});

    eng::MeshRenderer* sky = nullptr;
    if (auto dome = eng::Resources::Load<eng::ModelAsset>(OutingAssetPaths::SkyDome)) {
        eng::GameObject* go = dome->Instantiate();
        go->set_name("SkyDome");
        sky = go->GetComponentInChildren<eng::MeshRenderer>();
    }

    // The angler's boat at its start; the angler sits in it.
    eng::GameObject* boat = eng::GameObject::Create("Boat");
    boat->transform()->set_position(BoatStart);
    boat->AddComponent<BoatManager>();
    if (auto model = eng::Resources::Load<eng::ModelAsset>(OutingAssetPaths::BoatModel))
        model->Instantiate(boat->transform());
    eng::GameObject* angler = eng::GameObject::Create("Player", boat->transform());
    auto* player = angler->AddComponent<Player>();
    auto* players = eng::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    players->RegisterPlayer(player);

    eng::GameObject::Create("MissionManager")->AddComponent<MissionManager>();
    auto* cameras = eng::GameObject::Create("StageCameraManager")->AddComponent<StageCameraManager>();
    cameras->m_StageCameraManager = cameras->transform();
    cameras->m_GUICamera = gui->GetComponent<eng::Camera>();
    BuildCameras(cameras, boat->transform());

    auto* flow = eng::GameObject::Create("StageFlow")->AddComponent<StageFlow>();
    flow->m_NoPrefab = eng::GameObject::Create("NoPrefab");
    flow->m_SkyTexture = sky;
    flow->CreateOuting();

    // As in an authored scene, the manager wakes with its panels set.
    eng::BuildScope scope;
    auto* hud = eng::GameObject::Create("InGameGUIManager")->AddComponent<InGameGUIManager>();
    BuildHud(hud);
    LinkOutingScreens(*GameManager::Instance(), *hud);
    LinkOutingRewardVideo(*GameManager::Instance(), *hud);
    // The angler's rig first: the lure hangs from its rod and the HUD's panels find its buttons.
    BuildAngler();
    BuildLure();
    BuildLureAction();
    BuildLureEquipWindow();
    BuildLureShadow();
    BuildEffects();
    BuildFightHud();
    BuildBoat();
    WirePreparation(flow, player);
    BuildRivals();
    BuildResult(scene);
    BuildMissions();
    BuildItems();
    BuildPreview();
    BuildTutorial();
    BuildBackKeyWindow();
    // The cameras and the screens hear the fish and the angler once everything they show is built.
    SubscribeOutingCameras(cameras);
    SubscribeOutingScreens(hud, hud->gameObject()->GetComponentInChildren<RodButtonGUI>(true));
}

}  // namespace tarn
