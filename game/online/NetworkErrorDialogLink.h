// The two calls the network error dialog makes above its own area: hiding the outing's catch-log
// panel (the outing's screens install it) and reading the own rank of the previous event again
// (the event code installs it). Until installed, the first does nothing and the second logs.
#pragma once

#include <functional>

namespace tarn {

class NetworkErrorDialogLink {
  public:
    struct Hooks {
        std::function<void()> hideLogPanel;           // InGameGUIManager.LogGUI hidden
        std::function<void()> recieveMyOldEventRank;  // NCMBEventManager.RecieveMyOldEventRank
    };
    // Held by the running engine, so one test's hooks never reach the next.
    static void Install(Hooks hooks);
    static void HideLogPanel();
    static void RecieveMyOldEventRank();
};

}  // namespace tarn
