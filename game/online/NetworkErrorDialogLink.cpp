/*
 * Passes the dialog's calls on to functions kept in the current engine run's state.
 */
#include "game/online/NetworkErrorDialogLink.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace tarn {

namespace {
NetworkErrorDialogLink::Hooks& H() {
    return eng::Engine::CurrentRunState<NetworkErrorDialogLink::Hooks>();
}
}  // namespace

// Replaces both hooks together: a caller that fills only one field clears the other.
void NetworkErrorDialogLink::Install(Hooks hooks) {
    H() = std::move(hooks);
}

void NetworkErrorDialogLink::HideLogPanel() {
    if (H().hideLogPanel) H().hideLogPanel();
}

void NetworkErrorDialogLink::RecieveMyOldEventRank() {
    if (H().recieveMyOldEventRank)
        H().recieveMyOldEventRank();
    else
        eng::Log::Warning("NetworkErrorDialog: the previous event's rank cannot be read again yet");
}

}  // namespace tarn
