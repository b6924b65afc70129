// The bingo card of the weekly bingo event. For now only what the save records need: the cell codes
// and the dealing of a new card; the drawing of the card comes with the event screens.
#pragma once

#include "game/core/types/SaveEnums.h"

namespace tarn {

class EventBingoCardGUI {
  public:
    using BingoType = tarn::BingoType;
    static constexpr int BingoTypeCount = 36;
    // Every card holds three cells of each size.
    static constexpr int BigSizeNum = 3;
    static constexpr int MiddleSizeNum = 3;
    static constexpr int AllSizeNum = 3;

    // Deals a new card into the game's event record, clears all its marks and saves all files.
    static void CreateRandomBingoCard();
};

}  // namespace tarn
