/*
 * Prepares the counters and icon on opening, using the second icon name only if the list has one;
 * its button sends the weekly fish data before loading the main menu.
 */
#include "game/hud/ResultGUI.h"

#include "game/core/GameManager.h"

namespace tarn {

void ResultGUI::OpenStart() {
    for (const auto* counter : {&CoinNumber, &minutesNumber, &seconsNumber})
        if (NumberCounter* c = counter->Get()) c->SetNum(10);
    if (eng::Sprite* icon = guidIcon.Get(); icon && guidIconName.size() > 1) icon->SetSprite(guidIconName[1]);
}

void ResultGUI::NextScene() {
    GameManager* gm = GameManager::Instance();
    gm->SendWeeklyFishData();
    gm->LoadNextScene("MainMenu");
}

}  // namespace tarn
