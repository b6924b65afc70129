// The outing as a player finds it ready: prepared, its first fade-in over and the boat panel open
// (the switch to it would close a panel opened before).
#pragma once

#include "game/hud/BoatMoveGUI.h"
#include "game/hud/GUIBase.h"
#include "game/hud/InGameGUIManager.h"
#include "game/outing/StageFlow.h"

namespace tarn::test {

inline bool OutingReadyOnBoatPanel() {
    if (!InGameGUIManager::IsCreateAlive() || !StageFlow::IsCreateAlive()) return false;
    InGameGUIManager* hud = InGameGUIManager::Instance();
    GUIBase* open = hud->OpenGUI();
    return StageFlow::Instance()->IsCompletePreparation() && !hud->IsNotEndLoading() && open &&
           open->gameObject()->GetComponent<BoatMoveGUI>();
}

}  // namespace tarn::test
