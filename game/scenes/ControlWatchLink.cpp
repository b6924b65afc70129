#include "game/scenes/ControlWatchLink.h"

#include "engine/core/GameObject.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "game/menus/BackKeyWindowGUI.h"
#include "game/screen/ControlCensus.h"

namespace tarn {

void InstallBackKeyCensus() {
    // The back key leads on while a back key window listens for it: one not already open, and no
    // keyboard shown (whose back key closes only the keyboard).
    ControlCensus::SetBackKeyCheck([] {
        if (!BackKeyWindowGUI::HasBackKey() || eng::TouchScreenKeyboard::visible()) return false;
        for (const BackKeyWindowGUI* window : eng::FindObjectsOfType<BackKeyWindowGUI>())
            if (window->isActiveAndEnabled() && !window->mtouchBackKeyFlag) return true;
        return false;
    });
}

void WatchControls() {
    InstallBackKeyCensus();
    ControlWatch::Start();
}

}  // namespace tarn
