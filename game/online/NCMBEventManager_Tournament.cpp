// The tournament boards the main menu reads before it opens a lobby, and the computer entrants it
// keeps current for each new occurrence of a tournament.
#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/net/Backend.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/types/Tarn3Define.h"
#include "game/online/BackendAnswer.h"
#include "game/online/NCMBEventManager.h"
#include "game/online/ProfileRecord.h"
#include "game/online/TournamentEntryLink.h"
#include "game/online/TournamentEntryRecord.h"
#include "game/online/TournamentReplayRecord.h"

namespace tarn {

using backend_answer::FindFor;

namespace {
constexpr int64_t kCycleUnit = 1000000000000;
constexpr int kBoardWindow = 15;  // "connect/ranking_error"
constexpr int kBoatNum = 6;       // the boats an entry may name

// A negative day cannot be right: tournament 0 of cycle 0 stands in.
int NonNegativeDay(int day) {
    if (day >= 0) return day;
    eng::Log::Error(eng::Format("NCMBEventManager: tournament day {0} is negative; day 0 is used", day));
    return 0;
}
// Another entrant's profile id, which the boards use to fetch a card: empty for a computer
// entrant; unset, so that no card opens, when missing or no id a store gives (with a log line).
std::optional<std::string> EntrantProfileId(const eng::net::Record& r) {
    const std::optional<std::string> id = r.GetString("ProfileId");
    if (!id || id->empty()) return id;
    return ProfileRecord::CheckedProfileId(*id, "tournament board");
}
// The query of the best entrants of tournament day `day`: its cycle only, best first.
eng::net::Query BestOfDay(int day, int limit) {
    return eng::net::Query(TournamentEntryRecord::ClassName(day % Tarn3Define::TournamentNum))
        .WhereGreaterThanOrEqualTo("sort", int64_t(day / 10) * kCycleUnit)
        .OrderByDescending("sort")
        .Limit(limit);
}
// One entrant of a board as the store gave it. Names and ids come from other players: names are
// drawn as plain text, cut to the rivals' length, and ids outside their pictures become 0.
void ReadBoardEntry(const eng::net::Record& r, TournamentRankingData& row) {
    row.mPlayerName =
        Utility::PlainText(r.GetString("PlayerName").value_or(""), TournamentReplayRecord::NameMaxChars);
    row.mAvatarFace = NCMBEventManager::PictureIdOf(r, "avatarFace", Tarn3Define::FaceTypeNum);
    row.mAvatarBody = NCMBEventManager::PictureIdOf(r, "avatarBody", Tarn3Define::ClothesTypeNum);
    row.mAvatarBoat = NCMBEventManager::PictureIdOf(r, "avatarBoat", kBoatNum);
    row.mProfileId = EntrantProfileId(r);
    row.mRankingData = r.GetInteger("sort").value_or(-1);
}
}  // namespace

int NCMBEventManager::PictureIdOf(const eng::net::Record& record, const char* key, int count) {
    const int64_t id = record.GetInteger(key).value_or(0);
    if (id >= 0 && id < count) return int(id);
    eng::Log::Warning(
        eng::Format("NCMBEventManager: {0} = {1} of another installation is no picture; 0 is used", key, id));
    return 0;
}

void NCMBEventManager::GetTournamentRankingDataOwnRank(int day, int place) {
    GameManager* gm = GameManager::Instance();
    if (!Reachable() || !gm) return;
    day = NonNegativeDay(day);
    const int64_t own = gm->getTournamentRankingScore(day);
    const eng::net::Query query =
        eng::net::Query(TournamentEntryRecord::ClassName(day % Tarn3Define::TournamentNum))
            .WhereGreaterThan("sort", own)
            .WhereGreaterThanOrEqualTo("sort", int64_t(day / 10) * kCycleUnit)
            .OrderByDescending("sort")
            .Limit(1);
    AddSyncConnectingCount(1);
    eng::Ref<NCMBEventManager> self = this;
    eng::net::Net::Current().Count(query, [self, place](const eng::net::Answer& a) {
        NCMBEventManager* m = self.Get();
        if (!m) return;
        GameManager* g = GameManager::Instance();
        if (g) g->TournamentPlayerRank = a.ok() ? int(std::min<int64_t>(a.count, 99999998)) + 1 : -1;
        m->AddSyncConnectingCount(-1);
        // Only the lobby asks again; the end window and the boards show no place.
        if (!a.ok() && place == 0) m->OpenErrorWindow(RECEIVE_ERROR_TOURNAMENT);
    });
}

void NCMBEventManager::GetTournamentRankingData(int day) {
    GameManager* gm = GameManager::Instance();
    if (!Reachable() || !gm) return;
    day = NonNegativeDay(day);
    for (auto& row : gm->TournamentRanking) row.Initialize();
    gm->TournamentRank = 0;
    const eng::net::Query query = BestOfDay(day, int(GameManager::RankingRowNum));
    AddSyncConnectingCount(1);
    eng::Ref<NCMBEventManager> self = this;
    eng::net::Net::Current().Find(query, [self](const eng::net::Answer& a) {
        NCMBEventManager* m = self.Get();
        if (!m) return;
        GameManager* g = GameManager::Instance();
        if (!m->BoardAnswered(a)) return;
        for (const eng::net::Record& r : a.records) {
            if (!g || g->TournamentRank >= int(g->TournamentRanking.size())) break;
            ReadBoardEntry(r, g->TournamentRanking[size_t(g->TournamentRank)]);
            ++g->TournamentRank;
        }
        m->AddSyncConnectingCount(-1);
    });
}

void NCMBEventManager::GetTournamentTopRankerData(int index) {
    GameManager* gm = GameManager::Instance();
    if (!Reachable() || !gm) return;
    const int day = NonNegativeDay(index);
    for (auto& ranker : gm->setTournamentTopRankerData()) ranker->Initialize();
    AddSyncConnectingCount(1);
    FindFor(
        this, BestOfDay(day, GameManager::TopRankerDataNum),
        [](NCMBEventManager* m, const eng::net::Answer& a) {
            GameManager* g = GameManager::Instance();
            if (!a.ok()) {
                eng::Log::Warning("NCMBEventManager: the top rankers could not be read: " + a.error->message);
                m->isConnectError = true;
            } else if (g) {
                m->isConnectError = false;
                auto& rankers = g->setTournamentTopRankerData();
                // An empty board has no rankers: the count of an earlier answer must not stay.
                g->TournamentTopRankerDataNum = 0;
                int i = 0;
                for (const eng::net::Record& r : a.records) {
                    if (i >= int(rankers.size())) break;
                    TournamentTopRankerData& top = *rankers[size_t(i)];
                    top.PlayerName = Utility::PlainText(r.GetString("PlayerName").value_or(""),
                                                        TournamentReplayRecord::NameMaxChars);
                    top.AvatarFace = PictureIdOf(r, "avatarFace", Tarn3Define::FaceTypeNum);
                    top.AvatarClothes = PictureIdOf(r, "avatarBody", Tarn3Define::ClothesTypeNum);
                    top.RankingData = r.GetInteger("sort").value_or(-1);
                    g->TournamentTopRankerDataNum = ++i;
                }
            }
            m->AddSyncConnectingCount(-1);
        });
}

bool NCMBEventManager::BoardAnswered(const eng::net::Answer& answer) {
    if (answer.ok()) {
        isConnectError = false;
        return true;
    }
    isConnectError = true;
    AddSyncConnectingCount(-1);
    OpenErrorWindow(kBoardWindow);
    return false;
}

void NCMBEventManager::UpdateNPCEventData(int index) {
    GameManager* gm = GameManager::Instance();
    if (!Reachable() || !gm) return;
    const int t = NonNegativeDay(EventCourseDay() + index);
    const int n = t % Tarn3Define::TournamentNum;
    const std::string className = TournamentEntryRecord::ClassName(n);
    eng::Ref<NCMBEventManager> self = this;
    for (int npc = 1; npc <= 10; ++npc) {
        AddSyncConnectingCount(1);
        eng::net::Net::Current().Find(
            eng::net::Query(className).WhereEqualTo("NPCNum", int32_t(npc)),
            [self, n](const eng::net::Answer& a) {
                NCMBEventManager* m = self.Get();
                if (!m) return;
                if (!a.ok()) {
                    m->isConnectError = true;
                    m->AddSyncConnectingCount(-1);
                    return;
                }
                GameManager* g = GameManager::Instance();
                // The cycle of the tournament as the caller set it when the answer comes.
                const int cycle = (EventCourseDay() + (g ? g->TournamentIndex : 0)) / 10;
                for (const eng::net::Record& found : a.records) {
                    // Only computer entrants: a player's record with the same number is never touched.
                    if (!found.GetString("ProfileId").value_or("x").empty()) continue;
                    eng::net::Record r = found;
                    const int64_t sort = r.GetInteger("sort").value_or(0);
                    if (sort / kCycleUnit != cycle) TournamentEntryLink::RegenerateNpc(r, n, cycle);
                    m->AddSyncConnectingCount(1);
                    eng::net::Net::Current().Save(r, [self](const eng::net::Answer& saved) {
                        NCMBEventManager* w = self.Get();
                        if (!w) return;
                        if (!saved.ok()) w->isConnectError = true;
                        w->AddSyncConnectingCount(-1);
                    });
                }
                m->AddSyncConnectingCount(-1);
            });
    }
}

}  // namespace tarn
