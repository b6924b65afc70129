// The bingo card of the weekly bingo event. For now only what the save records need: the cell codes
// and the dealing of a new card; the drawing of the card comes with the event screens.
#pragma once

namespace tarn {

class EventBingoCardGUI {
  public:
    // A cell: fish kind (LargeMouthBass 0 .. Snakehead 11) × 3 + size step (small 0, middle 1, big 2).
    enum class BingoType {
        LargeMouthBass_Small = 0,
        LargeMouthBass_Middle,
        LargeMouthBass_Big,
        SmallMouthBass_Small,
        SmallMouthBass_Middle,
        SmallMouthBass_Big,
        BlueGill_Small,
        BlueGill_Middle,
        BlueGill_Big,
        Catfish_Small,
        Catfish_Middle,
        Catfish_Big,
        Crappie_Small,
        Crappie_Middle,
        Crappie_Big,
        StripedBass_Small,
        StripedBass_Middle,
        StripedBass_Big,
        RainbowTrout_Small,
        RainbowTrout_Middle,
        RainbowTrout_Big,
        Carp_Small,
        Carp_Middle,
        Carp_Big,
        Pike_Small,
        Pike_Middle,
        Pike_Big,
        Tilapia_Small,
        Tilapia_Middle,
        Tilapia_Big,
        Walleye_Small,
        Walleye_Middle,
        Walleye_Big,
        Snakehead_Small,
        Snakehead_Middle,
        Snakehead_Big,
    };
    static constexpr int BingoTypeCount = 36;
    // Every card holds three cells of each size.
    static constexpr int BigSizeNum = 3;
    static constexpr int MiddleSizeNum = 3;
    static constexpr int AllSizeNum = 3;

    // Deals a new card into the game's event record, clears all its marks and saves all files.
    static void CreateRandomBingoCard();
};

}  // namespace tarn
