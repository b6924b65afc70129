// The leaderboard index of the main menu: the boards a player can open from it (today's tournament
// board, the mission, trophy, largemouth and smallmouth monster-fish boards, the fish-kind picker
// of the big-fish boards and the experience boards); each returns here when it closes. Its back
// button is the menu manager's. The tournament boards are shared with the lobby, which opens them
// on its own day.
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
class TrophyRankingGUI;
class LMBMonsterRankingGUI;
class SMBMonsterRankingGUI;
class SelectFishKindGUI;
class ExpRankingGUI;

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
    eng::Ref<TrophyRankingGUI> mTrophyRanking;
    eng::Ref<LMBMonsterRankingGUI> mLMBMonsterRanking;
    eng::Ref<SMBMonsterRankingGUI> mSMBMonsterRanking;
    eng::Ref<SelectFishKindGUI> mSelectFishKindGUI;
    eng::Ref<ExpRankingGUI> mExpRanking;

    // Today's tournament board.
    void OpenTournamentRanking();
    void OpenMissionRanking();
    void OpenTrophyRanking();
    void OpenLMBMonsterRanking();
    void OpenSMBMonsterRanking();
    // The fish-kind picker, which comes back here.
    void OpenSelectFishKindGUI();
    void OpenExpRanking();

    TARN_METHODS(LeaderBoardIndexGUI, OpenTournamentRanking, OpenMissionRanking, OpenTrophyRanking,
                 OpenLMBMonsterRanking, OpenSMBMonsterRanking, OpenSelectFishKindGUI, OpenExpRanking);
};

}  // namespace tarn
