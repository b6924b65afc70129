// Registers the game's scenes with the engine, in build order ("Boot" first), and the game's hooks
// into the engine (the language swap of sprites).
#pragma once

namespace tarn {

void RegisterGameScenes();

}  // namespace tarn
