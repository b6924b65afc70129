#include "game/hud/RodButtonGUI.h"

#include "game/fish/Fish.h"
#include "game/fish/FishManager.h"

namespace tarn {

void RodButtonGUI::Update() {
    FishManager* fm = FishManager::Instance();
    eng::GameObject* hooked = fm->FightFish();
    Fish* fish = hooked ? hooked->GetComponent<Fish>() : nullptr;
    if (!fish || fm->IsJump()) return;
    if (IsRightButtonPreesed)
        fish->setRightMoveSelectAttractedPhase();
    else if (IsLeftButtonPressed)
        fish->setLeftMoveSelectAttractedPhase();
    if (IsUpLeftButtonPress)
        fish->setMoveSelectRodUpAttractedPhase();
    else
        fish->setEndRodUp();
}

}  // namespace tarn
