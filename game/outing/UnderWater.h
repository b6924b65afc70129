// An underwater surface: when created it tints every material of its renderer with the course's
// underwater fog colour.
#pragma once

#include "engine/core/Behaviour.h"

namespace tarn {

class UnderWater : public eng::Behaviour {
  public:
    void Awake() override { UpdateMaterial(); }
    virtual void UpdateMaterial();
};

}  // namespace tarn
