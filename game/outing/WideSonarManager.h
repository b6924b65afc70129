// The wide sonar panel of the wide-sonar item: forty icons, filled like the normal sonar's.
#pragma once

#include "game/outing/SonarManager.h"

namespace tarn {

class WideSonarManager : public SonarPanel<40> {};

}  // namespace tarn
