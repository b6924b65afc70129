// The enumerations the save records store or take. They belong to the game manager (course, player
// rank, trophy), the boat manager (boat type) and the event's bingo card (cell); those classes name
// them as their own nested types (`using CourseType = tarn::CourseType;`) so each value list exists
// once.
#pragma once

namespace tarn {

// GameManager.CourseType
enum class CourseType {
    None = -1,
    ThunderLake = 0,
    CircleLake,
    NorthWetland,
    LakeAcer,
    SouthWetland,
    RedRiver,
    Num
};

// GameManager.PlayerRankNum
enum class PlayerRankNum { Beginner = 0, Amateur, Veteran, Expert, Master, Champio, num };

// GameManager.TrophyType
enum class TrophyType { Gold = 0, Silver, Boronze, Num };

// BoatManager.BoatType
enum class BoatType { Boat00 = 0, Boat01, Boat02, Boat03, Boat04, Boat05, Num };

// EventBingoCardGUI.BingoType. A bingo cell: fish kind (LargeMouthBass 0 .. Snakehead 11) × 3 + size
// step (small 0, middle 1, big 2).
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

}  // namespace tarn
