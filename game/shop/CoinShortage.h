// The outing's not-enough-coins window, shown by the item windows when a pack costs more than the
// player has. While it is up the rivals and the clock stand still; its OK lets both run again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"

namespace tarn {

class CoinShortage : public eng::Behaviour {
  public:
    void closeCoinShortageWindow();

    TARN_METHODS(CoinShortage, closeCoinShortageWindow);
};

}  // namespace tarn
