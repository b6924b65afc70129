// A course's lake bottom: the height field "MapBass/<course>" on layer "Ground", which the schools'
// depth rays and the fish's ground rays hit. World height 0 is the water surface.
#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace tarn {

class LakeBottom {
  public:
    static constexpr int GroundLayer = 8;
    // A root object "LakeBottom" with the course's height field; null with an error line when the
    // file is missing or its grid does not add up.
    static eng::GameObject* Create(const std::string& courseName);
};

}  // namespace tarn
