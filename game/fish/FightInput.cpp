/*
 * Fetches the links from the current run's state by their type.
 */
#include "game/fish/FightInput.h"

#include "engine/core/Engine.h"

namespace tarn {

FightInputLinks& FightInputLinks::Current() {
    return eng::Engine::CurrentRunState<FightInputLinks>();
}

}  // namespace tarn
