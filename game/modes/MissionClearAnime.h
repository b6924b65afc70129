// The mission-clear panel: its sign and jingle, then the catch list that ends the outing; the stars,
// points and opening of further missions come with the mission screens.
#pragma once

#include "game/modes/MissionResultSequence.h"

namespace tarn {

class MissionClearAnime : public MissionResultSequence {
  public:
    MissionClearAnime() : MissionResultSequence("jingSucceed") {}
};

}  // namespace tarn
