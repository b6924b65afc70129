// Whether an outing is ready for the player: prepared, its loading faded out, the boat panel open.
// A result panel opened before then would be closed by that first switch to the boat panel.
#pragma once

#include "game/hud/BoatMoveGUI.h"
#include "game/hud/GUIBase.h"
#include "game/hud/InGameGUIManager.h"
#include "game/outing/StageFlow.h"

namespace tarn::test {

inline bool OutingOpenOnTheBoat() {
    InGameGUIManager* hud = InGameGUIManager::Instance();
    GUIBase* open = hud->OpenGUI();
    return StageFlow::Instance()->IsCompletePreparation() && !hud->IsNotEndLoading() && open &&
           open->gameObject()->GetComponent<BoatMoveGUI>();
}

}  // namespace tarn::test
