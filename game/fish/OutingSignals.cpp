/*
 * Fetches the signals from the engine's run state, keeping none here.
 */
#include "game/fish/OutingSignals.h"

#include "engine/core/Engine.h"

namespace tarn {

OutingSignals& OutingSignals::Current() {
    return eng::Engine::CurrentRunState<OutingSignals>();
}

}  // namespace tarn
