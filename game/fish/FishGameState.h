// What the fish population reads of the game manager's outing state (course, season, level, mode
// records, tutorial layout) and the per-outing counters it writes. The game manager does not hold
// these yet: every such read of the fish code goes through here, and only the mode is read from the
// game manager itself. Reset with each engine.
#pragma once

#include <array>
#include <vector>

#include "game/core/GameManager.h"
#include "game/core/debug/DebugParams.h"

namespace tarn {

struct FishGameState {
    static constexpr int LureConditionALL = 5;
    static constexpr int FishTypeAny = 14;

    struct MissionAssistInfo {
        int fishKind = 0;
        float AssistNoticedPoint = 0.0f;
        float AssistAppealPoint = 0.0f;
        float AssistOverAppealPoint = 0.0f;
    };
    struct MissionInfo {
        int targetFishName = FishTypeAny;
        int lureTypeRestriction = LureConditionALL;
        bool AssistFlag = false;
        std::vector<MissionAssistInfo> missionAssistInfo;
        float necessaryFishWeight = 0.0f;  // grams
    };
    struct TournamentData {
        int course = 0;
        int target = FishTypeAny;
        int lureCondition = LureConditionALL;
    };

    // --- read ---
    int course = 0;  // GameManager.CourseType
    int season = 0;  // GameManager.Season 0..3
    int playerLV = 1;
    int missionNum = 0;
    MissionInfo mission;
    TournamentData tournament;
    float keeperSizeCm = -1.0f;
    std::vector<float> tutorialFishPointY;  // TutorialInit.FishPointY
    // The five kinds of each course's caught-flag slots.
    static constexpr int FishFlgData[6][5] = {{0, 2, 7, 4, 10}, {1, 2, 6, 8, 10}, {0, 3, 7, 9, 11},
                                              {0, 2, 4, 5, 9},  {0, 2, 3, 9, 11}, {1, 6, 4, 8, 10}};

    // --- per-outing counters ---
    bool TutorialForcedFishFlag = false;
    int CountFishingPointNum = 0;
    int DeepFishGroupAddMax = 0;
    int DeepFishGroupAdd = 0;
    int DeepFishAdd = 0;
    int TutorialFishPointNum = 0;
    std::array<int, 5> StageFishNum{};
    std::array<int, 5> OverKeeperSizeNum{};
    std::array<int, 5> OverWeightNum{};
    std::array<int, 4> FishSizeNum{};
    std::array<int, 4> PositionType{};

    static FishGameState& Current();
    static GameManager::GameStatusNum Mode();
    // True while the scene's debug manager has the master switch set.
    static bool DebugMode();
    // The debug parameters when the master switch is set, else null.
    static const DebugParams* Debug();
};

}  // namespace tarn
