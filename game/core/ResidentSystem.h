// A persistent holder: objects placed under it in a scene survive scene loads with it.
#pragma once

#include "game/core/Singleton.h"

namespace tarn {

class ResidentSystem : public Singleton<ResidentSystem> {
  public:
    void Awake() override { KeepPersistentInstance(); }
};

}  // namespace tarn
