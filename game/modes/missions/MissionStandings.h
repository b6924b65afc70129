// The standings of a versus mission or a tournament: who leads after each catch, by the goal's
// family (count, weight or length), and whether the player leads outright. The records live on the
// game manager; this reads the player's and the rivals' catch logs and orders them.
#pragma once

#include "game/core/GameManager.h"
#include "game/core/types/FishTypes.h"

namespace tarn {

class MissionStandings {
  public:
    using MissionFishNum = GameManager::MissionFishNum;
    using MissionFishWeight = GameManager::MissionFishWeight;
    using MissionFishLength = GameManager::MissionFishLength;

    // Re-evaluates the standings of a mission or tournament outing; true when the player leads
    // outright on the goal's primary key.
    static bool UpdateMissionRanking(GameManager& gm);

    // One evaluation of one family, of every kind (Any) or of one kind.
    static bool checkClearFishNum(GameManager& gm, int npcNum, FishType kind = FishType::Any);
    static bool checkClearFishWeight(GameManager& gm, int npcNum, FishType kind = FishType::Any);
    static bool checkClearFishLength(GameManager& gm, int npcNum, FishType kind = FishType::Any);

    // +1 when a ranks above b, -1 below, 0 when both keys tie.
    static int SortFishNum(const MissionFishNum& a, const MissionFishNum& b);
    static int SortFishWeight(const MissionFishWeight& a, const MissionFishWeight& b);
    static int SortFishLength(const MissionFishLength& a, const MissionFishLength& b);

    // The versus result log's row of the participant in place valRank.
    static GameManager::VSMissionFishLogStatus getFishLogStatus(GameManager& gm, int valRank);

    // The stars (1..3) a clear of the current mission earns: by the game minutes still left for a
    // solo goal or a race, by the lead over the runner-up of the standings for the other versus
    // goals. A clear always earns one star at least: with none it would stay uncleared and pay its
    // first-clear bonus again at every replay.
    static int ClearStarNum(GameManager& gm, float minutesLeft);
};

}  // namespace tarn
