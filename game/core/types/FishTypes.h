// The fish kinds. They belong to the fish manager, which names them as its own nested type
// (`FishManager::FishType`); they live here so that the game manager, its mission and tournament
// tables and the save records can name a kind without pulling in the fish.
#pragma once

namespace tarn {

// FishManager.FishType
enum class FishType {
    LargeMouthBass = 0,
    SmallMouthBass,
    BlueGill,
    Catfish,
    Crappie,
    StripedBass,
    RainbowTrout,
    Carp,
    Pike,
    Tilapia,
    Walleye,
    Snakehead,
    SmallFish,
    Num,
    Any = 14
};

}  // namespace tarn
