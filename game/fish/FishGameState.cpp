#include "game/fish/FishGameState.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/debug/DebugManager.h"

namespace tarn {

GameManager::GameStatusNum FishGameState::Mode() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->GameStatus() : GameManager::GameStatusNum::FreeFishing;
}

const DebugParams* FishGameState::Debug() {
    // Looking for a scene's debug manager walks every object: when there is none, look again only
    // in the next frame, not for every fish spawned in this one.
    static int s_MissFrame = -1;
    static const eng::Engine* s_MissEngine = nullptr;
    if (!DebugManager::IsAlive()) {
        if (s_MissEngine == eng::Engine::Current() && s_MissFrame == eng::Time::frameCount()) return nullptr;
        if (!DebugManager::IsCreateAlive()) {
            s_MissFrame = eng::Time::frameCount();
            s_MissEngine = eng::Engine::Current();
            return nullptr;
        }
    }
    const DebugParams* p = DebugManager::Instance()->DebugParams();
    return p && p->isDebugMode ? p : nullptr;
}

bool FishGameState::DebugMode() {
    return Debug() != nullptr;
}

}  // namespace tarn
