// The backend manager's event requests on the in-process store and on the embedded one: the
// player's own record of the running event (guarded, single-flight, created then updated, made anew
// when gone), its re-finding by profile id, the own ranks and the top 25 of a board.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/net/MemoryBackend.h"
#include "engine/net/SqliteBackend.h"
#include "game/core/save/SaveData_EventData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/online/BackendSchema.h"
#include "game/online/EventRules.h"
#include "tests/game/online/OnlineFixture.h"

namespace {

using tarn::EventRules;
using tarn::NCMBEventManager;
using Call = eng::net::CallKind;
constexpr double kUnit = 1e12;

class EventUpload : public tarn::test::OnlineFixture {
  protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        gm->PlayerName("Kei");
        gm->PlayerData().setEquipFace(4);
        gm->PlayerData().setEquipClothes(9);
        gm->NiftyCloudData().ProfileId(std::string("profile-1"));
        // Day 10: kind 3 (MonsterFishParty, scale 10^7) of cycle 0; last week (day 3) kind 0.
        At(10);
    }
    // The day, with the event record rolled over to its kind as the main menu does.
    void At(int day) {
        NCMBEventManager::SetEventCourseDay(day);
        gm->setEventType(gm->CurrentEvent());
    }
    // Another installation's record on the board of `className`.
    void Rival(const std::string& className, double value, const std::string& name = "Rival") {
        eng::net::Record r(className);
        r.Set("PlayerName", name);
        r.Set("RankingData", value);
        r.Set("avatarFace", int32_t(1));
        r.Set("avatarBody", int32_t(2));
        r.Set("ProfileId", std::string("p-") + name);
        store->OtherClient("rival-" + name)->Save(r);
        ASSERT_TRUE(tarn::test::SettleBackend());
    }
    std::vector<eng::net::Record> Records(const std::string& className) {
        std::vector<eng::net::Record> found;
        store->Find(eng::net::Query(className), [&](const eng::net::Answer& a) { found = a.records; });
        EXPECT_TRUE(tarn::test::SettleBackend());
        return found;
    }
    const tarn::SaveData::NiftyCloudData::Id& KeptId(int kind) {
        return gm->NiftyCloudData().EventDataId()[size_t(kind)];
    }
};

TEST_F(EventUpload, TheFirstUploadCreatesTheRecordAndTheNextUpdatesIt) {
    gm->AddEventData00(2);
    gm->AddEventData01(5000);
    gm->setTempIsBingoHole(4, true);
    backend->SendEventData();
    EXPECT_TRUE(backend->IsSendEventDataFlag());
    EXPECT_TRUE(backend->IsSendErrorEventDataFlag()) << "raised until the write answers";
    ASSERT_TRUE(tarn::test::SettleBackend());
    // 0 × 10^12 + 2 × 10^7 + 5000
    const double packed = 20005000.0;
    std::vector<eng::net::Record> records = Records("Event01_00");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].GetNumber("RankingData"), packed);
    EXPECT_EQ(records[0].GetString("PlayerName"), "Kei");
    EXPECT_EQ(records[0].GetInteger("avatarFace"), 4);
    EXPECT_EQ(records[0].GetInteger("avatarBody"), 9);
    EXPECT_EQ(records[0].GetString("ProfileId"), "profile-1");
    ASSERT_TRUE(KeptId(3).has_value());
    EXPECT_EQ(*KeptId(3), records[0].ObjectId());
    EXPECT_EQ(gm->getEventIndexDataIndex(3), packed);
    EXPECT_EQ(gm->getEventRewardFlagIndex(3), 1) << "joined in cycle 0";
    EXPECT_TRUE(gm->getHoleBingo(4)) << "the outing's marks are committed";
    EXPECT_FALSE(backend->IsSendEventDataFlag());
    EXPECT_FALSE(backend->IsSendErrorEventDataFlag());
    EXPECT_TRUE(backend->SendCheck(NCMBEventManager::SEND_CHECK_NUM::EVENT));
    EXPECT_EQ(backend->GetAsyncConnectingCount(), 0);
    // The saved backend ids hold the record's id for the next launch.
    {
        tarn::SaveData saved;
        saved.Load();
        EXPECT_EQ(saved.m_NiftyCloud->EventDataId()[3], KeptId(3));
    }

    gm->AddEventData00(1);
    backend->SendEventData();
    ASSERT_TRUE(tarn::test::SettleBackend());
    records = Records("Event01_00");
    ASSERT_EQ(records.size(), 1u) << "the same record is updated";
    EXPECT_EQ(records[0].GetNumber("RankingData"), 30005000.0);
}

TEST_F(EventUpload, OneUploadAtATimeAndNoneWithoutANetwork) {
    backend->SendEventData();
    backend->SendEventData();
    ASSERT_TRUE(tarn::test::SettleBackend());
    EXPECT_EQ(store->Calls(Call::Save), 1);
    // The kept id is looked up first; a second request while that runs is dropped too.
    backend->SendEventData();
    backend->SendEventData();
    ASSERT_TRUE(tarn::test::SettleBackend());
    EXPECT_EQ(store->Calls(Call::Find), 1);
    EXPECT_EQ(store->Calls(Call::Save), 2);

    store->SetReachability(eng::net::Reachability::NotReachable);
    backend->SendEventData();
    EXPECT_TRUE(backend->IsConnectError());
    EXPECT_FALSE(backend->IsSendEventDataFlag());
    ASSERT_TRUE(tarn::test::SettleBackend());
    EXPECT_EQ(store->Calls(Call::Save), 2);
}

TEST_F(EventUpload, AfterTheWeekTurnsLastWeeksCountersAreNeverSent) {
    gm->AddEventData00(7);
    gm->CurrentEvent();                       // the run knows its event
    NCMBEventManager::SetEventCourseDay(14);  // kind 5 now; the record still holds kind 3
    backend->SendEventData();
    EXPECT_FALSE(backend->IsSendEventDataFlag());
    EXPECT_FALSE(backend->IsSendErrorEventDataFlag()) << "nothing failed";
    EXPECT_EQ(gm->CheckEventNow, 5);
    ASSERT_TRUE(tarn::test::SettleBackend());
    EXPECT_EQ(store->Calls(Call::Save), 0);
    EXPECT_EQ(store->Calls(Call::Find), 0);
    // A new run, before anything read the event: the guard still holds.
    gm->CheckEventNow = -1;
    backend->SendEventData();
    ASSERT_TRUE(tarn::test::SettleBackend());
    EXPECT_EQ(store->Calls(Call::Save), 0);
}

TEST_F(EventUpload, AFailedWriteIsMarkedForTheResendAndKeepsTheLocalValues) {
    gm->AddEventData00(3);
    store->FailNext(Call::Save);
    backend->SendEventData();
    ASSERT_TRUE(tarn::test::SettleBackend());
    EXPECT_TRUE(backend->IsConnectError());
    EXPECT_FALSE(backend->SendCheck(NCMBEventManager::SEND_CHECK_NUM::EVENT));
    EXPECT_TRUE(backend->IsSendErrorEventDataFlag()) << "the event screen sends again";
    EXPECT_FALSE(backend->IsSendEventDataFlag());
    EXPECT_FALSE(KeptId(3).has_value());
    EXPECT_EQ(gm->getEventIndexDataIndex(3), 30000000.0);
    EXPECT_EQ(gm->getEventRewardFlagIndex(3), 1);
    EXPECT_EQ(backend->GetAsyncConnectingCount(), 0);

    // The lookup failing is the same.
    backend->SendEventData();
    ASSERT_TRUE(tarn::test::SettleBackend());
    ASSERT_TRUE(KeptId(3).has_value());
    store->FailNext(Call::Find);
    backend->SendEventData();
    ASSERT_TRUE(tarn::test::SettleBackend());
    EXPECT_TRUE(backend->IsConnectError());
    EXPECT_TRUE(backend->IsSendErrorEventDataFlag());
    EXPECT_EQ(store->Calls(Call::Save), 2);
}

TEST_F(EventUpload, ARecordGoneFromTheStoreIsMadeAnewAndItsIdKept) {
    gm->NiftyCloudData().EventDataId()[3] = std::string("deleted-on-the-server");
    backend->SendEventData();
    ASSERT_TRUE(tarn::test::SettleBackend());
    std::vector<eng::net::Record> records = Records("Event01_00");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(KeptId(3), records[0].ObjectId());
}

TEST_F(EventUpload, TheFirstUploadOfACycleJoinsAndLeavesLaterDigits) {
    struct Case {
        int flag;
        int after;
    };
    // Cycle 0 of kind 3; a flag of cycle 0 keeps its digit, digit 0 becomes 0 × 10 + 1.
    const Case kCases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}};
    for (const Case& c : kCases) {
        gm->setEventRewardFlag(3, c.flag);
        backend->SendEventData();
        ASSERT_TRUE(tarn::test::SettleBackend());
        EXPECT_EQ(gm->getEventRewardFlagIndex(3), c.after) << c.flag;
    }
    // In cycle 1 (day 56, kind 4) a flag left from cycle 0 starts again: 1 × 10 + 1.
    At(56);
    gm->setEventRewardFlag(4, 3);
    backend->SendEventData();
    ASSERT_TRUE(tarn::test::SettleBackend());
    EXPECT_EQ(gm->getEventRewardFlagIndex(4), 11);
}

TEST_F(EventUpload, OwnRanksCountTheRecordsAboveWithinTheCycle) {
    // Kind 3 of cycle 0: two rivals above, one equal, one below, one of cycle 1 above everyone.
    gm->AddEventData00(2);  // 2 × 10^7
    backend->SendEventData();
    ASSERT_TRUE(tarn::test::SettleBackend());
    Rival("Event01_00", 50000000.0, "A");
    Rival("Event01_00", 30000000.0, "B");
    Rival("Event01_00", 20000000.0, "Tie");
    Rival("Event01_00", 10000000.0, "C");
    Rival("Event01_00", 1e12 + 5.0, "NextCycle");
    backend->RecieveMyEventRank();
    EXPECT_EQ(backend->GetSyncConnectingCount(), 1);
    ASSERT_TRUE(tarn::test::SettleBackend());
    EXPECT_EQ(gm->EventMyRank, 3) << "two above; the tie shares the place";
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);

    store->FailNext(Call::Count);
    backend->RecieveMyEventRank();
    ASSERT_TRUE(tarn::test::SettleBackend());
    EXPECT_EQ(gm->EventMyRank, -1);

    // Without a record of the running event there is no rank, and nothing is asked.
    gm->NiftyCloudData().EventDataId()[3] = std::nullopt;
    backend->RecieveMyEventRank();
    EXPECT_EQ(gm->EventMyRank, -1);
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);
}

TEST_F(EventUpload, LastWeeksRankComesFromLastWeeksBoard) {
    // Last week (day 3) ran kind 0; the player's record there holds 5 clears.
    At(3);
    gm->AddEventData00(5);
    backend->SendEventData();
    ASSERT_TRUE(tarn::test::SettleBackend());
    Rival("Event00_00", 9e6, "A");
    Rival("Event00_00", 1e6, "B");
    At(10);
    gm->EventMyOldRank = 0;
    backend->RecieveMyOldEventRank();
    ASSERT_TRUE(tarn::test::SettleBackend());
    EXPECT_EQ(gm->EventMyOldRank, 2);
    // No record last week: the previous rank is left as it was, nothing asked.
    gm->NiftyCloudData().EventDataId()[0] = std::string("");
    gm->EventMyOldRank = 7;
    const int counts = store->Calls(Call::Count);
    backend->RecieveMyOldEventRank();
    ASSERT_TRUE(tarn::test::SettleBackend());
    EXPECT_EQ(gm->EventMyOldRank, 7);
    EXPECT_EQ(store->Calls(Call::Count), counts);
}

TEST_F(EventUpload, TheBoardListsTheCyclesBestAndClearsTheRest) {
    for (auto& row : gm->EventRanking) row.PlayerName = "stale";
    Rival("Event01_00", 30000000.0, "B");
    Rival("Event01_00", 50000000.0, "A");
    Rival("Event01_00", 10000000.0, "C");
    Rival("Event01_00", 0.0, "Nothing");  // exactly the cycle's start: counted nothing yet
    Rival("Event01_00", 1e12 + 9e7, "Later");
    backend->GetEventRankingData(3, 0);
    ASSERT_TRUE(tarn::test::SettleBackend());
    ASSERT_EQ(gm->EventRank, 3);
    EXPECT_EQ(gm->EventRanking[0].PlayerName, "A");
    EXPECT_EQ(gm->EventRanking[1].PlayerName, "B");
    EXPECT_EQ(gm->EventRanking[2].PlayerName, "C");
    EXPECT_EQ(gm->EventRanking[0].RankingData, 50000000.0);
    EXPECT_EQ(gm->EventRanking[0].AvatarFace, 1);
    EXPECT_EQ(gm->EventRanking[0].AvatarClothes, 2);
    EXPECT_EQ(gm->EventRanking[0].ProfileId, "p-A");
    for (size_t i = 3; i < gm->EventRanking.size(); ++i) {
        EXPECT_EQ(gm->EventRanking[i].PlayerName, "") << i;
        EXPECT_EQ(gm->EventRanking[i].RankingData, 0) << i;
    }
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);

    // Last week's board (one week back: day 3, kind 0, cycle 0).
    Rival("Event00_00", 4e6, "Old");
    backend->GetEventRankingData(0, 1);
    ASSERT_TRUE(tarn::test::SettleBackend());
    ASSERT_EQ(gm->EventRank, 1);
    EXPECT_EQ(gm->EventRanking[0].PlayerName, "Old");

    store->FailNext(Call::Find);
    backend->GetEventRankingData(3, 0);
    ASSERT_TRUE(tarn::test::SettleBackend());
    EXPECT_EQ(gm->EventRank, 0);
    EXPECT_EQ(gm->EventRanking[0].PlayerName, "");
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);
    EXPECT_TRUE(backend->ErrorLogCheckActive()) << "window 15";
}

TEST_F(EventUpload, TheResendFindsTheRecordByProfileId) {
    eng::net::Record mine("Event01_00");
    mine.Set("PlayerName", std::string("Kei"));
    mine.Set("RankingData", 1.0);
    mine.Set("ProfileId", std::string("profile-1"));
    store->Save(mine);
    ASSERT_TRUE(tarn::test::SettleBackend());
    Rival("Event01_00", 5.0, "Other");
    backend->CheckEventProfileIdSame();
    ASSERT_TRUE(tarn::test::SettleBackend());
    ASSERT_TRUE(KeptId(3).has_value());
    const std::vector<eng::net::Record> records = Records("Event01_00");
    bool found = false;
    for (const auto& r : records)
        if (r.GetString("ProfileId") == "profile-1") found = found || r.ObjectId() == *KeptId(3);
    EXPECT_TRUE(found);
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);

    // Without a profile nothing is looked up: an empty id would match other players' records.
    gm->NiftyCloudData().ProfileId(std::nullopt);
    gm->NiftyCloudData().EventDataId()[3] = std::nullopt;
    backend->CheckEventProfileIdSame();
    ASSERT_TRUE(tarn::test::SettleBackend());
    EXPECT_FALSE(KeptId(3).has_value());
}

class EventUploadEmbedded : public tarn::test::OnlineFixture {};

TEST_F(EventUploadEmbedded, UploadAndRankOnTheEmbeddedStore) {
    eng::net::SqliteBackend::Options o;
    o.path = data().File("backend.db");
    o.installation = "embedded-events";
    o.seed = [] { return tarn::BackendSchema::SeedRecords(); };
    o.clock = [] { return tarn::test::ServerTimeOfDay(10); };
    eng::net::Net::Install(std::make_shared<eng::net::SqliteBackend>(tarn::BackendSchema::Schema(), o));
    NCMBEventManager::SetEventCourseDay(10);
    gm->setEventType(gm->CurrentEvent());
    gm->NiftyCloudData().ProfileId(std::string("profile-1"));
    gm->AddEventData00(4);
    backend->SendEventData();
    ASSERT_TRUE(tarn::test::SettleBackendInFrames(engine()));
    ASSERT_TRUE(gm->NiftyCloudData().EventDataId()[3].has_value());
    EXPECT_FALSE(backend->IsSendErrorEventDataFlag());
    backend->RecieveMyEventRank();
    backend->GetEventRankingData(3, 0);
    ASSERT_TRUE(tarn::test::SettleBackendInFrames(engine()));
    EXPECT_EQ(gm->EventMyRank, 1);
    ASSERT_EQ(gm->EventRank, 1);
    EXPECT_EQ(gm->EventRanking[0].RankingData, 40000000.0);
    // The update of the same record by its kept id.
    gm->AddEventData00(1);
    backend->SendEventData();
    ASSERT_TRUE(tarn::test::SettleBackendInFrames(engine()));
    backend->GetEventRankingData(3, 0);
    ASSERT_TRUE(tarn::test::SettleBackendInFrames(engine()));
    ASSERT_EQ(gm->EventRank, 1);
    EXPECT_EQ(gm->EventRanking[0].RankingData, 50000000.0);
}

}  // namespace
