/*
 * Switches a panel's root object on and off and runs the matching hook, acting only on a real
 * change of state.
 */
#include "game/hud/GUIBase.h"

#include "game/debug/DebugManager.h"
#include "game/hud/InGameGUIManager.h"

namespace tarn {

void GUIBase::ChangeGUIMySelf() {
    InGameGUIManager::Instance()->CnageGUI(this);
}

void GUIBase::Open() {
    eng::GameObject* root = GUI.Get();
    if (!root || root->activeSelf()) return;
    root->SetActive(true);
    // Runs after the root is active, so the hook already sees an open panel.
    OpenStart();
    DebugManager::DebugLog("OPEN " + gameObject()->name());
}

void GUIBase::Close() {
    eng::GameObject* root = GUI.Get();
    if (!root || !root->activeSelf()) return;
    root->SetActive(false);
    CloseStart();
    DebugManager::DebugLog("CLOSE " + gameObject()->name());
}

}  // namespace tarn
