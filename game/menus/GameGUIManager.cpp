#include "game/menus/GameGUIManager.h"

#include "game/menus/EventBingoCardGUI.h"

namespace tarn {

void GameGUIManager::CreateRandomBingoCard() {
    EventBingoCardGUI::CreateRandomBingoCard();
}

}  // namespace tarn
