// Registers the game's scenes with the engine, in build order ("Boot" first), and the game's hooks
// into the engine (the language swap of sprites).
#pragma once

namespace tarn {

void RegisterGameScenes();
// Every scene after the boot scene brings the persistent managers; only the first copy of each stays.
void AddPersistentManagers();

}  // namespace tarn
