// The enumerations the save records store or take. They belong to the game manager (course, player
// rank, trophy) and the boat manager (boat type); those classes name them as their own nested types
// (`using CourseType = tarn::CourseType;`) so each value list exists once.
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

}  // namespace tarn
