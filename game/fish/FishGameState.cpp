#include "game/fish/FishGameState.h"

#include "engine/core/Engine.h"
#include "game/core/debug/DebugManager.h"

namespace tarn {

FishGameState& FishGameState::Current() {
    static FishGameState s_State;
    static const eng::Engine* s_Engine = nullptr;
    if (s_Engine != eng::Engine::Current()) {
        s_State = FishGameState();
        s_Engine = eng::Engine::Current();
    }
    return s_State;
}

GameManager::GameStatusNum FishGameState::Mode() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->GameStatus() : GameManager::GameStatusNum::FreeFishing;
}

const DebugParams* FishGameState::Debug() {
    if (!DebugManager::IsCreateAlive()) return nullptr;
    const DebugParams* p = DebugManager::Instance()->DebugParams();
    return p && p->isDebugMode ? p : nullptr;
}

bool FishGameState::DebugMode() {
    return Debug() != nullptr;
}

}  // namespace tarn
