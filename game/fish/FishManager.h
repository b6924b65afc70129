// The fishing scene's fish registry. For now only the fish kinds, which the game manager's tables
// and the mission and tournament rows name; the registry itself comes with the fish code.
#pragma once

#include "game/core/Singleton.h"

namespace tarn {

class FishManager : public Singleton<FishManager> {
  public:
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
};

}  // namespace tarn
