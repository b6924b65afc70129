// Marks a water surface the lure can land on, with the current it carries.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace tarn {

class WaterCollision : public eng::Behaviour {
  public:
    eng::Vector3 _WaterForce;
};

}  // namespace tarn
