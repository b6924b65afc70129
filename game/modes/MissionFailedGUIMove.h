// The mission-failed panel: its sign and jingle, then the catch list that ends the outing; the rest
// of its sequence comes with the mission screens.
#pragma once

#include "game/modes/MissionResultSequence.h"

namespace tarn {

class MissionFailedGUIMove : public MissionResultSequence {
  public:
    MissionFailedGUIMove() : MissionResultSequence("jingFail") {}
};

}  // namespace tarn
