#include "game/menus/RevisionTextManager.h"

#include "game/debug/DebugManager.h"

namespace tarn {

void RevisionTextManager::Awake() {
    // The flag acts without the master switch; a scene without a debug manager shows no label.
    const DebugManager* debug = DebugManager::Find();
    if (!debug || !debug->DebugParams() || !debug->DebugParams()->IsDrawRevisionFlag()) {
        eng::Destroy(gameObject());
        return;
    }
    KeepPersistentInstance();
}

}  // namespace tarn
