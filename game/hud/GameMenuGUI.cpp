/*
 * Fills the pause board when the menu opens and, while it runs, keeps the menu buttons out from
 * under an open question window.
 */
#include "game/hud/GameMenuGUI.h"

#include <cstdio>

#include "engine/sprite/SpriteText.h"
#include "game/debug/DebugManager.h"
#include "game/hud/TimeManage.h"

namespace tarn {

void GameMenuGUI::OpenStart() {
    if (eng::GameObject* main = mainInfo.Get()) {
        // Passing false keeps the local placement, so the board takes its position from the new
        // parent.
        if (GUI) main->transform()->SetParent(GUI->transform(), false);
        if (eng::GameObject* limit = limitInfo.Get()) limit->transform()->SetParent(main->transform(), false);
    }
    // The limit is the end of the outing in force, where the mode has one.
    if (eng::GameObject* limit = limitInfo.Get())
        if (auto* text = limit->GetComponent<eng::SpriteText>()) {
            const TimeManage* clock = TimeManage::IsAlive() ? TimeManage::Instance() : nullptr;
            const int h = clock ? clock->m_EndTimeExtensionHour : 0;
            const int m = clock ? clock->m_EndTimeExtensionMinute : 0;
            char line[32] = "";
            // An end time of 0:00 counts as no limit and leaves the line empty; 17 and 5 give "END
            // 17:05".
            if (h != 0 || m != 0) std::snprintf(line, sizeof line, "END %02d:%02d", h, m);
            text->set_text(line);
        }
    DebugManager::DebugLog("MainMenu");
}

void GameMenuGUI::Update() {
    eng::GameObject* buttons = m_MenuButtons.Get();
    const PauseMenu* windows = m_PauseMenu.Get();
    if (!buttons || !windows) return;
    const auto up = [](const eng::Ref<eng::GameObject>& w) { return w && w->activeSelf(); };
    const bool asking = up(windows->retryWindow) || up(windows->retireWindow);
    // Switches only when the buttons' state disagrees with the windows, so nothing is toggled on
    // an ordinary frame.
    if (buttons->activeSelf() == asking) buttons->SetActive(!asking);
}

}  // namespace tarn
