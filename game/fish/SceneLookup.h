// Finding a scene manager that may be missing without walking every object for every fish: a
// manager already known is returned at once; one that is not there is looked for again only in the
// next frame.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace tarn {

class Player;
class PlayerManager;

template <typename T>
T* SceneLookup() {
    if (T::IsAlive()) return T::Instance();
    // The frame of the last miss, kept by the run: a new engine starts with none.
    struct Miss {
        int frame = -1;
    };
    int& missFrame = eng::Engine::CurrentRunState<Miss>().frame;
    const int frame = eng::Time::frameCount();
    if (missFrame == frame) return nullptr;
    if (T::IsCreateAlive()) return T::Instance();
    missFrame = frame;
    return nullptr;
}

// The scene's PlayerManager, or null when the scene has none.
PlayerManager* ScenePlayerManager();
// The angler of the scene's PlayerManager, or null without either.
Player* ScenePlayer();

}  // namespace tarn
