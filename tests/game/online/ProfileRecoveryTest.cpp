// The recovery record on every resume: made when missing, the personal gift marked once, an
// ordered restore carried out with its values clamped, and the order cleared only once the restore
// is in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/save/SaveData_FishData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/online/BackendSchema.h"
#include "tests/game/online/OnlineFixture.h"

namespace {

using eng::net::CallKind;

// Drives GetProfileRecovery against an in-process store, then compares the game state with the
// stored records. A test arranges the player's "ProfileRecovery" record and, where a restore
// matters, a "ProfileData" record under the same profile id, starts the request and settles it.
// The fixture and the backend share one Store object, so an edit made through operatorView is what
// the next query reads. Answers are held until Settle, which lets a test look at the open-request
// count, or arm a failure, between a request and its answer.
class Recovery : public tarn::test::OnlineFixture {
  protected:
    // The profile id is set here because GetProfileRecovery sends nothing without one; the test
    // for that case overwrites it.
    void SetUp() override {
        OnlineFixture::SetUp();
        Fresh();
        gm->NiftyCloudData().ProfileId(std::string("Prof0001"));
    }
    // A new store holding the settings record, whose stored records the test can edit as the
    // operator does, past the clients' rules.
    void Fresh() {
        // Keeping this pointer as well as passing it to the backend is what lets Order change a
        // record behind the client's back.
        operatorView = std::make_shared<eng::net::MemoryBackend::Store>();
        store = std::make_shared<eng::net::MemoryBackend>(tarn::BackendSchema::Schema(), "this-installation",
                                                          operatorView);
        store->Seed({tarn::test::SettingsRecord()});
        // With automatic delivery off, a request stays open until Settle, so a count of 1 can be
        // seen before the answer comes.
        store->SetAutoDeliver(false);
        eng::net::Net::Install(store);
    }
    // The player's record as the game made it, then the operator's values (a missing value: the
    // key taken out).
    void Order(std::optional<int32_t> recoveryFlag, std::optional<int32_t> coinPresent) {
        // The record is first saved through the client with zeros, which gives it a store-made id,
        // and is then edited in place. An order such as Order(1, 0) therefore never passes through
        // a client save.
        eng::net::Record r("ProfileRecovery");
        r.Set("playerName", std::string("Kei"));
        r.Set("profileId", std::string("Prof0001"));
        r.Set("recoveryFlag", int32_t(0));
        r.Set("coinPresent", int32_t(0));
        std::string id;
        // The callback writes to a local by reference, so the save has to be settled before this
        // method returns; the id is then the key for the in-place edit.
        store->Save(r, [&](const eng::net::Answer& a) { id = a.records.at(0).ObjectId(); });
        // A failed ASSERT here leaves Order but not the calling test, which would go on without
        // the order.
        ASSERT_TRUE(tarn::test::SettleBackend());
        eng::net::Record& stored = operatorView->records.at(id).record;
        // Zero and a missing value are different inputs: Order(0, 0) stores a recoveryFlag of 0,
        // while an empty optional removes the key altogether.
        for (const auto& [key, value] :
             {std::pair{"recoveryFlag", recoveryFlag}, std::pair{"coinPresent", coinPresent}}) {
            if (value)
                stored.SetValueUnchanged(key, *value);
            else
                stored.Remove(key);
        }
        // The edits were made in place and not saved, so the change marks are reset by hand.
        stored.ClearChanged();
    }
    // The object id is the profile id given in SetUp, which ties this record to the player whose
    // order is carried out. The parameter is a copy, so the caller's record keeps its own id.
    void ServerProfile(eng::net::Record r) {
        r.SetObjectId("Prof0001");
        store->Seed({r});
    }
    // Returns copies, so a record fetched before a request does not show what the request changed;
    // tests call this again after Settle.
    std::vector<eng::net::Record> Records(const std::string& className) const {
        std::vector<eng::net::Record> out;
        for (const auto& [id, stored] : store->GetStore().records)
            if (stored.record.ClassName() == className) out.push_back(stored.record);
        return out;
    }
    void Settle() { ASSERT_TRUE(tarn::test::SettleBackend()); }

    std::shared_ptr<eng::net::MemoryBackend::Store> operatorView;
};

TEST_F(Recovery, WithoutAProfileIdNothingIsSent) {
    // No Settle is needed: with delivery held, a request that had been sent would still be counted
    // as open.
    for (const char* id : {"", "0"}) {
        gm->NiftyCloudData().ProfileId(std::string(id));
        backend->GetProfileRecovery();
        EXPECT_EQ(store->OpenCalls(), 0u) << id;
    }
    gm->NiftyCloudData().ProfileId(std::nullopt);
    backend->GetProfileRecovery();
    EXPECT_EQ(store->OpenCalls(), 0u);
    EXPECT_TRUE(Records("ProfileRecovery").empty());
}

TEST_F(Recovery, AMissingRecordIsMadeWithZeros) {
    gm->PlayerName("Kei");
    backend->GetProfileRecovery();
    // The count stays raised over the whole chain, the query that finds nothing and the save that
    // follows, and is back at 0 once both are settled.
    EXPECT_EQ(backend->GetSyncConnectingCount(), 1);
    Settle();
    ASSERT_EQ(Records("ProfileRecovery").size(), 1u);
    const eng::net::Record r = Records("ProfileRecovery")[0];
    EXPECT_EQ(r.GetString("playerName"), "Kei");
    EXPECT_EQ(r.GetString("profileId"), "Prof0001");
    EXPECT_EQ(r.GetInteger("recoveryFlag"), 0);
    EXPECT_EQ(r.GetInteger("coinPresent"), 0);
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);
    backend->GetProfileRecovery();
    Settle();
    EXPECT_EQ(Records("ProfileRecovery").size(), 1u) << "found the next time, not made again";
}

// A code counts as a gift when it is above zero and differs from the stored one. With 5 stored, 7
// raises the flag and becomes the stored code, while 0 differs too but changes nothing.
TEST_F(Recovery, APersonalGiftIsMarkedOnceAndOnlyWhenPositive) {
    struct Case {
        int32_t code;
        int stored;
        bool gift;
        int storedAfter;
    };
    const Case kCases[] = {
        {5, 5, false, 5},   // taken already
        {7, 5, true, 7},    // a new code
        {0, 5, false, 5},   // none
        {-5, 0, false, 0},  // would take coins away
    };
    for (const Case& c : kCases) {
        // The store is renewed for each case, since Order adds a record and the one from the case
        // before would otherwise still match the profile id.
        Fresh();
        Order(0, c.code);
        gm->PlayerData().PersonCoinPresent(c.stored);
        // gm lives through the whole loop, so a flag raised by the second case would leak into the
        // third.
        gm->PersonCoinPresentFlag = false;
        backend->GetProfileRecovery();
        Settle();
        EXPECT_EQ(gm->PersonCoinPresentFlag, c.gift) << c.code;
        EXPECT_EQ(gm->PlayerData().PersonCoinPresent(), c.storedAfter) << c.code;
    }
}

TEST_F(Recovery, NoOrderNoRestore) {
    for (std::optional<int32_t> flag : {std::optional<int32_t>(0), std::optional<int32_t>()}) {
        Fresh();
        Order(flag, 0);
        eng::net::Record server("ProfileData");
        // The server level differs from the player's 3, so an unwanted restore would show up as
        // 50.
        server.Set("Lv", int32_t(50));
        ServerProfile(server);
        gm->PlayerLV(3);
        backend->GetProfileRecovery();
        Settle();
        EXPECT_EQ(gm->PlayerLV(), 3);
    }
}

TEST_F(Recovery, AnOrderRestoresTheRecordClampedAndThenClearsTheOrder) {
    Order(1, 0);
    eng::net::Record server("ProfileData");
    server.Set("PlayerName", std::string("Old\tName"));
    server.Set("Rank", int32_t(4));
    server.Set("AvatarID", int32_t(40));  // no such face: the last one
    server.Set("AvatarClothesID", int32_t(6));
    // The number packs a count and a weight: 30234567 is 3 times 10000000 plus 234567, so three
    // big fish and a best weight of 234567.
    server.Set("FishDataLMB", int64_t(30234567));
    // An entry packs three trophy counts in steps of a thousand: 1002003 gives 1 gold, 2 silver
    // and 3 bronze, and the plain 5 in the last place gives 5 bronze.
    server.Set("TournamentRank", std::vector<int32_t>{1002003, 0, 0, 0, 0, 0, 0, 0, 0, 5});
    server.Set("Lv", int32_t(150));
    server.Set("Exp", int32_t(123456));
    server.Set("Coin", int32_t(999999));
    ServerProfile(server);
    gm->PlayerData().Money(777);
    // Kind 1 gets values beforehand because the server record has no field for it; without them
    // the check for a reset to zero would pass by itself.
    gm->GetSaveData().fishData->maxWeight[1] = 4200;
    gm->GetSaveData().fishData->monsterSizeNum[1] = 2;
    gm->setStarNum(tarn::CourseType::ThunderLake, 0, 3);
    backend->GetProfileRecovery();
    Settle();
    EXPECT_EQ(gm->PlayerName(), "OldName");
    EXPECT_EQ(gm->PlayerRank(), tarn::PlayerRankNum::Master);
    EXPECT_EQ(gm->PlayerData().getEquipFace(), 19);
    EXPECT_EQ(gm->PlayerData().getEquipClothes(), 6);
    EXPECT_EQ(gm->GetSaveData().fishData->maxWeight[0], 234567) << "exact hundredths";
    EXPECT_EQ(gm->monsterSizeFishing(0), 3);
    EXPECT_EQ(gm->GetSaveData().fishData->maxWeight[1], 0) << "no \"FishDataSMB\": the first-run values";
    EXPECT_EQ(gm->monsterSizeFishing(1), 0);
    EXPECT_EQ(gm->getGoldTrophyNum(0), 1);
    EXPECT_EQ(gm->getSilverTrophyNum(0), 2);
    EXPECT_EQ(gm->getBronzeTrophyNum(0), 3);
    EXPECT_EQ(gm->getBronzeTrophyNum(9), 5);
    EXPECT_EQ(gm->PlayerLV(), 99);
    EXPECT_EQ(gm->PlayerEXP(), 123456);
    EXPECT_EQ(gm->PlayerMoney(), 777) << "coins are not restored";
    EXPECT_EQ(gm->getStarNum(tarn::CourseType::ThunderLake, 0), 3) << "valid stars stay";
    ASSERT_EQ(Records("ProfileRecovery").size(), 1u);
    EXPECT_EQ(Records("ProfileRecovery")[0].GetInteger("recoveryFlag"), 0) << "the order is cleared";
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);

    // The next resume finds no order: what the player earns after it stays.
    gm->PlayerEXP(200000);
    // The server still holds an Exp of 123456, so a second restore would be visible as a drop from
    // 200000.
    backend->GetProfileRecovery();
    Settle();
    EXPECT_EQ(gm->PlayerEXP(), 200000);
}

// An absent field and an unreadable one are treated differently. The empty record resets trophies
// and fish, while a trophy list of two entries, or a level given as text, leaves the player's
// values alone.
TEST_F(Recovery, ARecordWithoutTrophiesOrFishClearsThemAndABadListKeepsThem) {
    for (int t = 0; t < 10; ++t) gm->setGoldTrophyNum(t, 4);
    gm->GetSaveData().fishData->maxWeight[0] = 1000;
    gm->GetSaveData().fishData->monsterSizeNum[0] = 9;
    Order(1, 0);
    ServerProfile(eng::net::Record("ProfileData"));
    backend->GetProfileRecovery();
    Settle();
    for (int t = 0; t < 10; ++t) EXPECT_EQ(gm->getGoldTrophyNum(t), 0) << t;
    EXPECT_EQ(gm->GetSaveData().fishData->maxWeight[0], 0);
    EXPECT_EQ(gm->monsterSizeFishing(0), 0);
    EXPECT_EQ(gm->PlayerLV(), 1);

    Fresh();
    // The first half cleared the trophies, so they are set again to show that the short list keeps
    // them.
    for (int t = 0; t < 10; ++t) gm->setGoldTrophyNum(t, 4);
    Order(1, 0);
    eng::net::Record damaged("ProfileData");
    damaged.Set("TournamentRank", std::vector<int32_t>{1, 2});
    damaged.Set("Lv", std::string("ten"));
    ServerProfile(damaged);
    gm->PlayerLV(8);
    backend->GetProfileRecovery();
    Settle();
    for (int t = 0; t < 10; ++t) EXPECT_EQ(gm->getGoldTrophyNum(t), 4) << "a short list loses nothing";
    EXPECT_EQ(gm->PlayerLV(), 8) << "a level that is no number keeps the player's";
}

TEST_F(Recovery, AFailedRestoreKeepsTheOrderForALaterResume) {
    Order(1, 0);
    eng::net::Record server("ProfileData");
    server.Set("Lv", int32_t(50));
    ServerProfile(server);
    gm->PlayerLV(3);
    // The recovery record is found; the profile query fails.
    backend->GetProfileRecovery();
    // Armed after the first query has been started, so the failure falls on the next Find, the one
    // for the profile.
    store->FailNext(CallKind::Find);
    Settle();
    EXPECT_EQ(gm->PlayerLV(), 3);
    EXPECT_EQ(Records("ProfileRecovery")[0].GetInteger("recoveryFlag"), 1) << "the order stays";

    backend->IsConnectError(false);
    backend->GetProfileRecovery();
    Settle();
    EXPECT_EQ(gm->PlayerLV(), 50);
    EXPECT_EQ(Records("ProfileRecovery")[0].GetInteger("recoveryFlag"), 0);
}

TEST_F(Recovery, AFailedClearIsRetriedWithoutRestoringAgain) {
    Order(1, 0);
    eng::net::Record server("ProfileData");
    server.Set("Exp", int32_t(1000));
    ServerProfile(server);
    // Order has already settled its own save, so the next Save is the one that clears the flag
    // after the restore.
    store->FailNext(CallKind::Save);  // the clear's save
    backend->GetProfileRecovery();
    Settle();
    EXPECT_EQ(gm->PlayerEXP(), 1000);
    EXPECT_EQ(Records("ProfileRecovery")[0].GetInteger("recoveryFlag"), 1);

    // Played on since: the next resume clears the order and keeps the new experience.
    gm->PlayerEXP(1500);
    // The server still says 1000, so staying at 1500 shows that the finished restore is remembered
    // although the stored flag is still 1.
    backend->GetProfileRecovery();
    Settle();
    EXPECT_EQ(gm->PlayerEXP(), 1500);
    EXPECT_EQ(Records("ProfileRecovery")[0].GetInteger("recoveryFlag"), 0);
}

}  // namespace
