// The profile and big-fish uploads on the in-process store: create, update, the re-create of a
// record gone from the store, single-flight, failures and the re-finds of the resend check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/save/SaveData_FishData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/modes/tournaments/TournamentGUI.h"
#include "game/online/FishRankingRecord.h"
#include "tests/game/online/OnlineFixture.h"

namespace {

using eng::net::CallKind;
using tarn::NCMBEventManager;
using K = NCMBEventManager::SEND_CHECK_NUM;

// Checks how profile and fish uploads move between the game state, the store and the locally kept
// ids. A test sets save data, starts an upload on the backend and looks at the open calls before
// Settle delivers the answers. A successful save writes the record's id into NiftyCloudData, and a
// later upload uses that id to find and update the same record. Failures are injected by kind of
// call, and the tests then follow the in-flight flag, the update flags and the resend check to see
// whether a new attempt is possible.
class ProfileUpload : public tarn::test::OnlineFixture {
  protected:
    // Hands out copies, so a test can hold on to the first state of a record and compare it with a
    // later one.
    std::vector<eng::net::Record> Records(const std::string& className) const {
        std::vector<eng::net::Record> out;
        for (const auto& [id, stored] : store->GetStore().records)
            if (stored.record.ClassName() == className) out.push_back(stored.record);
        return out;
    }
    // Empty until a save has succeeded, unless the test stored an id itself.
    std::optional<std::string> ProfileId() { return gm->NiftyCloudData().ProfileId(); }
    // The kind is used directly as the index and is not checked, so it must be a valid fish kind.
    std::optional<std::string> FishId(int kind) {
        return gm->NiftyCloudData().WeeklyFishDataId()[size_t(kind)];
    }
    // The ASSERT ends this helper, not the test that calls it; the checks after it still run.
    void Settle() { ASSERT_TRUE(tarn::test::SettleBackend()); }
};

TEST_F(ProfileUpload, CreatesThenUpdatesOneRecord) {
    FetchAt(tarn::test::ServerTimeOfDay(10));
    gm->PlayerName("Kei");
    gm->GetSaveData().fishData->maxWeight[0] = 234567;
    gm->GetSaveData().fishData->monsterSizeNum[0] = 3;
    gm->PlayerData().IsProfileUpdateConnect(true);
    backend->SetProfileData(false);
    EXPECT_EQ(backend->GetAsyncConnectingCount(), 1) << "an upload is a background request";
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);
    // The answer is still held here, so this looks at the moment between sending and success.
    EXPECT_FALSE(ProfileId()) << "the id comes only with a successful save";
    Settle();
    ASSERT_EQ(Records("ProfileData").size(), 1u);
    const eng::net::Record first = Records("ProfileData")[0];
    EXPECT_EQ(ProfileId(), first.ObjectId());
    // Count and weight share one number: 3 times 10000000 plus 234567.
    EXPECT_EQ(first.GetInteger("FishDataLMB"), 30234567);
    EXPECT_EQ(first.GetString("PlayerName"), "Kei");
    EXPECT_TRUE(first.Has("WeeklySort03"));
    EXPECT_FALSE(gm->PlayerData().IsProfileUpdateConnect()) << "the asked-for upload is done";
    EXPECT_TRUE(backend->SendCheck(K::PROFILE));
    EXPECT_EQ(backend->GetAsyncConnectingCount(), 0);

    // The cloud-id file holds the id at once, as a new launch reads it.
    tarn::SaveData reread;
    // Loading into a separate SaveData reads what is on disk, so an id kept in memory alone would
    // fail here.
    reread.Load();
    EXPECT_EQ(reread.m_NiftyCloud->ProfileId(), first.ObjectId());

    gm->PlayerEXP(4321);
    backend->SetProfileData(false);
    Settle();
    // Comparing both the number of records and the id rules out a second record that merely
    // carries the new experience.
    ASSERT_EQ(Records("ProfileData").size(), 1u) << "the same record is updated";
    EXPECT_EQ(Records("ProfileData")[0].GetInteger("Exp"), 4321);
    EXPECT_EQ(ProfileId(), first.ObjectId());
}

TEST_F(ProfileUpload, AMissingOrGoneIdMakesANewRecord) {
    struct Case {
        const char* what;
        std::optional<std::string> stored;
        bool isNew;
    };
    // Four cases end in a plain create. The id "Gone1234" without the create request is the one
    // that first queries, finds nothing and then creates.
    const Case kCases[] = {
        {"no id", std::nullopt, false},
        {"\"0\" counts as none", std::string("0"), false},
        {"an empty id counts as none", std::string(), false},
        {"an id no record has", std::string("Gone1234"), false},
        {"asked to create", std::string("Gone1234"), true},
    };
    for (const Case& c : kCases) {
        // A new store per case starts the call counters at zero and holds no profile from the case
        // before, which the exact counts below rely on.
        store = tarn::test::InstallMemoryBackend({tarn::test::SettingsRecord()});
        store->SetAutoDeliver(false);
        gm->NiftyCloudData().ProfileId(c.stored);
        backend->SetProfileData(c.isNew);
        Settle();
        ASSERT_EQ(Records("ProfileData").size(), 1u) << c.what;
        EXPECT_EQ(ProfileId(), Records("ProfileData")[0].ObjectId()) << c.what;
        // A query is expected when there is a usable id and no request to create, so 1 for the
        // fourth case and 0 for the others.
        EXPECT_EQ(store->Calls(CallKind::Find),
                  c.stored && !c.stored->empty() && *c.stored != "0" && !c.isNew ? 1 : 0)
            << c.what;
    }
}

TEST_F(ProfileUpload, OneUploadAtATimeAndAFailureKeepsTheId) {
    backend->SetProfileData(false);
    backend->SetProfileData(true);
    backend->SetProfileData(false);
    // The three calls differ in their argument, yet the first blocks the other two, including the
    // one that asks for a new record.
    EXPECT_EQ(store->OpenCalls(), 1u) << "dropped, not queued";
    Settle();
    const std::optional<std::string> kept = ProfileId();
    ASSERT_TRUE(kept);

    // The find fails: nothing saved, the flag cleared so a later request may go.
    store->FailNext(CallKind::Find);
    backend->SetProfileData(false);
    Settle();
    EXPECT_TRUE(backend->IsConnectError());
    // The cleared check is what the resend check later goes by: it stays false through both
    // failures and turns true once the repeated upload is in.
    EXPECT_FALSE(backend->SendCheck(K::PROFILE));
    EXPECT_EQ(ProfileId(), kept);
    EXPECT_EQ(backend->GetAsyncConnectingCount(), 0);

    // The save fails the same way.
    backend->IsConnectError(false);
    // The query before it still succeeds, so this reaches the second step of the update and fails
    // there.
    store->FailNext(CallKind::Save);
    backend->SetProfileData(false);
    Settle();
    EXPECT_TRUE(backend->IsConnectError());
    EXPECT_FALSE(backend->SendCheck(K::PROFILE));
    EXPECT_EQ(ProfileId(), kept);
    EXPECT_EQ(Records("ProfileData").size(), 1u);

    // The resend check re-finds the kept record and updates it.
    backend->OneMoreSendCheck();
    // The resend does not finish inside the call above; it needs steps to run before there are
    // answers to settle.
    Step(2);
    Settle();
    EXPECT_FALSE(backend->IsConnectError());
    EXPECT_TRUE(backend->SendCheck(K::PROFILE));
    EXPECT_EQ(Records("ProfileData").size(), 1u);
    EXPECT_EQ(ProfileId(), kept);
}

TEST_F(ProfileUpload, WithoutANetworkNothingIsSentAndALaterRequestGoes) {
    store->SetReachability(eng::net::Reachability::NotReachable);
    backend->SetProfileData(false);
    backend->SendFishData(3);
    // The error is raised at once, without a request or a Settle.
    EXPECT_TRUE(backend->IsConnectError());
    EXPECT_EQ(store->OpenCalls(), 0u);
    store->SetReachability(eng::net::Reachability::ReachableViaLocalAreaNetwork);
    backend->SetProfileData(false);
    EXPECT_EQ(store->OpenCalls(), 1u) << "the in-flight flag was never set";
}

TEST_F(ProfileUpload, TheCardFetchFillsTheSelectedProfile) {
    eng::net::Record other("ProfileData");
    other.SetObjectId("Other001");
    other.Set("PlayerName", std::string("Ren"));
    other.Set("Lv", int32_t(12));
    store->Seed({other});
    // A value left over from an earlier screen, put here to show that the fetch replaces it with
    // 0.
    gm->WeeklySelectProfile.mRank = 4;
    backend->GetOwnProfileData("Other001");
    EXPECT_EQ(backend->GetSyncConnectingCount(), 1) << "a screen waits for the card";
    Settle();
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);
    EXPECT_EQ(gm->WeeklySelectProfile.mName, std::string("Ren"));
    EXPECT_EQ(gm->WeeklySelectProfile.mLv, 12);
    EXPECT_EQ(gm->WeeklySelectProfile.mRank, 0) << "the card fetch's default";
    // The seeded record has no fish field, and a missing one reads as -1, which keeps it apart
    // from a count of zero.
    EXPECT_EQ(gm->WeeklySelectProfile.mLMBmonsterNum, -1);

    store->FailNext(CallKind::Find);
    backend->GetOwnProfileData("Other001");
    Settle();
    EXPECT_TRUE(backend->IsConnectError());
    EXPECT_EQ(gm->WeeklySelectProfile.mName, std::string("Ren")) << "a failed fetch keeps the card";
    // Emptying the card takes an explicit call, because a failed fetch leaves the old one in
    // place.
    gm->WeeklySelectProfile.Initialize();
    EXPECT_FALSE(gm->WeeklySelectProfile.mName);
}

TEST_F(ProfileUpload, FishRecordsGoPerKindOnceAtATime) {
    FetchAt(tarn::test::ServerTimeOfDay(10));
    gm->NiftyCloudData().ProfileId(std::string("Prof1"));
    gm->GetSaveData().fishData->maxWeight[4] = 50000;
    gm->SetWeeklyFishDataUpdateFlag(4, true);
    backend->SendFishData(4);
    backend->SendFishData(4);
    backend->SendFishData(5);
    // Three calls leave two requests open, as the second one for kind 4 is dropped while the first
    // is in flight.
    EXPECT_EQ(store->OpenCalls(), 2u) << "one per kind; kinds go side by side";
    EXPECT_EQ(backend->GetAsyncConnectingCount(), 2);
    Settle();
    ASSERT_EQ(Records("FishRanking_Crappie").size(), 1u);
    EXPECT_EQ(FishId(4), Records("FishRanking_Crappie")[0].ObjectId());
    EXPECT_FALSE(gm->GetWeeklyFishDataUpdateFlag(4)) << "a successful save clears the kind's flag";
    EXPECT_EQ(Records("FishRanking_Crappie")[0].GetString("ProfileId"), "Prof1");
    // The sort value is the weight times 100000, so 50000 becomes 5000000000. That is beyond 32
    // bits, so the field has to be stored and read as a 64-bit number.
    EXPECT_EQ(Records("FishRanking_Crappie")[0].GetInteger("AllSort"), 5000000000);

    // The next upload finds the stored id and updates.
    gm->GetSaveData().fishData->maxWeight[4] = 60000;
    backend->SendFishData(4);
    Settle();
    ASSERT_EQ(Records("FishRanking_Crappie").size(), 1u);
    EXPECT_EQ(Records("FishRanking_Crappie")[0].GetInteger("AllSort"), 6000000000);

    // Small fish: nothing is sent and its flag stays.
    gm->SetWeeklyFishDataUpdateFlag(12, true);
    // The earlier uploads have already saved, so the check compares with this count and not with
    // zero.
    const int saves = store->Calls(CallKind::Save);
    backend->SendFishData(12);
    backend->CheckFishDataProfileIdSame(12);
    backend->GetWeeklyFishData(12);
    backend->GetAllFishDataOwnRank(12);
    // One check covers the four calls above, since a request from any of them would still be open.
    EXPECT_EQ(store->OpenCalls(), 0u);
    EXPECT_EQ(store->Calls(CallKind::Save), saves);
    EXPECT_TRUE(gm->GetWeeklyFishDataUpdateFlag(12));
}

TEST_F(ProfileUpload, AFailedFishSaveIsFoundAgainByProfileId) {
    FetchAt(tarn::test::ServerTimeOfDay(10));
    gm->NiftyCloudData().ProfileId(std::string("Prof1"));
    store->FailNext(CallKind::Save);
    // Lowered first, so that finding it raised afterwards can be put down to the failed save.
    gm->SetWeeklyFishDataUpdateFlag(2, false);
    backend->SendFishData(2);
    Settle();
    EXPECT_TRUE(backend->IsConnectError());
    EXPECT_FALSE(backend->SendCheck(K::FISH_DATA));
    EXPECT_TRUE(gm->GetWeeklyFishDataUpdateFlag(2)) << "a failed save marks the kind again";
    EXPECT_FALSE(FishId(2));
    // The save went through on the store after all; the answer was what got lost.
    eng::net::Record mine("FishRanking_BlueGill");
    // The profile id is the field the re-find goes by; the game itself has no id for this kind at
    // this point.
    mine.Set("ProfileId", std::string("Prof1"));
    std::string existing;
    store->Save(mine, [&](const eng::net::Answer& a) { existing = a.records.at(0).ObjectId(); });
    Settle();
    ASSERT_FALSE(existing.empty());
    backend->OneMoreSendCheck();
    Step(2);
    Settle();
    // Two things follow from the resend check: the id is taken over from the store, and an upload
    // then updates that record, which lowers the flag again.
    EXPECT_EQ(FishId(2), existing) << "the re-find keeps the id it found";
    EXPECT_EQ(Records("FishRanking_BlueGill").size(), 1u) << "the upload after it updated, made none";
    EXPECT_FALSE(gm->GetWeeklyFishDataUpdateFlag(2));
    EXPECT_FALSE(backend->IsConnectError());
}

TEST_F(ProfileUpload, AFailedFishFindOnlyClearsTheInFlightFlag) {
    // A stored id makes the upload begin with a query, which is the step this test lets fail.
    gm->NiftyCloudData().WeeklyFishDataId()[7] = std::string("Carp0001");
    gm->SetWeeklyFishDataUpdateFlag(7, true);
    store->FailNext(CallKind::Find);
    backend->SendFishData(7);
    Settle();
    // Unlike a failed profile query, a failed fish query raises no connection error; the raised
    // update flag is what keeps the upload due.
    EXPECT_FALSE(backend->IsConnectError());
    EXPECT_TRUE(gm->GetWeeklyFishDataUpdateFlag(7)) << "the next outing's end tries again";
    EXPECT_EQ(store->Calls(CallKind::Save), 0);
    backend->SendFishData(7);
    EXPECT_EQ(store->OpenCalls(), 1u) << "the in-flight flag is clear";
}

TEST_F(ProfileUpload, TheTournamentLobbyMakesAProfileForAnEmptyIdToo) {
    // An empty id names no record: the lobby's opening makes the profile as for an absent one.
    for (const std::optional<std::string>& stored :
         {std::optional<std::string>(), std::optional<std::string>("")}) {
        // The profile made for the absent id must not be there in the second pass, or the count of
        // one would not hold.
        store = tarn::test::InstallMemoryBackend({tarn::test::SettingsRecord()});
        store->SetAutoDeliver(false);
        gm->NiftyCloudData().ProfileId(stored);
        auto* lobby = eng::GameObject::Create("TournamentGUI")->AddComponent<tarn::TournamentGUI>();
        lobby->openTournamentGUI(false);
        Settle();
        backend->IsSendFlagInit();
        // The message prints whether an id was stored, which tells the absent case from the empty
        // one.
        ASSERT_EQ(Records("ProfileData").size(), 1u) << stored.has_value();
        EXPECT_EQ(ProfileId(), Records("ProfileData")[0].ObjectId());
    }
}

}  // namespace
