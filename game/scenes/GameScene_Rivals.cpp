// The outing's rivals: the manager that creates their boats, the relocation spots, the rival tables,
// the catch icons, and the object their name labels hang under.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCollection.h"
#include "game/core/GameManager.h"
#include "game/fish/FishInfoTbl.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/NpcGetFishIconGUI.h"
#include "game/outing/CameraBillboard.h"
#include "game/outing/OutingAssetPaths.h"
#include "game/rivals/NPCInfoTblManager.h"
#include "game/rivals/NPCManager.h"
#include "game/rivals/NPCMoveManager.h"
#include "game/scenes/GameScene.h"

namespace tarn {

void GameScene::BuildRivals() {
    GameManager* gm = GameManager::Instance();
    const auto status = gm->GameStatus();
    const bool versus =
        status == GameManager::GameStatusNum::Mission || status == GameManager::GameStatusNum::Tournament;

    eng::GameObject::Create("NPCInfoTblManager")->AddComponent<NPCInfoTblManager>();
    eng::GameObject::Create("NPCMoveManager")->AddComponent<NPCMoveManager>();
    auto* manager = eng::GameObject::Create("NPCManager")->AddComponent<NPCManager>();
    manager->m_FishInfoTbl = FishInfoTbl::Find();
    if (!manager->m_FishInfoTbl)
        manager->m_FishInfoTbl = eng::GameObject::Create("FishInfoTbl")->AddComponent<FishInfoTbl>();
    eng::GameObject* failed = eng::GameObject::Create("MissionFailed");
    failed->SetActive(false);
    manager->mMissionFailed = failed;

    InGameGUIManager* hud = InGameGUIManager::Find();
    // The rivals' name labels turn with their canvas to the view that shows them.
    if (hud) {
        hud->NpcNameLabelCanvas = eng::GameObject::Create("NpcNameLabelCanvas");
        hud->NpcNameLabelCanvas->AddComponent<CameraBillboard>();
    }

    if (!versus) return;
    // The rival icons beside the standings rows (the board is built with the mission's HUD).
    auto* icons = eng::GameObject::Create("NpcGetFishIconGUI")->AddComponent<NpcGetFishIconGUI>();
    // Beside the standings rows at the screen's left; the rows' heights are the icons' own.
    icons->transform()->set_position({-400.0f, 0.0f, 0.0f});
    const auto sprites = eng::SpriteCollection::Load(OutingAssetPaths::HudSpriteCollection);
    eng::GameObject* anim = eng::GameObject::Create("animationIcon", icons->transform());
    // The swimming frames are pictures of the common set (its clip "fish_swim" plays them).
    icons->animationIcon = anim->AddComponent<eng::Sprite>("Common", "icon_fishanime00");
    eng::GameObject* size = eng::GameObject::Create("sizeIcon", icons->transform());
    size->transform()->set_localPosition({56.0f, 0.0f, 0.0f});
    icons->sizeIcon = size->AddComponent<eng::Sprite>(sprites, NpcGetFishIconGUI::SizeSprite(0));
    // The rivals run with the outing's clock from its start.
    gm->NpcPauseFlag(true);
}

}  // namespace tarn
