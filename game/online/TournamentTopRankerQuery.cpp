/*
 * Asks the backend for the best entries of one tournament day and copies them into the
 * GameManager's top ranker rows. The request is answered through a callback, so the rows are
 * filled later than the call returns. Callers follow its progress through the manager's connecting
 * count and its error flag.
 */
#include "game/online/TournamentTopRankerQuery.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/net/Backend.h"
#include "engine/net/Query.h"
#include "engine/net/Record.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/types/Tarn3Define.h"
#include "game/online/NCMBEventManager.h"
#include "game/online/TournamentReplayRecord.h"

namespace tarn {

void TournamentTopRankerQuery::GetTournamentTopRankerData(NCMBEventManager& backend, int day) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // Clearing comes before the network test, so a failed request leaves no rows of an earlier
    // day.
    for (auto& row : gm->setTournamentTopRankerData()) row->Initialize();
    if (!backend.IsReachableNetwork()) {
        backend.IsConnectError(true);
        return;
    }
    if (day < 0) {
        eng::Log::Error("TournamentTopRankerQuery: a negative tournament day; day 0 is asked");
        day = 0;
    }
    constexpr int64_t kCycleUnit = 1000000000000;
    // The day gives both class and cycle: day 23 asks class 3 for scores from 2 ×
    // 1,000,000,000,000 up. The cycle leads the score, so entries of earlier cycles fall below
    // that bound.
    const eng::net::Query query =
        eng::net::Query("TournamentData" + std::to_string(day % Tarn3Define::TournamentNum))
            .WhereGreaterThanOrEqualTo("sort", int64_t(day / 10) * kCycleUnit)
            .OrderByDescending("sort")
            .Limit(Tarn3Define::TopRankerDataNum);
    // Raised before the request starts and lowered at the end of the callback, after success and
    // failure alike. A return added in between would leave the count too high.
    backend.AddSyncConnectingCount_publicAdd(1);
    eng::Ref<NCMBEventManager> self = &backend;
    eng::net::Net::Current().Find(query, [self](const eng::net::Answer& a) {
        NCMBEventManager* m = self.Get();
        if (!m) return;
        // Fetched again, since the GameManager seen when the request was made may be gone by now.
        GameManager* g = GameManager::Instance();
        if (!a.ok()) {
            m->IsConnectError(true);
        } else if (g) {
            m->IsConnectError(false);
            auto& rows = g->setTournamentTopRankerData();
            int i = 0;
            for (const eng::net::Record& r : a.records) {
                if (i >= int(rows.size())) break;
                TournamentTopRankerData& row = *rows[size_t(i)];
                // Another player's values: the name as plain text, the pictures checked by the lobby.
                row.PlayerName = Utility::PlainText(r.GetString("PlayerName").value_or(""),
                                                    TournamentReplayRecord::NameMaxChars);
                row.AvatarFace = int(r.GetInteger("avatarFace").value_or(0));
                row.AvatarClothes = int(r.GetInteger("avatarBody").value_or(0));
                // A missing score gives -1, which keeps it apart from a real score of 0.
                row.RankingData = r.GetInteger("sort").value_or(-1);
                ++i;
            }
            // Rows from this index on stay as cleared before the request.
            g->TournamentTopRankerDataNum = i;
        }
        m->AddSyncConnectingCount_publicAdd(-1);
    });
}

}  // namespace tarn
