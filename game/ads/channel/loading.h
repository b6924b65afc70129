// The back button of the channel's screens: to the main menu, with placement 108.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"

namespace tarn {

class loading : public eng::Behaviour {
  public:
    void Back();

  private:
    TARN_METHODS(loading, Back);
};

}  // namespace tarn
