// The simple catch-list panel of the screen manager: it shows fixed sample rows and pages through
// them without changing what is drawn.
#pragma once

#include <vector>

#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/hud/FishData.h"
#include "game/hud/GUIBase.h"

namespace tarn {

class FishingLogGUI : public GUIBase {
  public:
    std::vector<eng::Ref<FishData>> fishData;
    int oneTouchMove = 3;
    int dispAllOnePage = 7;
    int nowPage = 0;

    void OpenStart() override;
    void TouchArrowUp();
    void TouchArrowDown();

  private:
    TARN_METHODS(FishingLogGUI, TouchArrowUp, TouchArrowDown);
};

}  // namespace tarn
