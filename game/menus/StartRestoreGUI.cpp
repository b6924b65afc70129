/*
 * Runs a two-step window: enabling it puts the question, Yes turns it into a notice with a single
 * OK, and No or OK hides it. Ask sets both layouts, so the buttons and the text change together.
 */
#include "game/menus/StartRestoreGUI.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/language/AutoTextSetter.h"
#include "game/online/NCMBEventManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

// The flag shows either the Yes and No pair or OK alone, never both.
void StartRestoreGUI::Ask(bool asking, const char* text) {
    if (mYesButton) mYesButton->SetActive(asking);
    if (mNoButton) mNoButton->SetActive(asking);
    if (mOkButton) mOkButton->SetActive(!asking);
    if (AutoTextSetter* t = mRestoreText.Get()) t->LoadText(0, text);
}

void StartRestoreGUI::OnEnable() {
    // Asked on each enable, so a window closed on its notice opens with the question again.
    Ask(true, "common/start_restore");
}

void StartRestoreGUI::TouchRestoreYesButton() {
    SoundManager::Instance()->PlaySE("seButton");
    NCMBEventManager::Instance()->CheckConnectNifty();
    Ask(false, "common/restore_success");
    // The save store keeps no cloud copy on this platform; the call is kept for its place.
    GameManager::Instance()->CloudDataConnect();
}

void StartRestoreGUI::TouchRestoreNoButton() {
    SoundManager::Instance()->PlaySE("seCancel");
    gameObject()->SetActive(false);
}

void StartRestoreGUI::TouchRestoreOkButton() {
    SoundManager::Instance()->PlaySE("seButton");
    gameObject()->SetActive(false);
}

}  // namespace tarn
