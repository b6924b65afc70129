// The leaderboard index of the main menu: the boards a player can open from it (today's tournament
// board and the mission board); each returns here when it closes. Its back button is the menu
// manager's. The tournament boards are shared with the lobby, which opens them on its own day.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace tarn {

class MissionRankingGUI;
class TournamentRankingFishNumGUI;
class TournamentRankingTotalWeightGUI;
class TournamentRankingMaxLengthGUI;
class TournamentRankingGUI;

// The three tournament boards, one per condition.
struct TournamentRankingBoards {
    eng::Ref<TournamentRankingFishNumGUI> fishNum;
    eng::Ref<TournamentRankingTotalWeightGUI> totalWeight;
    eng::Ref<TournamentRankingMaxLengthGUI> maxLength;

    // The board of a condition (GameManager's TournamentConditionType as a number); a number no
    // board has is one log line and no board.
    TournamentRankingGUI* ForCondition(int condition) const;
    // Opens that board on the tournament of `day`, to return to `opener` when it closes.
    bool Open(int condition, int day, eng::GameObject* opener) const;
};

class LeaderBoardIndexGUI : public eng::Behaviour {
  public:
    TournamentRankingBoards mTournamentBoards;
    eng::Ref<MissionRankingGUI> mMissionRanking;

    // Today's tournament board.
    void OpenTournamentRanking();
    void OpenMissionRanking();

    TARN_METHODS(LeaderBoardIndexGUI, OpenTournamentRanking, OpenMissionRanking);
};

}  // namespace tarn
