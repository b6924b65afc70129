// Stand-in until the lure body lands: the lure model's motion component, which the animator
// controller tells the motion it has requested.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace tarn {

class LureMovement : public eng::Behaviour {
  public:
    std::string mMotionName;
};

}  // namespace tarn
