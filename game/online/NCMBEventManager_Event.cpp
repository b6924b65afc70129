// The weekly online event's exchange with the store: the player's own record of the running event
// (looked up by its kept id, then written), its re-finding by profile id, the own ranks in the
// running and in last week's event, and the best 25 of an event's board.
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/net/Backend.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_EventData.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/online/EventRules.h"
#include "game/online/NCMBEventManager.h"

namespace tarn {

namespace {
// Number of the event run that a course day falls in. Uploads, reward flags and the rank and board
// queries all take their cycle from here, so that a record written in a run is found by the
// queries for that run.
int CycleOfDay(int day) {
    return SaveData::EventData::EventRun(day);
}
}  // namespace

bool NCMBEventManager::CheckEventReward(GameManager& gm) {
    return EventRules::CheckEventReward(gm, EventCourseDay());
}

// Uploads the player's counters for the running event. A kept record id is looked up first, to
// learn whether to overwrite that record or make a new one; without an id a new record is made at
// once.
void NCMBEventManager::SendEventData() {
    if (!Reachable()) return;
    if (mIsSendEventDataFlag) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    mIsSendEventDataFlag = true;
    // Set before the outcome is known and cleared when the write succeeds or the upload is skipped
    // below. After a failed lookup or write it stays true, while mIsSendEventDataFlag is cleared
    // so that another upload can start.
    mIsSendErrorEventDataFlag = true;
    // Read first, so the guard holds on the first upload of a run too: counters of another week
    // are never sent (the main menu's roll-over brings the record's kind up to date).
    const int current = gm->CurrentEvent();
    if (gm->CheckEventNow != -1 && current != gm->getEventType()) {
        mIsSendEventDataFlag = false;
        mIsSendErrorEventDataFlag = false;
        gm->CheckEventNow = current;
        eng::Log::Info(
            eng::Format("NCMBEventManager: the event counters belong to kind {0}, not to the "
                        "running kind {1}; nothing is sent",
                        gm->getEventType(), current));
        return;
    }
    // Kept for SendEventDataSub, which may run only after the lookup's answer; by then
    // CurrentEvent could name another kind, and the record would go to the wrong class.
    mSendEventKind = current;
    const SaveData::NiftyCloudData::Id& id = gm->NiftyCloudData().EventDataId()[size_t(current)];
    if (IsMissingId(id)) {
        SendEventDataSub(true);
        return;
    }
    AddAsyncConnectingCount(1);
    eng::Ref<NCMBEventManager> self = this;
    eng::net::Net::Current().Find(
        eng::net::Query(EventRules::ClassName(current)).WhereEqualTo("objectId", *id).Limit(1),
        [self](const eng::net::Answer& a) {
            NCMBEventManager* m = self.Get();
            if (!m) return;
            if (!a.ok()) {
                eng::Log::Warning("NCMBEventManager: the event record could not be looked up: " +
                                  a.error->message);
                m->isConnectError = true;
                m->SetSendCheck(SEND_CHECK_NUM::EVENT, false);
                m->mIsSendEventDataFlag = false;
            } else {
                // Gone from the store: a new record is made and its id kept instead.
                m->SendEventDataSub(a.records.empty());
            }
            m->AddAsyncConnectingCount(-1);
        });
}

// Builds the record, keeps the sent value locally, then writes. It expects mSendEventKind to be
// set by SendEventData.
void NCMBEventManager::SendEventDataSub(bool isNew) {
    GameManager* gm = GameManager::Instance();
    if (!gm) {
        mIsSendEventDataFlag = false;
        return;
    }
    const int kind = mSendEventKind;
    eng::net::Record record(EventRules::ClassName(kind));
    const SaveData::NiftyCloudData::Id& id = gm->NiftyCloudData().EventDataId()[size_t(kind)];
    // Only a record with an object id overwrites an existing one. When isNew is true a kept id is
    // ignored, since the lookup has shown that its record no longer exists.
    if (!isNew && !IsMissingId(id)) record.SetObjectId(*id);
    const int cycle = CycleOfDay(EventCourseDay());
    const double packed =
        EventRules::PackRankingData(kind, cycle, gm->getEventData00(), gm->getEventData01());
    const SaveData::PlayerData& player = gm->PlayerData();
    record.Set("PlayerName", gm->PlayerName());
    record.Set("RankingData", packed);
    record.Set("avatarFace", int32_t(player.getEquipFace()));
    record.Set("avatarBody", int32_t(player.getEquipClothes()));
    record.Set("ProfileId", gm->NiftyCloudData().ProfileId().value_or(std::string()));

    // Kept before the answer, whatever it is: the own rank counts from it and the reward rules
    // read the joined digit.
    gm->setEventIndexData(kind, packed);
    // The last digit marks that the player has joined and the digits before it hold the cycle: in
    // cycle 12 the flag becomes 121. Later uploads find the 1 and leave the flag alone, so the
    // first cycle written stays until the last digit is 0 again.
    if (gm->getEventRewardFlag(kind) % 10 == 0) gm->setEventRewardFlag(kind, cycle * 10 + 1);
    gm->setTempIsBingoHole();
    gm->Save();

    AddAsyncConnectingCount(1);
    eng::Ref<NCMBEventManager> self = this;
    // The kind is captured by value because mSendEventKind may have changed by the time the answer
    // comes.
    eng::net::Net::Current().Save(record, [self, isNew, kind](const eng::net::Answer& a) {
        NCMBEventManager* m = self.Get();
        if (!m) return;
        if (!a.ok()) {
            eng::Log::Warning("NCMBEventManager: the event record could not be written: " + a.error->message);
            m->isConnectError = true;
            m->SetSendCheck(SEND_CHECK_NUM::EVENT, false);
            m->mIsSendEventDataFlag = false;
        } else {
            m->isConnectError = false;
            m->SetSendCheck(SEND_CHECK_NUM::EVENT, true);
            m->mIsSendEventDataFlag = false;
            GameManager* g = GameManager::Instance();
            // The id goes with the class it was made in, even if the week turned meanwhile.
            if (isNew && g && !a.records.empty() && !a.records[0].ObjectId().empty()) {
                g->NiftyCloudData().EventDataId()[size_t(kind)] = a.records[0].ObjectId();
                g->SaveNifty();
            }
            m->mIsSendErrorEventDataFlag = false;
        }
        m->AddAsyncConnectingCount(-1);
    });
}

// Finds the running event's record by the player's profile id and keeps its id, so that later
// uploads overwrite that record instead of making a second one. A failed or empty answer leaves
// the kept id alone.
void NCMBEventManager::CheckEventProfileIdSame() {
    static const std::string kRequest = "CheckEventProfileIdSame";
    mRequests.push_back(kRequest);
    if (!Reachable()) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const int current = gm->CurrentEvent();
    // The same guard as in SendEventData: when the counters belong to another kind, only
    // CheckEventNow is brought up to date and no request is made. A value of -1 turns the guard
    // off.
    if (gm->CheckEventNow != -1 && current != gm->getEventType()) {
        gm->CheckEventNow = current;
        return;
    }
    const SaveData::NiftyCloudData::Id profile = gm->NiftyCloudData().ProfileId();
    // Without a profile the lookup would match every record made without one.
    if (IsMissingId(profile)) {
        eng::Log::Info("NCMBEventManager: no profile yet; the event record is not looked up by it");
        return;
    }
    AddSyncConnectingCount(1);
    eng::Ref<NCMBEventManager> self = this;
    eng::net::Net::Current().Find(
        eng::net::Query(EventRules::ClassName(current)).WhereEqualTo("ProfileId", *profile).Limit(1),
        [self, current](const eng::net::Answer& a) {
            NCMBEventManager* m = self.Get();
            if (!m) return;
            GameManager* g = GameManager::Instance();
            if (a.ok() && g) {
                for (const eng::net::Record& r : a.records) {
                    // A record without an object id is passed over, so that a good kept id is not
                    // replaced by an empty one.
                    if (!r.Has("ProfileId") || r.ObjectId().empty()) continue;
                    g->NiftyCloudData().EventDataId()[size_t(current)] = r.ObjectId();
                    g->SaveNifty();
                }
            }
            m->AddSyncConnectingCount(-1);
        });
}

// The rank is one more than the number of records of the same cycle with a greater value: four
// above give rank 5. The comparison is strict, so players with equal values share a rank. The
// upper bound shuts out records of later cycles, whose packed values are larger.
void NCMBEventManager::CountEventRank(int kind, double own, int64_t cycle, bool old) {
    AddSyncConnectingCount(1);
    eng::Ref<NCMBEventManager> self = this;
    const eng::net::Query query =
        eng::net::Query(EventRules::ClassName(kind))
            .WhereGreaterThan("RankingData", own)
            .WhereLessThan("RankingData", double((cycle + 1) * EventRules::CycleUnit));
    eng::net::Net::Current().Count(query, [self, old](const eng::net::Answer& a) {
        NCMBEventManager* m = self.Get();
        if (!m) return;
        // A failed count stores -1, so a rank from an earlier request does not stay behind as if
        // it were new.
        const int rank = a.ok() ? int(a.count + 1) : -1;
        if (!a.ok())
            eng::Log::Warning("NCMBEventManager: the event rank could not be counted: " + a.error->message);
        if (GameManager* g = GameManager::Instance()) (old ? g->EventMyOldRank : g->EventMyRank) = rank;
        m->AddSyncConnectingCount(-1);
    });
}

// Ranks the value that SendEventDataSub kept at the last upload, not the present counters, so
// progress made since then does not count yet. Without a record id the player has no place on the
// board and the rank is set to -1 without a request.
void NCMBEventManager::RecieveMyEventRank() {
    if (!Reachable()) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const int kind = gm->CurrentEvent();
    if (IsMissingId(gm->NiftyCloudData().EventDataId()[size_t(kind)])) {
        gm->EventMyRank = -1;
        return;
    }
    CountEventRank(kind, gm->getEventIndexData(kind), CycleOfDay(EventCourseDay()), false);
}

void NCMBEventManager::RecieveMyOldEventRank() {
    if (!Reachable()) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const int kind = gm->CurrentEventOld();
    // Unlike for the running event, a missing id leaves EventMyOldRank as it is.
    if (IsMissingId(gm->NiftyCloudData().EventDataId()[size_t(kind)])) return;
    const int oldDay = SaveData::EventData::OldDay(EventCourseDay());
    CountEventRank(kind, gm->getEventIndexData(kind), CycleOfDay(oldDay), true);
}

// Fills the board for one kind of event. mCheckNowEvent says how many holding periods to go back:
// 1 is the period before the present one, and zero or less means the running one.
void NCMBEventManager::GetEventRankingData(int CurrentEvent, int mCheckNowEvent) {
    if (!Reachable()) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (CurrentEvent < 0 || CurrentEvent >= EventRules::EventNum) {
        eng::Log::Error(eng::Format("NCMBEventManager: no event board of kind {0}", CurrentEvent));
        return;
    }
    // Emptied before the request goes out, so rows of another board are not shown while the answer
    // is awaited or after it fails.
    for (EventRankingData& row : gm->EventRanking) row.Initialize();
    gm->EventRank = 0;
    const int day =
        EventCourseDay() - (mCheckNowEvent > 0 ? mCheckNowEvent : 0) * Tarn3Define::EventHoldingPeriod;
    const int64_t cycle = CycleOfDay(day);
    // A record whose value is exactly its cycle's start counted nothing yet: it is not listed.
    const eng::net::Query query = eng::net::Query(EventRules::ClassName(CurrentEvent))
                                      .WhereGreaterThan("RankingData", cycle * EventRules::CycleUnit)
                                      .WhereLessThan("RankingData", (cycle + 1) * EventRules::CycleUnit)
                                      .OrderByDescending("RankingData")
                                      .Limit(int(GameManager::RankingRowNum));
    AddSyncConnectingCount(1);
    eng::Ref<NCMBEventManager> self = this;
    eng::net::Net::Current().Find(query, [self](const eng::net::Answer& a) {
        NCMBEventManager* m = self.Get();
        if (!m) return;
        GameManager* g = GameManager::Instance();
        // Reset again here because two requests may be open at once: the later answer then fills
        // from the first row instead of adding its rows after those of the earlier one.
        if (g) g->EventRank = 0;
        if (!m->BoardAnswered(a)) return;
        for (const eng::net::Record& r : a.records) {
            // EventRank is both the number of rows filled and the index of the next, so it has to
            // stay below the size of the board however many records come back.
            if (!g || g->EventRank >= int(g->EventRanking.size())) break;
            EventRules::FillBoardRow(g->EventRanking[size_t(g->EventRank)], r);
            ++g->EventRank;
        }
        m->AddSyncConnectingCount(-1);
    });
}

}  // namespace tarn
