// Steering the boat: opening it switches to the boat camera.
#pragma once

#include "game/hud/GUIBase.h"

namespace tarn {

class BoatMoveGUI : public GUIBase {
  public:
    void OpenStart() override;
};

}  // namespace tarn
