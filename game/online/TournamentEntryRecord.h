// A tournament entry as the game writes it to class "TournamentData" + n: the player's own record
// (found again by profile id) and a computer entrant's record made from its designer row. The
// rules of which tournament numbers are open and which record is the player's sit here too, so
// the upload, the seeding and the debug writers agree on them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/net/Query.h"
#include "engine/net/Record.h"
#include "game/core/tables/TournamentNpcDataTbl.h"
#include "game/core/types/TournamentReplayData.h"

namespace tarn {

class TournamentEntryRecord {
  public:
    static std::string ClassName(int tournamentNum);
    // Tournament n is open on server day d when it is the current one (d mod 10) or the next one.
    static bool IsOpen(int tournamentNum, int day);
    // The day of open tournament n seen from server day d: d, or d + 1 for the next one.
    static int TournamentDay(int tournamentNum, int day);

    // The player's entry of tournament n by its profile id (never empty: computer entrants have one).
    static eng::net::Query ByProfileIdQuery(int tournamentNum, const std::string& profileId);
    // A record is the player's own when it carries the player's (non-empty) profile id and no
    // computer entrant number.
    static bool IsOwnEntry(const eng::net::Record& record, const std::string& profileId);

    struct Entry {
        int tournamentNum = 0;
        std::optional<std::string> objectId;  // set: an update that keeps the keys not written
        std::string playerName;
        int avatarFace = 0, avatarBody = 0, avatarBoat = 0;
        int64_t sort = 0;
        int appVersion = 0;
        std::string profileId;
        std::optional<int64_t> playTournamentNum;        // development builds in debug mode only
        const TournamentReplayData* catchLog = nullptr;  // with "playDataLvID", or no catch keys at all
    };
    static eng::net::Record Build(const Entry& entry);

    // Computer entrant k (0..9) of tournament n from its designer row: name, look, number k + 1, an
    // empty profile id and the row's twenty catches unchanged; `sort` as given.
    static eng::net::Record NpcRecord(int tournamentNum, int k,
                                      const TournamentNpcDataTbl::TournamentNpcData& row, int64_t sort);

    // The debug key and the debug writers need a development build with debug mode on.
    static bool InDevelopmentDebugMode();
};

}  // namespace tarn
