// A fish hooked: the rod buttons, the reel and the gauges.
#pragma once

#include "game/hud/GUIBase.h"

namespace tarn {

class FightGUI : public GUIBase {};

}  // namespace tarn
