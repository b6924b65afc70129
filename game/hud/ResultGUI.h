// The result of the outing as a panel of the HUD manager: coin and time counters and the guide's
// icon, with a button on to the main menu. Nothing in the outing opens it; a button can.
#pragma once

#include <string>
#include <vector>

#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/sprite/Sprite.h"
#include "game/hud/GUIBase.h"
#include "game/screen/NumberCounter.h"

namespace tarn {

class ResultGUI : public GUIBase {
  public:
    eng::Ref<NumberCounter> CoinNumber, minutesNumber, seconsNumber;
    eng::Ref<eng::Sprite> guidIcon;
    std::vector<std::string> guidIconName;

    void OpenStart() override;
    // The panel's button: the week's records go out, then the main menu.
    void NextScene();

  private:
    TARN_METHODS(ResultGUI, NextScene);
};

}  // namespace tarn
