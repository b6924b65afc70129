// The catch result.
#pragma once

#include "game/hud/GUIBase.h"

namespace tarn {

class LandingGUI : public GUIBase {};

}  // namespace tarn
