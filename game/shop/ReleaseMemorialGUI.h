// The release present window: a one-time set of items for players who start soon after the
// release. The main menu opens it; OK closes it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/shop/CoinPresent.h"

namespace tarn {

class ReleaseMemorialGUI : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> mFilter, mParent;
    CoinPresent::Params mParams = CoinPresent::Load();

    const CoinPresent::Params& Params() const { return mParams; }
    int ReceiptPeriod() const { return mParams.mReceiptPeriod; }
    void openReleaseMemorialGUI();
    void closeReleaseMemorialGUI();

    TARN_METHODS(ReleaseMemorialGUI, closeReleaseMemorialGUI);
};

}  // namespace tarn
