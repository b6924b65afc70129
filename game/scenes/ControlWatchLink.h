// Starts the soak's watch of the controls on screen, with the back key's window as the back key's
// answer.
#pragma once

namespace tarn {

// Installs the back key check and starts the watch for the running engine.
void WatchControls();
// Only the back key check (tests that run the watch's ticks themselves).
void InstallBackKeyCensus();

}  // namespace tarn
