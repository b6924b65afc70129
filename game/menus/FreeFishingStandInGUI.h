// Stands in for the free-fishing course select, conditions and pre-fishing setup screens until
// they are built: one button goes fishing on the home course with the default conditions and a
// start point drawn from the course's nine; the back button returns to the main menu.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "game/outing/FreeFishingInitTransTbl.h"

namespace tarn {

class FreeFishingStandInGUI : public eng::Behaviour {
  public:
    FreeFishingInitTransTbl m_FreeFishingTransInfoTbl = FreeFishingInitTransTbl::Load();

    void GoFishing();

    TARN_METHODS(FreeFishingStandInGUI, GoFishing);
};

}  // namespace tarn
