// Standing and aiming: the cast button and the side-step buttons.
#pragma once

#include "game/hud/GUIBase.h"

namespace tarn {

class CastingGUI : public GUIBase {};

}  // namespace tarn
