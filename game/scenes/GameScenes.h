// Registers the game's scenes with the engine, in build order: "Boot" first.
#pragma once

namespace tarn {

void RegisterGameScenes();

}  // namespace tarn
