// The row of caught-kind icons of a course panel: five slots, each showing the kind caught there.
#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Sprite;
}

namespace tarn {

class FishIcon : public eng::Behaviour {
  public:
    std::array<eng::Ref<eng::Sprite>, 5> mFishIcon;
    std::string baseSpriteName = "fish_icon_";

    // Slot `fishIconId` (0 to 4) shows baseSpriteName + the kind in two digits.
    void ChangeFishIcon(int fishIconId, int fishNum);
};

}  // namespace tarn
