/*
 * Fills the panel's rows with the same sample values and moves nowPage in steps that wrap round
 * the row count.
 */
#include "game/hud/FishingLogGUI.h"

namespace tarn {

void FishingLogGUI::OpenStart() {
    for (const auto& ref : fishData) {
        FishData* row = ref.Get();
        if (!row) continue;
        row->minutes = 10;
        row->seconds = 10;
        row->weight = 10.0f;
        row->length = 10.0f;
        row->targetName = "fish_name_common_00_en";
    }
}

void FishingLogGUI::TouchArrowUp() {
    const int rows = int(fishData.size());
    // With 7 rows and a step of 3, page 5 goes to 8 and wraps to 1.
    nowPage += oneTouchMove;
    if (rows > 0 && nowPage >= rows) nowPage -= rows;
}

void FishingLogGUI::TouchArrowDown() {
    const int rows = int(fishData.size());
    nowPage -= oneTouchMove;
    if (rows > 0 && nowPage < 0) nowPage += rows;
}

}  // namespace tarn
