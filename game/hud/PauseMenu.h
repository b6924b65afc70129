// The pause menu's retry and retire windows: its buttons only open and close them.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace tarn {

class PauseMenu : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> retryWindow, retireWindow;

    void OpenRetryWindow() { Show(retryWindow, true); }
    void CloseRetryWindow() { Show(retryWindow, false); }
    void OpenRetireWindow() { Show(retireWindow, true); }
    void CloseRetireWindow() { Show(retireWindow, false); }

  private:
    static void Show(const eng::Ref<eng::GameObject>& window, bool shown) {
        if (eng::GameObject* go = window.Get()) go->SetActive(shown);
    }

    TARN_METHODS(PauseMenu, OpenRetryWindow, CloseRetryWindow, OpenRetireWindow, CloseRetireWindow);
};

}  // namespace tarn
