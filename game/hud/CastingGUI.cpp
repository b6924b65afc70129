/*
 * Takes the angler from aiming into the cast and, while the panel is open, side-steps him for as
 * long as a move button is held. startCasting clears fight and reel state, starts the cast loop
 * and its camera, then hides the controls. Apart from the game manager, the managers, the player
 * and the scene references are checked before use, so a missing one skips just its own step.
 */
#include "game/hud/CastingGUI.h"

#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/fish/FishManager.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/VirtualPad.h"
#include "game/outing/StageCameraManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
using Status = GameManager::GameStatusNum;
void Show(const eng::Ref<eng::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
Player* ThePlayer() {
    return PlayerManager::IsCreateAlive() ? PlayerManager::Instance()->Player() : nullptr;
}
}  // namespace

void CastingGUI::OpenStart() {
    Show(m_CastingGUI, true);
}

void CastingGUI::ItemWindowOpen() {
    for (const auto& go : m_HideGUI) Show(go, false);
    if (SoundManager::IsCreateAlive()) SoundManager::Instance()->PlaySE("seButton");
    Show(m_ItemWindow, true);
}

void CastingGUI::Update() {
    if (!IsOpen()) return;
    Player* player = ThePlayer();
    if (!player) return;
    // The two tests are independent: holding both buttons calls both steps in the same frame.
    if (m_LeftMoveButton && m_LeftMoveButton->isPressed()) player->LeftMove();
    if (m_RightMoveButton && m_RightMoveButton->isPressed()) player->RightMove();
}

void CastingGUI::startCasting() {
    // A cast is refused while the panel is not visible, before any state has changed.
    if (!GUI || !GUI->activeInHierarchy()) return;
    GameManager* gm = GameManager::Instance();
    // A preview goes through the same steps, only without the button sound.
    const bool preview = gm->GameStatus() == Status::Preview;
    if (!preview && SoundManager::IsCreateAlive()) SoundManager::Instance()->PlaySE("seButton");
    InGameGUIManager* hud = InGameGUIManager::Find();
    if (hud) hud->ReStartFightNum = 0;
    FishManager* fish = FishManager::Find();
    if (fish) fish->IsJump(false);
    if (VirtualPad::IsCreateAlive()) VirtualPad::Instance()->setInitAnalogKeyPoint();
    Player* player = ThePlayer();
    if (player) {
        player->StartCastLoop();
        player->ReelIn = false;
        player->ReelOut = false;
    }
    // A null fish leaves no fish set as the one being fought when the cast begins.
    if (fish) fish->FightFish(nullptr);
    if (hud) hud->hideRitriaveGameObject();
    if (StageCameraManager::IsCreateAlive())
        StageCameraManager::Instance()->ChangeCamera(StageCameraManager::CameraType::CastingMoveCamera);
    Show(m_CastingGUI, false);
    if (hud) hud->hideButton();
    Show(m_EquipWindow, false);
    if (player) player->AddCastingNum();
    Show(m_PauseButton, false);
    if (gm->GameStatus() == Status::Tutorial) {
        Show(m_TutorialGUI, false);
        if (fish) fish->TutorialForcedMoveFish();
    }
    if (fish && fish->NoticeProbabilityFlag()) fish->NoticeProbabilityFlag(false);
}

}  // namespace tarn
