// The tournament standings window at the end of an outing. For now its opening and the flags the
// weigh-in sets; the rows come with the tournament screens.
#pragma once

#include <string>

#include "game/core/Singleton.h"

namespace tarn {

class TournamentEndNowRankGUI : public Singleton<TournamentEndNowRankGUI> {
  public:
    // The entry has been sent: the window may ask for the standings.
    bool SendTournamentDataFlag = false;
    // The message its OK button sends ("ReturnMenu": back to the menu).
    std::string OkButtonMessage;

    virtual void OpenFilter() { ++mOpenCount; }
    int OpenCount() const { return mOpenCount; }

  private:
    int mOpenCount = 0;
};

}  // namespace tarn
