#include "game/fish/FishGameState.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/debug/DebugManager.h"

namespace tarn {

GameManager::GameStatusNum FishGameState::Mode() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->GameStatus() : GameManager::GameStatusNum::FreeFishing;
}

namespace {
// The frame of this run in which no debug manager was found.
struct DebugMiss {
    int frame = -1;
};
}  // namespace

const DebugParams* FishGameState::Debug() {
    // Looking for a scene's debug manager walks every object: when there is none, look again only
    // in the next frame, not for every fish spawned in this one.
    if (!DebugManager::IsAlive()) {
        DebugMiss& miss = eng::Engine::CurrentRunState<DebugMiss>();
        if (miss.frame == eng::Time::frameCount()) return nullptr;
        if (!DebugManager::IsCreateAlive()) {
            miss.frame = eng::Time::frameCount();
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
