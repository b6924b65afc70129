// The coin present window of the main menu: shows the waiting present (the all-players one first)
// and pays it on OK. The rule is CoinPresent's.
#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/shop/CoinPresent.h"

namespace eng {
class SpriteText;
}

namespace tarn {

class CoinPresentGUI : public eng::Behaviour {
  public:
    eng::Ref<eng::SpriteText> mCoinText, mDescription;
    eng::Ref<eng::GameObject> mFilter;
    CoinPresent::Params mParams = CoinPresent::Load();

    // Shown by the main menu: picks the present, or hides again when none is to be shown.
    void OnEnable() override;
    void CloseCoinPresentWindow();
    void OpenFilter();
    void closeFilter();
    const std::optional<CoinPresent::Shown>& Current() const { return mShown; }

    TARN_METHODS(CoinPresentGUI, CloseCoinPresentWindow);

  private:
    std::optional<CoinPresent::Shown> mShown;
};

}  // namespace tarn
