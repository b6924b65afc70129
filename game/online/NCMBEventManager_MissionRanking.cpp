// The mission board's requests (the best profile records by mission points and clears, and the
// player's own place among them) and the fetch of one listed player's profile for the card a board
// opens.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/net/Backend.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/online/NCMBEventManager.h"
#include "game/online/TournamentReplayRecord.h"

namespace tarn {

namespace {
constexpr int kMissionBoardWindow = 15;  // "connect/ranking_error"
constexpr const char* kProfileClass = "ProfileData";
constexpr const char* kMissionKey = "MissionRankingData";

// The fields of a profile record the boards and the card stand-in show. The name comes from
// another player: plain text, cut to the length the boards give names.
void ReadProfileRow(const eng::net::Record& r, cTournamentParams& row) {
    // A record without a name gives an empty one.
    row.name =
        Utility::PlainText(r.GetString("PlayerName").value_or(""), TournamentReplayRecord::NameMaxChars);
    row.face = NCMBEventManager::PictureIdOf(r, "AvatarID", Tarn3Define::FaceTypeNum);
    row.clothes = NCMBEventManager::PictureIdOf(r, "AvatarClothesID", Tarn3Define::ClothesTypeNum);
    row.profileId = r.ObjectId();
    // A missing or negative key becomes 0, so the division and the remainder below cannot go
    // negative.
    const int64_t key = std::max<int64_t>(0, r.GetInteger(kMissionKey).value_or(0));
    // Undoes the packing of MissionRankingKey. If MissionRankingSortNum were 1000, a key of 45012
    // would give 45 points and 12 clears. The quotient is capped while still 64 bits wide, so the
    // narrowing to int cannot wrap.
    row.missionTotalPoint = int(std::min<int64_t>(key / Tarn3Define::MissionRankingSortNum, INT32_MAX));
    row.missionTotalClear = int(key % Tarn3Define::MissionRankingSortNum);
    // A missing level reads as 1, while a stored 0 is kept. Values outside the int range are
    // clamped before the cast.
    row.level = int(std::clamp<int64_t>(r.GetInteger("Lv").value_or(1), 0, INT32_MAX));
}
}  // namespace

// Accepts ids from 0 to count - 1. With a count of 20, 19 passes, while 20 or -1 is logged and
// replaced by 0. A missing field also gives 0, but without a log line.
int NCMBEventManager::PictureIdOf(const eng::net::Record& record, const char* key, int count) {
    const int64_t id = record.GetInteger(key).value_or(0);
    if (id >= 0 && id < count) return int(id);
    eng::Log::Warning(
        eng::Format("NCMBEventManager: {0} = {1} of another installation is no picture; 0 is used", key, id));
    return 0;
}

// Packs both numbers into one sortable key: points decide first, and clears break ties. The cast
// comes before the multiplication so that it runs in 64 bits. Clears must stay below
// MissionRankingSortNum, or they would carry over into the points.
int64_t NCMBEventManager::MissionRankingKey(int points, int clears) {
    return int64_t(std::max(0, points)) * Tarn3Define::MissionRankingSortNum + std::max(0, clears);
}

// Requests the best records by mission key. The filter above 0 leaves out players with neither
// points nor clears.
void NCMBEventManager::GetMissionClearProfileData() {
    GameManager* gm = GameManager::Instance();
    if (!Reachable() || !gm) return;
    const eng::net::Query query = eng::net::Query(kProfileClass)
                                      .WhereGreaterThan(kMissionKey, int64_t(0))
                                      .OrderByDescending(kMissionKey)
                                      .Limit(int(GameManager::RankingRowNum));
    AddSyncConnectingCount(1);
    // The callback runs later and reaches the manager through this handle. If Get() gives null, it
    // returns before it touches a member.
    eng::Ref<NCMBEventManager> self = this;
    eng::net::Net::Current().Find(query, [self](const eng::net::Answer& a) {
        NCMBEventManager* m = self.Get();
        if (!m) return;
        GameManager* g = GameManager::Instance();
        if (g) g->RankingCount = 0;
        if (!a.ok()) {
            m->isConnectError = true;
            // This branch returns early, so it has to lower the count itself. The -1 at the end
            // serves only the success path.
            m->AddSyncConnectingCount(-1);
            m->OpenErrorWindow(kMissionBoardWindow);
            return;
        }
        if (g) {
            auto& rows = g->SelectProfile();
            for (const eng::net::Record& r : a.records) {
                // RankingCount is both the next free index and the number of filled rows, so it
                // rises only after a row is read. Each row is reset first because ReadProfileRow
                // sets only some fields, and the rest would otherwise keep an earlier player's
                // values.
                if (g->RankingCount >= int(rows.size())) break;
                *rows[size_t(g->RankingCount)] = cTournamentParams{};
                ReadProfileRow(r, *rows[size_t(g->RankingCount)]);
                ++g->RankingCount;
            }
        }
        m->AddSyncConnectingCount(-1);
    });
}

// The place is one more than the number of records with a greater key. The own key is packed by
// MissionRankingKey, so it compares directly with the stored ones.
void NCMBEventManager::GetMissionClearOwnRank() {
    GameManager* gm = GameManager::Instance();
    if (!Reachable() || !gm) return;
    const int64_t own = MissionRankingKey(gm->GetMissionTotalPoint(), gm->GetMissionTotalClear());
    AddSyncConnectingCount(1);
    eng::Ref<NCMBEventManager> self = this;
    eng::net::Net::Current().Count(
        eng::net::Query(kProfileClass).WhereGreaterThan(kMissionKey, own), [self](const eng::net::Answer& a) {
            NCMBEventManager* m = self.Get();
            if (!m) return;
            // The count is capped before 1 is added, so the place is at most 99999999. A count of
            // 0 gives place 1, and a failed request gives -1.
            if (GameManager* g = GameManager::Instance())
                g->EventPlayerRank = a.ok() ? int(std::min<int64_t>(a.count, 99999998)) + 1 : -1;
            m->AddSyncConnectingCount(-1);
        });
}

// Fetches one profile by object id into WeeklySelectProfile. If the request fails or finds
// nothing, the card keeps its former contents. A failure sets isConnectError, but a success does
// not clear it.
void NCMBEventManager::GetOwnProfileData(const std::optional<std::string>& profileId) {
    GameManager* gm = GameManager::Instance();
    if (!Reachable() || !gm) return;
    AddSyncConnectingCount(1);
    eng::Ref<NCMBEventManager> self = this;
    eng::net::Net::Current().Find(
        eng::net::Query(kProfileClass).WhereEqualTo("objectId", profileId.value_or("")).Limit(1),
        [self](const eng::net::Answer& a) {
            NCMBEventManager* m = self.Get();
            if (!m) return;
            if (!a.ok())
                m->isConnectError = true;
            else if (GameManager* g = GameManager::Instance(); g && !a.records.empty())
                ReadProfileRow(a.records.front(), g->WeeklySelectProfile);
            m->AddSyncConnectingCount(-1);
        });
}

}  // namespace tarn
