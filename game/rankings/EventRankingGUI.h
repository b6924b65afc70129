// The board of the weekly online event, of the current seven days or of the seven before: the best
// entrants of the period's kind and cycle with the kind's two value columns, and the player's own
// score and place beneath. It goes back to the event screen that opened it.
#pragma once

#include "game/rankings/EventRankingRules.h"
#include "game/rankings/LeaderBoardGUI.h"

namespace tarn {

struct EventRankingData;

class EventRankingGUI : public LeaderBoardGUI {
  public:
    eng::Ref<eng::GameObject> m_EventGUI, m_OldEventGUI;  // the two event screens' panels
    eng::Ref<AutoTextSetter> mTextData00, mTextData01;    // the column headers
    int mCheckNowEvent = 0;                               // 0 current period, 1 the one before
    int mEventType = 0;                                   // the kind shown, set by the build

    void OpenEventRanking() { OpenPeriod(0); }
    void OpenOldEventRanking() { OpenPeriod(1); }
    // The back button: back to the event screen that opened the board.
    void CloseEventRanking();
    void OpenProfile(int index) override;

    std::vector<RowCell> RowCells() const override;

    TARN_LEADERBOARD_METHODS(EventRankingGUI, CloseEventRanking);

  protected:
    const char* RowName() const override { return "EventRankingLog"; }
    OpenProfileNum CardNumber() const override { return OpenProfileNum::EventRanking; }
    TARN_LEADERBOARD_RECORD_STEPS;

  private:
    void OpenPeriod(int previous);
    EventRankingRules::Period Shown() const;
    const EventRankingData* Row(int i) const;
    EventRankingRules::Values Values(int i) const;
    EventRankingRules::Values Own() const;
};

}  // namespace tarn
