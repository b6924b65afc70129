// Keeps its object upright and unturned in the world whatever its parent does (a splash or bubbles
// under a turning fish stay level on the water). Set after every object has moved.
#pragma once

#include "engine/core/Behaviour.h"

namespace tarn {

class Billboard : public eng::Behaviour {
  public:
    void LateUpdate() override;
};

}  // namespace tarn
