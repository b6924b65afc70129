// The in-game item manager of the fishing scene. For now its item state (the flag word and the
// values the fish read of the active items); prices, timers and the item windows come with the shop
// code.
#pragma once

#include "game/core/Singleton.h"
#include "game/core/types/ItemState.h"

namespace tarn {

class ItemManager : public Singleton<ItemManager>, public ItemState {
  public:
    void Awake() override {
        InstallSceneLookup([]() -> const ItemState* { return Find(); });
    }
};

}  // namespace tarn
