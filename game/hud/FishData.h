// One row of the simple catch-list panel: minutes, seconds, weight, length and the kind's sprite.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace tarn {

class FishData : public eng::Behaviour {
  public:
    int minutes = 0, seconds = 0;
    float weight = 0.0f, length = 0.0f;
    std::string targetName;  // sprite name
};

}  // namespace tarn
