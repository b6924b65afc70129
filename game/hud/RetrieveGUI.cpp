/*
 * Brings the outing back from retrieving to aiming. Both cancels end in closeRectangle, which
 * resets the lure, the angler, the HUD, the camera, the fish search and the clock in one pass.
 * Each of these is looked up on the spot and skipped when absent.
 */
#include "game/hud/RetrieveGUI.h"

#include "game/angler/LureAction.h"
#include "game/angler/LureAnimController.h"
#include "game/angler/PlayerManager.h"
#include "game/fish/FishManager.h"
#include "game/fish/SceneLookup.h"
#include "game/hud/InGameGUIManager.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/StageFlow.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void RetrieveGUI::TouchCastingCancel() {
    // Runs before the shared cancel, so the fish manager has finished its time-up step when
    // closeRectangle resets the search.
    if (FishManager* fm = FishManager::Find()) fm->timeUpInit(false);
    closeRectangle();
}

void RetrieveGUI::castingCancel() {
    closeRectangle();
}

void RetrieveGUI::closeRectangle() {
    if (SoundManager::IsCreateAlive()) SoundManager::Instance()->PlaySE("seCancel");
    FishManager* fm = FishManager::Find();
    if (PlayerManager* pm = PlayerManager::Find()) {
        eng::GameObject* lure = pm->CurrentEquipLure();
        // An empty vector puts the lure back at the origin of its parent.
        if (lure) lure->transform()->set_localPosition({});
        Player* player = pm->Player();
        if (player) {
            player->ReceiveRetrieveCancel();
            player->startAnimation("Wait");
            player->CheckCastingNum();
            player->TargetFishNum = -1;
        }
        if (eng::GameObject* holder = m_Lure.Get())
            if (auto* action = holder->GetComponent<LureAction>()) action->resetLureAction();
        if (eng::GameObject* point = m_CastPoint.Get()) point->SetActive(true);
        if (InGameGUIManager* hud = InGameGUIManager::Find()) {
            hud->ChangeCastingGUI();
            // The camera changes only when a HUD exists, together with the HUD's own switch to
            // casting.
            if (StageCameraManager* cameras = StageCameraManager::Find())
                cameras->ChangeCamera(StageCameraManager::CameraType::CastingCamera);
            hud->changeButton(InGameGUIManager::ButtonType::VirtualPad);
            hud->setActiveLineLengthGUI(false);
        }
        if (eng::GameObject* pause = m_PauseButton.Get()) pause->SetActive(true);
        if (lure)
            if (auto* anim = lure->GetComponentInChildren<LureAnimController>()) {
                anim->RestartWait();
            }
        if (fm) {
            // Fish may look for the lure again, and the appeal built up so far is dropped both
            // here and on the player, so the next cast starts from zero.
            fm->IsFishSearch(true);
            fm->resetAppealPoint();
        }
        if (player) player->AppealPoint = 0.0f;
    }
    // These last two steps stand outside the player block, so the hit box step and the clock
    // restart happen even without a player manager.
    if (fm) fm->StartFightFlagDownHitBox();
    if (StageFlow* flow = StageFlow::Find()) flow->IsTimeTimer(true);
}

}  // namespace tarn
