/*
 * Builds the records written for a tournament entry, either the player's or a computer entrant's,
 * and holds the rules that tie a tournament number to a server day. Both builders name their class
 * through ClassName, as the profile id query does, so writing and looking up meet in the same
 * class. IsOwnEntry tells the two kinds of record apart by the keys the builders set.
 */
#include "game/online/TournamentEntryRecord.h"

#include <vector>

#include "engine/core/Format.h"
#include "game/core/types/Tarn3Define.h"
#include "game/debug/DebugManager.h"
#include "game/debug/DebugParams.h"
#include "game/online/ProfileRecord.h"

namespace tarn {

namespace {
constexpr int kTournaments = Tarn3Define::TournamentNum;

std::vector<int32_t> Catches(const std::array<int, TournamentReplayData::ReplayDataNum>& values) {
    return std::vector<int32_t>(values.begin(), values.end());
}

// Takes one field of every catch in the row as a column of exactly FishDataNum values. A row of
// three catches gives three values and then `pad` to the end.
template <class Field>
std::vector<int32_t> RowColumn(const TournamentNpcDataTbl::TournamentNpcData& row, Field field, int32_t pad) {
    std::vector<int32_t> out;
    for (const auto& fish : row.mTournamentNpcFishData) out.push_back(field(fish));
    out.resize(TournamentNpcDataTbl::FishDataNum, pad);
    return out;
}
}  // namespace

// The double remainder brings negative numbers into range too: with ten tournaments, 13 gives 3,
// and -1 gives -1 + 10 = 9.
std::string TournamentEntryRecord::ClassName(int tournamentNum) {
    return eng::Format("TournamentData{0}", ((tournamentNum % kTournaments) + kTournaments) % kTournaments);
}

// The next tournament wraps round: on day 9 both 9 and 0 are open. The number itself is not
// wrapped, so 10 is not open on any day. A negative day counts as day 0.
bool TournamentEntryRecord::IsOpen(int tournamentNum, int day) {
    if (day < 0) day = 0;
    return tournamentNum == day % kTournaments || tournamentNum == (day + 1) % kTournaments;
}

// On day 9, tournament 9 gives day 9 and tournament 0 gives day 10. A tournament that is not open
// also gives `day`, so the answer alone does not tell whether it is open; IsOpen does.
int TournamentEntryRecord::TournamentDay(int tournamentNum, int day) {
    if (day < 0) day = 0;
    return tournamentNum != day % kTournaments && tournamentNum == (day + 1) % kTournaments ? day + 1 : day;
}

eng::net::Query TournamentEntryRecord::ByProfileIdQuery(int tournamentNum, const std::string& profileId) {
    return eng::net::Query(ClassName(tournamentNum)).WhereEqualTo("ProfileId", profileId).Limit(1);
}

// The test for an empty profile id matters because computer entrants are written with an empty one
// and would otherwise match a player who has none yet. A record without an object id is refused as
// well, since an update needs that id.
bool TournamentEntryRecord::IsOwnEntry(const eng::net::Record& record, const std::string& profileId) {
    const std::optional<std::string> id = record.GetString("ProfileId");
    return !profileId.empty() && id && *id == profileId && !record.Has("NPCNum") &&
           !record.ObjectId().empty();
}

eng::net::Record TournamentEntryRecord::Build(const Entry& e) {
    eng::net::Record r(ClassName(e.tournamentNum));
    if (e.objectId) r.SetObjectId(*e.objectId);
    r.Set("PlayerName", e.playerName);
    r.Set("avatarFace", int32_t(e.avatarFace));
    r.Set("avatarBody", int32_t(e.avatarBody));
    r.Set("avatarBoat", int32_t(e.avatarBoat));
    r.Set("sort", e.sort);
    r.Set("Device", std::string(ProfileRecord::DeviceName()));
    r.Set("appVersion", int32_t(e.appVersion));
    r.Set("ProfileId", e.profileId);
    if (e.playTournamentNum) r.Set("PlayTournamentNum", *e.playTournamentNum);
    // Without a log none of the playData keys is set, so an update leaves the stored log as it
    // was. The log is only borrowed for the call: its arrays are copied into the record.
    if (const TournamentReplayData* log = e.catchLog) {
        // The four arrays go together with the level id; the size classes stay on this machine.
        r.Set("playDataLvID", int32_t(log->playDataLvID));
        r.Set("playDataTime", Catches(log->playDataTime));
        r.Set("playDataFishKind", Catches(log->playDataFishKind));
        r.Set("playDataWeight", Catches(log->playDataWeight));
        r.Set("playDataLength", Catches(log->playDataLength));
    }
    return r;
}

// Sets no object id, so the result is a new record unless the caller adds one. The -1 pad in the
// time column also marks the end of the log, because the reader in TournamentReplayRecord stops at
// the first time below 1.
eng::net::Record TournamentEntryRecord::NpcRecord(int tournamentNum, int k,
                                                  const TournamentNpcDataTbl::TournamentNpcData& row,
                                                  int64_t sort) {
    using Fish = TournamentNpcDataTbl::TournamentNpcFishData;
    eng::net::Record r(ClassName(tournamentNum));
    r.Set("PlayerName", row.mPlayerName);
    r.Set("avatarFace", int32_t(row.mAvatarFace));
    r.Set("avatarBody", int32_t(row.mAvatarBody));
    r.Set("avatarBoat", int32_t(row.mAvatarBoat));
    // IsOwnEntry looks only for the presence of this key, not at its value.
    r.Set("NPCNum", int32_t(k + 1));
    r.Set("ProfileId", std::string());
    r.Set("playDataTime", RowColumn(
                              row, [](const Fish& f) { return int32_t(f.playDataTime); }, -1));
    r.Set("playDataFishKind", RowColumn(
                                  row, [](const Fish& f) { return int32_t(f.playDataFishKind); }, 0));
    r.Set("playDataWeight", RowColumn(
                                row, [](const Fish& f) { return int32_t(f.playDataWeight); }, -1));
    r.Set("playDataLength", RowColumn(
                                row, [](const Fish& f) { return int32_t(f.playDataLength); }, -1));
    r.Set("sort", sort);
    return r;
}

// The manager is asked for only once it is known to be alive, and missing parameters count as
// debug mode off.
bool TournamentEntryRecord::InDevelopmentDebugMode() {
    if constexpr (!DebugParams::DevelopmentBuild) return false;
    if (!DebugManager::IsCreateAlive()) return false;
    const DebugParams* params = DebugManager::Instance()->DebugParams();
    return params && params->IsDebugMode();
}

}  // namespace tarn
