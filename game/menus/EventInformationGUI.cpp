/*
 * Shows the reward notice and carries out its two answers. Both answers hide the filter and
 * mParent but leave the object itself active, which is why IsOpen goes by mParent.
 */
#include "game/menus/EventInformationGUI.h"

#include "game/core/GameManager.h"
#include "game/menus/MenuParts.h"
#include "game/menus/OldEventGUI.h"
#include "game/online/NCMBEventManager.h"
#include "game/screen/WindowFilter.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void EventInformationGUI::OpenFilter() {
    WindowFilter::Open(gameObject(), mFilter.Get());
}

void EventInformationGUI::UpdateFade(float alpha) {
    WindowFilter::SetAlpha(mFilter.Get(), alpha);
}

// Filter and mParent are shown again separately because an earlier answer hid them one by one. The
// old rank is requested now, so the request is already on its way when Yes is pressed.
void EventInformationGUI::OpenWindow() {
    gameObject()->SetActive(true);
    OpenFilter();
    MenuParts::SetShown(mParent, true);
    GameManager::Instance()->DrawEventRewardFlag = false;
    NCMBEventManager::Instance()->RecieveMyOldEventRank();
}

void EventInformationGUI::TouchYesButton() {
    SoundManager::Instance()->PlaySE("seButton");
    // The main menu's once-a-day windows wait while the previous event screen is up.
    GameManager::Instance()->GameStatus(GameManager::GameStatusNum::Event);
    if (OldEventGUI* old = mOldEventGUI.Get()) old->openEventRewardWindow();
    MenuParts::SetShown(m_MainMenuGUI, false);
    MenuParts::SetShown(mFilter, false);
    MenuParts::SetShown(mParent, false);
}

// Unlike Yes, this leaves the game status and the main menu untouched.
void EventInformationGUI::TouchNoButton() {
    SoundManager::Instance()->PlaySE("seCancel");
    MenuParts::SetShown(mFilter, false);
    MenuParts::SetShown(mParent, false);
}

}  // namespace tarn
