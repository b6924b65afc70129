/*
 * Turns server days into tournament days, numbers and cycles, and loads the matching rows into the
 * game manager. A tournament day counts on without wrapping; Number and Cycle split it, so day 27
 * is number 7 of cycle 2. LoadLobby goes through LoadLobbyDay, which makes its checks before it
 * writes.
 */
#include "game/modes/tournaments/TournamentCalendar.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

namespace {
constexpr int kNumbers = Tarn3Define::TournamentNum;

int Modulo(int value, int n) {
    // In C++ -3 % 10 is -3; adding 10 and taking the remainder again gives 7, so the result stays
    // in 0..n-1.
    return ((value % n) + n) % n;
}
}  // namespace

int TournamentCalendar::TournamentDay(int serverDay, int index) {
    return serverDay + (index == 1 ? 1 : 0);
}

int TournamentCalendar::PastTournamentDay(int serverDay, int k) {
    const int t = serverDay - k - 1;
    // On server day 3, k = 5 gives -1 - 2 = -3, which becomes day 7, the same tournament number.
    return t < 0 ? t + kNumbers : t;
}

int TournamentCalendar::Number(int tournamentDay) {
    return Modulo(tournamentDay, kNumbers);
}

int TournamentCalendar::Cycle(int tournamentDay) {
    // A day before the calendar's start belongs to its first cycle.
    return tournamentDay < 0 ? 0 : tournamentDay / kNumbers;
}

bool TournamentCalendar::IsOpen(int tournamentNum, int serverDay) {
    // On server day 19 the numbers 9 and 0 are open.
    return tournamentNum == Number(serverDay) || tournamentNum == Number(serverDay + 1);
}

int TournamentCalendar::ConditionRow(int index, int tournamentDay) {
    // For index 1 on server day 5 the day is 6, so the row is 7 before the wrap.
    return Modulo(index + tournamentDay, TournamentConditionInfoTbl::RowNum);
}

bool TournamentCalendar::TablesReady(const GameManager& gm) {
    // Both tables are checked before returning, so each short one gets its own error line.
    bool ready = true;
    const int tournaments = int(gm.m_TournamentDataTbl.rows.size());
    if (tournaments < TournamentDataTbl::RowNum) {
        eng::Log::Error(
            eng::Format("Tournaments: the tournament table has {0} of its {1} rows; the lobby stays shut",
                        tournaments, TournamentDataTbl::RowNum));
        ready = false;
    }
    const int conditions = int(gm.m_TournamentConditionInfo.rows.size());
    if (conditions < TournamentConditionInfoTbl::RowNum) {
        eng::Log::Error(eng::Format(
            "Tournaments: the tournament-condition table has {0} of its {1} rows; the lobby stays shut",
            conditions, TournamentConditionInfoTbl::RowNum));
        ready = false;
    }
    return ready;
}

bool TournamentCalendar::LoadLobby(GameManager& gm, int serverDay, int index) {
    return LoadLobbyDay(gm, serverDay, index, TournamentDay(serverDay, index));
}

bool TournamentCalendar::LoadLobbyDay(GameManager& gm, int serverDay, int index, int t) {
    if (serverDay < 0) {
        eng::Log::Warning("Tournaments: the server day is not known yet; the lobby waits for it");
        return false;
    }
    if (!TablesReady(gm)) return false;
    gm.GetTournamentNum = Number(t);
    // This keeps the server day, not t; TournamentEndRank::PlayedDay adds the index to it later.
    gm.GetStartTournamentDayNum = serverDay;
    gm.TournamentIndex = index == 1 ? 1 : 0;
    gm.GameStatus(GameManager::GameStatusNum::Tournament);
    gm.SetTournamentInfo(gm.TournamentIndex, t);
    gm.SetTournamentData(gm.TournamentIndex, t);
    return true;
}

}  // namespace tarn
