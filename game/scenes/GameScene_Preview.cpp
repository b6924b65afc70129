// The course preview's part of the fishing scene: its manager with the boat's and the schools'
// places, five schools for the course's five kinds and the HUD parts it hides and shows.
#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/FishTemplates.h"
#include "game/fish/SchoolController.h"
#include "game/hud/ActionButtonGUI.h"
#include "game/hud/CommonGUI.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/RodButtonGUI.h"
#include "game/hud/VirtualPad.h"
#include "game/outing/PreviewGameManager.h"
#include "game/scenes/GameScene.h"

namespace tarn {

namespace {
// The schools wait behind the boat, where the standing angler faces, at the end of a full cast.
constexpr eng::Vector3 kPreviewFishAhead{0.0f, 0.0f, -16.0f};
constexpr int kPreviewSchoolNum = 5;
// The candidate centres around the fish point, a few metres apart.
constexpr eng::Vector3 kPreviewCentres[kPreviewSchoolNum] = {{0.0f, -1.0f, 0.0f},
                                                             {-4.0f, -1.0f, 2.0f},
                                                             {4.0f, -1.0f, 2.0f},
                                                             {-3.0f, -1.0f, -3.0f},
                                                             {3.0f, -1.0f, -3.0f}};
}  // namespace

void GameScene::BuildPreview() {
    GameManager* gm = GameManager::Instance();
    if (gm->GameStatus() != GameManager::GameStatusNum::Preview) return;
    eng::BuildScope scope;
    auto* preview = eng::GameObject::Create("PreviewGameManager")->AddComponent<PreviewGameManager>();

    // The boat's place is the drawn start pose of the preview's record; the schools lie behind it.
    const GameManager::FreeFishingInfo info = gm->GetFreeFishingInfo();
    eng::GameObject* boatPlace = eng::GameObject::Create(PreviewGameManager::BoatPositionName);
    boatPlace->transform()->set_position(info.initPosition);
    boatPlace->transform()->set_eulerAngles(info.initRotation);
    eng::GameObject* fishPlace = eng::GameObject::Create(PreviewGameManager::FishPositionName);
    fishPlace->transform()->set_position(info.initPosition +
                                         eng::Quaternion::Euler(info.initRotation) * kPreviewFishAhead);

    if (eng::GameObject* boat = eng::GameObject::Find("Boat")) preview->m_Boat = boat->transform();
    eng::GameObject* point = eng::GameObject::Create("PreviewFishPoint");
    point->SetActive(false);
    preview->m_FishPoint = point;
    for (int i = 0; i < kPreviewSchoolNum; ++i) {
        eng::GameObject* centre = eng::GameObject::Create(eng::Format("Centre{0}", i), point->transform());
        centre->transform()->set_localPosition(kPreviewCentres[i]);
        preview->m_FishPos.push_back(centre->transform());
        eng::GameObject* go = eng::GameObject::Create(eng::Format("PreviewSchool{0}", i), point->transform());
        go->transform()->set_localPosition(kPreviewCentres[i]);
        preview->m_FishSchool.push_back(go->AddComponent<SchoolController>());
    }
    for (std::string_view kind : Tarn3Define::InitPosFishName)
        preview->m_FishChild.push_back(
            FishTemplates::Exists(std::string(kind)) ? std::string(kind) : FishTemplates::SmallFishName);
    preview->m_FishChild.push_back(FishTemplates::SmallFishName);

    // The action buttons sit in the retrieve panel, hidden until the retrieve.
    InGameGUIManager* hud = InGameGUIManager::Instance();
    preview->m_ActionButtonGUI = hud->gameObject()->GetComponentInChildren<ActionButtonGUI>(true);
    CommonGUI* common = CommonGUI::Find();
    if (!common) common = hud->gameObject()->GetComponentInChildren<CommonGUI>(true);
    if (common) {
        preview->m_CommonGUI = common->gameObject();
        preview->m_HideObject_First.push_back(common->gameObject());
    }
    // The viewer drives nothing: the pause button, the boat's map and sonar and the stick go at the
    // start, the rod buttons once the lure is worked.
    if (eng::GameObject* pause = hud->m_PauseButton.Get()) preview->m_HideObject_First.push_back(pause);
    if (eng::GameObject* boatHud = eng::GameObject::Find("BoatHud"))
        preview->m_HideObject_First.push_back(boatHud);
    if (auto* pad = VirtualPad::Find()) preview->m_HideObject_First.push_back(pad->gameObject());
    if (auto* rod = hud->gameObject()->GetComponentInChildren<RodButtonGUI>(true))
        preview->m_HideObject_Reading.push_back(rod->gameObject());
}

}  // namespace tarn
