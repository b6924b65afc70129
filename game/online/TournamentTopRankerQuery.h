// The lobby's top-ranker request: the ten best entries of a tournament day's cycle into
// GameManager's top-ranker records, their number into TournamentTopRankerDataNum. Blocking (it
// raises the count the lobby waits on); a failure sets the connection-error flag, opens no window
// and leaves the records cleared.
#pragma once

namespace tarn {

class NCMBEventManager;

struct TournamentTopRankerQuery {
    static void GetTournamentTopRankerData(NCMBEventManager& backend, int day);
};

}  // namespace tarn
