// The rivals' catch log of a mission with rivals. For now the call that opens it.
#pragma once

#include "engine/core/Behaviour.h"

namespace tarn {

class BattleMissionLogGUI : public eng::Behaviour {
  public:
    enum class OpenType { PauseState = 0, EndState = 1 };
    // Stand-in until the mission screens land: records that it was opened.
    virtual void OpenBattleMissionLog(OpenType) { mOpened = true; }
    bool IsOpened() const { return mOpened; }

  private:
    bool mOpened = false;
};

}  // namespace tarn
