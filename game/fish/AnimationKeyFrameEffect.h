// Animation events of the fish and lure models, called by name from their clips. The fish's turn
// motions end here: the swim motion returns.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"

namespace tarn {

class AnimationKeyFrameEffect : public eng::Behaviour {
  public:
    // The end of a turn motion: back to swimming (motion 0).
    void fishTurnEnd();

    TARN_METHODS(AnimationKeyFrameEffect, fishTurnEnd);
};

}  // namespace tarn
