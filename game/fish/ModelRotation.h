// Turns its object steadily: its angles grow by m_RotationValue degrees per second of game time.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace tarn {

class ModelRotation : public eng::Behaviour {
  public:
    eng::Vector3 m_RotationValue;  // degrees per second about x, y and z

    void Update() override;
};

}  // namespace tarn
