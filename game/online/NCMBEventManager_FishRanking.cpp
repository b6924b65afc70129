// The player's big-fish records, one per fish kind: the upload at the end of an outing (single-flight
// per kind), the re-find by profile id after a failed upload, and the weekly and all-time boards.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/net/Backend.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/types/FishTypes.h"
#include "game/online/BackendAnswer.h"
#include "game/online/FishRankingRecord.h"
#include "game/online/NCMBEventManager.h"
#include "game/online/ProfileRecord.h"

namespace tarn {

using backend_answer::ById;
using backend_answer::CountFor;
using backend_answer::FindFor;
using backend_answer::SaveFor;

namespace {
constexpr int kFishBoardErrorWindow = 15;  // "connect/ranking_error"
using FishRec = FishRankingRecord;
}  // namespace

// Small fish are refused silently, and other kinds without a board are refused with an error line.
// The callers run this check before they use the kind as an array index, so it must stay their
// first test.
bool NCMBEventManager::IsFishBoardKind(int kind) {
    if (FishRec::HasBoard(kind)) return true;
    if (kind != int(FishType::SmallFish))
        eng::Log::Error(eng::Format("NCMBEventManager: fish kind {0} has no big-fish board", kind));
    return false;
}

// Starts the upload for one kind. With no kept record id it goes straight to SendFishDataSub as a
// new record. With one, it first looks the record up, because the store may no longer hold it.
void NCMBEventManager::SendFishData(int kind) {
    if (!IsFishBoardKind(kind) || mIsSendFishDataFlag[size_t(kind)]) return;
    // The request is noted before the reachability test, so mRequests also lists uploads that were
    // asked for while offline.
    mRequests.push_back(eng::Format("SendFishData {0}", kind));
    if (!Reachable()) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // Raised only after the early returns above, so a call made while offline does not block the
    // next one. From here the flag is released by a failed find or by the answer to the save.
    mIsSendFishDataFlag[size_t(kind)] = true;
    const std::optional<std::string> id = gm->NiftyCloudData().WeeklyFishDataId()[size_t(kind)];
    if (IsMissingId(id)) {
        SendFishDataSub(kind, true);
        return;
    }
    // Paired with the -1 at the end of the answer. SendFishDataSub adds its own count before that
    // -1 runs, so the count does not fall to zero between the find and the save.
    AddAsyncConnectingCount(1);
    FindFor(this, ById(FishRec::ClassName(kind), *id),
            [kind](NCMBEventManager* m, const eng::net::Answer& a) {
                if (!a.ok()) {
                    // The weekly-update flag stays: the next outing's end tries again.
                    eng::Log::Warning(
                        eng::Format("NCMBEventManager: the fish record of kind {0} could not be found: {1}",
                                    kind, a.error->message));
                    m->mIsSendFishDataFlag[size_t(kind)] = false;
                } else {
                    // A find that succeeds with no records means the kept id points at nothing, so
                    // the record is created again instead of updated.
                    m->SendFishDataSub(kind, a.records.empty());
                }
                m->AddAsyncConnectingCount(-1);
            });
}

// Second half of the upload, entered with the kind's in-flight flag already set by SendFishData.
// It builds the record from the current game state and sends it.
void NCMBEventManager::SendFishDataSub(int kind, bool isNew) {
    GameManager* gm = GameManager::Instance();
    if (!FishRec::HasBoard(kind) || !gm) return;
    // A new record goes out without an id, and the one the store assigns is taken from the answer
    // below. An update carries the kept id, so it reaches the same record.
    const std::optional<std::string> id =
        isNew ? std::nullopt
              : std::optional<std::string>(gm->NiftyCloudData().WeeklyFishDataId()[size_t(kind)]);
    const eng::net::Record record = FishRec::Build(*gm, kind, id, isGetTime, EventCourseDay(), saveVersion);
    AddAsyncConnectingCount(1);
    SaveFor(this, record, [kind, isNew](NCMBEventManager* m, const eng::net::Answer& a) {
        // Released before the outcome is looked at, so a failed save does not lock this kind out
        // of later uploads.
        m->mIsSendFishDataFlag[size_t(kind)] = false;
        GameManager* g = GameManager::Instance();
        // An answer without error but also without a record counts as a failure, since the success
        // branch reads records[0].
        if (!a.ok() || a.records.empty()) {
            eng::Log::Warning(
                eng::Format("NCMBEventManager: the fish record of kind {0} was not saved", kind));
            m->isConnectError = true;
            // Marks the kind as still waiting to be sent. The success branch clears the same mark,
            // so it follows the outcome of the latest save.
            if (g) g->SetWeeklyFishDataUpdateFlag(kind, true);
            m->SetSendCheck(SEND_CHECK_NUM::FISH_DATA, false);
        } else {
            m->isConnectError = false;
            m->SetSendCheck(SEND_CHECK_NUM::FISH_DATA, true);
            if (g) {
                g->SetWeeklyFishDataUpdateFlag(kind, false);
                // Only a created record brings a new id. After an update the kept id is already
                // right, and nothing needs saving.
                if (isNew) {
                    g->NiftyCloudData().WeeklyFishDataId()[size_t(kind)] = a.records[0].ObjectId();
                    g->SaveNifty();
                }
            }
        }
        m->AddAsyncConnectingCount(-1);
    });
}

// Looks the record up by the player's profile id, takes over its object id, then uploads. If a
// save reached the store but its answer was lost, no id was kept here, and a plain SendFishData
// would create a second record for the same player.
void NCMBEventManager::CheckFishDataProfileIdSame(int kind) {
    if (!IsFishBoardKind(kind)) return;
    mRequests.push_back(eng::Format("CheckFishDataProfileIdSame {0}", kind));
    if (!Reachable()) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const std::optional<std::string> profileId = gm->NiftyCloudData().ProfileId();
    if (IsMissingId(profileId)) {
        eng::Log::Warning("NCMBEventManager: no profile id to find the fish record by");
        return;
    }
    AddSyncConnectingCount(1);
    FindFor(this, eng::net::Query(FishRec::ClassName(kind)).WhereEqualTo("ProfileId", *profileId).Limit(1),
            [kind](NCMBEventManager* m, const eng::net::Answer& a) {
                if (a.ok()) {
                    GameManager* g = GameManager::Instance();
                    // With no matching record the kept id stays as it is, and SendFishData decides
                    // by that id whether to update or create.
                    if (g && !a.records.empty() && a.records[0].Has("ProfileId")) {
                        g->NiftyCloudData().WeeklyFishDataId()[size_t(kind)] = a.records[0].ObjectId();
                        g->SaveNifty();
                    }
                    // Runs only after a find that succeeded, and after the id is stored, because
                    // SendFishData reads that id again. If an upload of this kind is already under
                    // way, the call returns at once.
                    m->SendFishData(kind);
                }
                m->AddSyncConnectingCount(-1);
            });
}

void NCMBEventManager::GetWeeklyFishData(int kind) {
    GetFishBoardList(kind, true);
}

void NCMBEventManager::GetAllFishData(int kind) {
    GetFishBoardList(kind, false);
}

// Shared by both boards. The rows are emptied when the request starts, while the count is reset
// only when the answer arrives. If the backend is not reachable, the earlier rows and count stay
// untouched.
void NCMBEventManager::GetFishBoardList(int kind, bool weekly) {
    if (!IsFishBoardKind(kind) || !Reachable()) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    auto& rows = weekly ? gm->WeeklyRanking : gm->AllRanking;
    for (RankingParams& row : rows) row.Initialize();
    const int day = EventCourseDay();
    // The day splits into a week number and a slot within the week. If WeeklyNum were 7, day 17
    // would be week 2, slot 3.
    const int64_t week = day / ProfileRecord::WeeklyNum;
    eng::net::Query query(FishRec::ClassName(kind));
    if (weekly) {
        const std::string key = ProfileRecord::WeeklySortKey(day % ProfileRecord::WeeklyNum);
        // A slot is reused week after week, so the window keeps out values from other weeks. In
        // week 2 only keys strictly between 2 * WEEKLYSORT and 3 * WEEKLYSORT pass, and a key
        // exactly on the lower bound is left out.
        query.OrderByDescending(key)
            .WhereGreaterThan(key, week * FishRec::WEEKLYSORT)
            .WhereLessThan(key, (week + 1) * FishRec::WEEKLYSORT);
    } else {
        query.OrderByDescending("AllSort");
    }
    query.Limit(GameManager::RankingRowNum);
    AddSyncConnectingCount(1);
    // The week is captured at request time, so the answer can be compared with the week current
    // when it arrives.
    FindFor(this, query, [weekly, week](NCMBEventManager* m, const eng::net::Answer& a) {
        m->isConnectError = false;
        GameManager* g = GameManager::Instance();
        // Zeroed before the error test, so a failed read leaves an empty board and not the count
        // of an earlier one.
        if (g) (weekly ? g->WeeklyRankingCount : g->AllRankingCount) = 0;
        if (!a.ok()) {
            eng::Log::Warning("NCMBEventManager: a big-fish board could not be read: " + a.error->message);
            m->isConnectError = true;
            m->OpenErrorWindow(kFishBoardErrorWindow);
        } else if (g) {
            const int now = EventCourseDay();
            // Rows of a week that ended while the answer was on its way would carry a stale tag.
            if (!weekly || now / ProfileRecord::WeeklyNum == week) {
                auto& rows = weekly ? g->WeeklyRanking : g->AllRanking;
                int& count = weekly ? g->WeeklyRankingCount : g->AllRankingCount;
                for (const eng::net::Record& r : a.records) {
                    // Keeps the writes inside the row array, however many records the answer
                    // holds.
                    if (count >= GameManager::RankingRowNum) break;
                    FishRec::Decode(r, now, rows[size_t(count)]);
                    count += 1;
                }
            }
        }
        m->AddSyncConnectingCount(-1);
    });
}

// The place is one more than the number of records with a greater key this week. With 4 greater
// records the player is 5th, and players with equal keys share a place.
void NCMBEventManager::GetWeeklyFishDataOwnRank(int kind) {
    if (!IsFishBoardKind(kind) || !Reachable()) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const int day = EventCourseDay();
    // Before the first day there is no week or slot to count in, so the rank is set to -1 and no
    // request is sent.
    if (day < 0) {
        gm->WeeklyPlayerRank = -1;
        return;
    }
    const int64_t week = day / ProfileRecord::WeeklyNum;
    const std::string key = ProfileRecord::WeeklySortKey(day % ProfileRecord::WeeklyNum);
    // As the upload writes today's slot: last week's catch is no catch this week.
    const int64_t own =
        ProfileRecord::OwnWeeklyValue(day, FishRec::StoredWeekly(*gm, kind, day), FishRec::WEEKLYSORT);
    AddSyncConnectingCount(1);
    CountFor(this,
             eng::net::Query(FishRec::ClassName(kind))
                 .WhereGreaterThan(key, own)
                 .WhereLessThan(key, (week + 1) * FishRec::WEEKLYSORT),
             [](NCMBEventManager* m, const eng::net::Answer& a) {
                 // A failed count gives -1, the same value as a day before the calendar starts, so
                 // an earlier rank does not remain on show.
                 if (GameManager* g = GameManager::Instance())
                     g->WeeklyPlayerRank = a.ok() ? int(a.count + 1) : -1;
                 m->AddSyncConnectingCount(-1);
             });
}

// Counts as the weekly version does, but over AllSort, which needs neither a week window nor a
// test of the day.
void NCMBEventManager::GetAllFishDataOwnRank(int kind) {
    if (!IsFishBoardKind(kind) || !Reachable()) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    AddSyncConnectingCount(1);
    CountFor(
        this,
        eng::net::Query(FishRec::ClassName(kind)).WhereGreaterThan("AllSort", FishRec::AllSort(*gm, kind)),
        [](NCMBEventManager* m, const eng::net::Answer& a) {
            if (GameManager* g = GameManager::Instance()) g->AllPlayerRank = a.ok() ? int(a.count + 1) : -1;
            m->AddSyncConnectingCount(-1);
        });
}

}  // namespace tarn
