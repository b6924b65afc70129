// The ten-day tournament calendar: which tournament day, number and cycle a server day gives for
// the current, the next and the past tournaments, which numbers are open for play and upload, and
// the lobby's loading of the day's rows.
#pragma once

namespace tarn {

class GameManager;

class TournamentCalendar {
  public:
    // The current tournament (index 0) or the next one (index 1) of server day d.
    static int TournamentDay(int serverDay, int index);
    // The k-th most recent finished tournament (k = 0 yesterday .. 7); ten days later while the
    // calendar is younger than that.
    static int PastTournamentDay(int serverDay, int k);
    // The tournament number of a tournament day (0..9) and its cycle.
    static int Number(int tournamentDay);
    static int Cycle(int tournamentDay);
    // A number may be played and uploaded on server day d while it is the current or the next one.
    static bool IsOpen(int tournamentNum, int serverDay);
    // The condition row of a tournament day as the lobby asks for it (it passes the day, which
    // already holds the index, and the index again).
    static int ConditionRow(int index, int tournamentDay);

    // Both tables hold their full rows; otherwise false with an error line, and the lobby stays shut.
    static bool TablesReady(const GameManager& gm);

    // The lobby's load of the tournament of server day d (index 0 current, 1 next): number, start
    // day, mode and the two rows. Refused (false, nothing changed) while the tables are short or the
    // server day is not known yet.
    static bool LoadLobby(GameManager& gm, int serverDay, int index);
    // The same for the tournament of a given day (a past one with index 0).
    static bool LoadLobbyDay(GameManager& gm, int serverDay, int index, int tournamentDay);
};

}  // namespace tarn
