// The six profile leaderboards, each ordering the "ProfileData" class by one key: a list of the top
// 25 decoded into profile cards, and the player's own place counted from the own value of that key.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/net/Backend.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/online/BackendAnswer.h"
#include "game/online/NCMBEventManager.h"
#include "game/online/ProfileRecord.h"

namespace tarn {

using backend_answer::CountFor;
using backend_answer::FindFor;

namespace {

constexpr int kProfileBoardErrorWindow = 15;  // "connect/ranking_error"
// One unit per week in the weekly key. The list window, the own value and the upper bound of the
// own rank all use it, so they have to change together.
constexpr int64_t kBoardExpWeekUnit = Tarn3Define::offsetWeeklyExp;

struct ProfileBoardKey {
    std::string key;
    // True when the key carries a week number, so the list query must also be limited to the
    // current week.
    bool weekly = false;
};

// The key a board orders by; the weekly board reads today's slot.
ProfileBoardKey KeyOfProfileBoard(int board, int day) {
    // The callers pass int(board), so these numbers have to match the values of ProfileBoard. A
    // board added there without a case here would fall into the weekly branch.
    switch (board) {
        case 0:
            return {"MissionRankingData"};
        case 1:
            return {"FishDataLMB"};
        case 2:
            return {"FishDataSMB"};
        case 3:
            return {"OnlineAchievement"};
        case 4:
            return {"Exp"};
        default:
            return {ProfileRecord::WeeklySortKey(day % ProfileRecord::WeeklyNum), true};
    }
}

}  // namespace

// This and the following short methods only choose a board. The work is done in
// GetProfileBoardList and GetProfileBoardOwnRank.
void NCMBEventManager::GetMissionClearProfileData() {
    GetProfileBoardList(ProfileBoard::Mission);
}
void NCMBEventManager::GetMissionClearOwnRank() {
    GetProfileBoardOwnRank(ProfileBoard::Mission);
}
void NCMBEventManager::GetLMBMonsterData() {
    GetProfileBoardList(ProfileBoard::LMBMonster);
}
void NCMBEventManager::GetLMBMonsterOwnRank() {
    GetProfileBoardOwnRank(ProfileBoard::LMBMonster);
}
void NCMBEventManager::GetSMBMonsterData() {
    GetProfileBoardList(ProfileBoard::SMBMonster);
}
void NCMBEventManager::GetSMBMonsterOwnRank() {
    GetProfileBoardOwnRank(ProfileBoard::SMBMonster);
}
void NCMBEventManager::GetTrophyData() {
    GetProfileBoardList(ProfileBoard::Trophy);
}
void NCMBEventManager::GetTrophyOwnRank() {
    GetProfileBoardOwnRank(ProfileBoard::Trophy);
}
void NCMBEventManager::GetExpRanking() {
    GetProfileBoardList(ProfileBoard::Exp);
}
void NCMBEventManager::GetExpOwnRank() {
    GetProfileBoardOwnRank(ProfileBoard::Exp);
}
void NCMBEventManager::GetExpRankingWeekly() {
    GetProfileBoardList(ProfileBoard::ExpWeekly);
}
void NCMBEventManager::GetExpOwnRankWeekly() {
    GetProfileBoardOwnRank(ProfileBoard::ExpWeekly);
}

// Builds the query for one board and decodes the answer into cards. The weekly board has its own
// rows and count, while the other five share one set, so the last answer to arrive is the one they
// show.
void NCMBEventManager::GetProfileBoardList(ProfileBoard board) {
    if (!Reachable()) return;
    const int day = EventCourseDay();
    const ProfileBoardKey key = KeyOfProfileBoard(int(board), day);
    eng::net::Query query(ProfileRecord::ClassName);
    // Leaves out players whose mission key is 0. The other boards apart from the weekly one have
    // no lower limit.
    if (board == ProfileBoard::Mission) query.WhereGreaterThan(key.key, int64_t(0));
    if (key.weekly) {
        const int64_t week = day / ProfileRecord::WeeklyNum;
        // Slots are reused each week, so older values have to be kept out. In week 3 only keys
        // strictly between 3 and 4 units pass, which also drops a key of exactly 3 units.
        query.WhereGreaterThan(key.key, week * kBoardExpWeekUnit)
            .WhereLessThan(key.key, (week + 1) * kBoardExpWeekUnit);
    }
    query.OrderByDescending(key.key).Limit(GameManager::RankingRowNum);
    AddSyncConnectingCount(1);
    FindFor(this, query, [board](NCMBEventManager* m, const eng::net::Answer& a) {
        GameManager* g = GameManager::Instance();
        const bool weekly = board == ProfileBoard::ExpWeekly;
        // Reset before the error test, so a failed read leaves a count of 0 and the cards of the
        // former board no longer count as rows.
        if (g) (weekly ? g->WeeklyRankingCount : g->RankingCount) = 0;
        if (!a.ok()) {
            eng::Log::Warning("NCMBEventManager: a profile board could not be read: " + a.error->message);
            m->isConnectError = true;
            m->OpenErrorWindow(kProfileBoardErrorWindow);
        } else if (g) {
            m->isConnectError = false;
            auto& rows = weekly ? g->SelectProfileWeekly() : g->SelectProfile();
            int& count = weekly ? g->WeeklyRankingCount : g->RankingCount;
            // The day as it is now: the weekly key read is the one of the day the rows are shown on.
            const std::string weeklyKey =
                ProfileRecord::WeeklySortKey(EventCourseDay() % ProfileRecord::WeeklyNum);
            for (const eng::net::Record& r : a.records) {
                // Stops at the row limit, even if the answer holds more records than were asked
                // for.
                if (count >= GameManager::RankingRowNum) break;
                cTournamentParams& card = *rows[size_t(count)];
                ProfileRecord::Decode(r, ProfileRecord::Defaults::List, card);
                if (board == ProfileBoard::Mission) {
                    const int64_t v = r.GetInteger("MissionRankingData").value_or(0);
                    // The points part is checked against the game's own maximum before the
                    // narrowing casts. If MissionRankingSortNum were 1000, 45012 would split into
                    // 45 points and 12 clears. A negative key, or one with too many points, sets
                    // both numbers to 0.
                    const bool fits =
                        v >= 0 && v / Tarn3Define::MissionRankingSortNum <= Tarn3Define::MaxMissionTotalPoint;
                    card.mMissionTotalPoint = fits ? int32_t(v / Tarn3Define::MissionRankingSortNum) : 0;
                    card.mMissionTotalClearNum = fits ? int32_t(v % Tarn3Define::MissionRankingSortNum) : 0;
                }
                // The total experience board fills this field too, although it is ordered by
                // another key. The slot value is copied as stored, with no week part taken off,
                // and a missing slot reads as 0.
                if (board == ProfileBoard::Exp || weekly)
                    card.mWeeklyExp = r.GetInteger(weeklyKey).value_or(0);
                count += 1;
            }
        }
        m->AddSyncConnectingCount(-1);
    });
}

// Finds the player's place by counting the records with a greater key. The own value has to be
// packed just as the stored key is, or the comparison would mean nothing.
void NCMBEventManager::GetProfileBoardOwnRank(ProfileBoard board) {
    if (!Reachable()) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const int day = EventCourseDay();
    const bool weekly = board == ProfileBoard::ExpWeekly;
    // Used only for the early exit below. The answer fetches the GameManager again and does not
    // hold on to this reference.
    int& place = weekly ? gm->WeeklyPlayerRank : gm->EventPlayerRank;
    if (weekly && day < 0) {
        // Today's slot is unknown before the calendar's first day: no place to count.
        place = -1;
        return;
    }
    const ProfileBoardKey key = KeyOfProfileBoard(int(board), day);
    int64_t own = 0;
    // Each case gives the player's current value for the key chosen above, so the two switches
    // have to stay in step. The two monster boards differ only in the index passed to MonsterKey.
    switch (board) {
        case ProfileBoard::Mission:
            own = ProfileRecord::MissionRankingData(*gm);
            break;
        case ProfileBoard::LMBMonster:
            own = ProfileRecord::MonsterKey(*gm, 0);
            break;
        case ProfileBoard::SMBMonster:
            own = ProfileRecord::MonsterKey(*gm, 1);
            break;
        case ProfileBoard::Trophy:
            own = ProfileRecord::OnlineAchievement(*gm);
            break;
        case ProfileBoard::Exp:
            own = gm->PlayerEXP();
            break;
        case ProfileBoard::ExpWeekly:
            // As the upload writes it: a slot left from an earlier week counts as none this week.
            own = ProfileRecord::OwnWeeklyValue(day, ProfileRecord::StoredWeeklyExp(*gm, day),
                                                kBoardExpWeekUnit);
            break;
    }
    eng::net::Query query(ProfileRecord::ClassName);
    // Strictly greater, so equal players share a place. With 3 records above the own value the
    // place is 4.
    query.WhereGreaterThan(key.key, own);
    // The own value already serves as the lower bound, so only the end of the week is added. If
    // WeeklyNum were 7, day 17 would be in week 2 and the bound would be 3 units.
    if (weekly) query.WhereLessThan(key.key, int64_t(day / ProfileRecord::WeeklyNum + 1) * kBoardExpWeekUnit);
    AddSyncConnectingCount(1);
    // The weekly flag is captured so that the answer goes to the matching rank field. A failed
    // count stores -1 there.
    CountFor(this, query, [weekly](NCMBEventManager* m, const eng::net::Answer& a) {
        if (GameManager* g = GameManager::Instance())
            (weekly ? g->WeeklyPlayerRank : g->EventPlayerRank) = a.ok() ? int(a.count + 1) : -1;
        m->AddSyncConnectingCount(-1);
    });
}

}  // namespace tarn
