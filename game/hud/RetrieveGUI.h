// The lure in the water: reeling and the lure actions.
#pragma once

#include "game/hud/GUIBase.h"

namespace tarn {

class RetrieveGUI : public GUIBase {};

}  // namespace tarn
