// The wide sonar of the wide-sonar item: forty icons, filled like the normal sonar's and drawn with
// its pictures and rate.
#pragma once

#include "game/outing/SonarManager.h"

namespace tarn {

class WideSonarManager : public SonarPanel<WideSonarManager, 40> {
  public:
    static constexpr int WideSonarIconMax = 40;
};

}  // namespace tarn
