// The player's tournament entry on the in-process store: created with its id kept, found again by
// that id (made anew when it is gone), nothing sent for a lower score, the catch log only when its
// level is not below the one sent, the closed tournament's window and computer refresh, the retry
// of a failed save with the stored score, single-flight, the own-record lookup that never takes a
// computer entrant's record, and a blocking count that every answer lowers exactly once.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/debug/DebugManager.h"
#include "game/debug/DebugParams.h"
#include "game/online/TournamentEntryLink.h"
#include "tests/game/online/OnlineFixture.h"

namespace {

using eng::net::CallKind;
using eng::net::Record;
using tarn::NCMBEventManager;
using SendKind = NCMBEventManager::SEND_CHECK_NUM;
constexpr int64_t kEntryCycle = 1000000000000;

class TournamentUpload : public tarn::test::OnlineFixture {
  protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        // Day 42: tournament 2 is today's, 3 tomorrow's; cycle 4.
        NCMBEventManager::SetEventCourseDay(42);
        gm->GetTournamentNum = 2;
        gm->GetStartTournamentDayNum = 42;
        gm->TournamentIndex = 0;
        gm->NiftyCloudData().ProfileId(std::string("own00001"));
        gm->PlayerName("Kei");
        gm->TournamentReplayDataPlayer.Initialize();
        gm->TournamentReplayDataPlayer.playDataTime[0] = 35;
        gm->TournamentReplayDataPlayer.playDataFishKind[0] = 1;
        gm->TournamentReplayDataPlayer.playDataWeight[0] = 123400;
        gm->TournamentReplayDataPlayer.playDataLength[0] = 4100;
        gm->TournamentReplayDataPlayer.playDataLvID = 42;
        Pack(4 * kEntryCycle + 20000000 + 123400);
    }
    // The outing's packer as the catch ledger acts: keeps the best of the cycle, answers the score.
    void Pack(int64_t score) {
        nextScore = score;
        tarn::TournamentEntryLink::Hooks hooks;
        hooks.packScore = [this] {
            ++packs;
            gm->setTournamentRankingScore(nextScore);
            return nextScore;
        };
        tarn::TournamentEntryLink::Install(std::move(hooks));
    }
    std::vector<Record> Entries(int n = 2) const {
        std::vector<Record> out;
        for (const auto& [id, stored] : store->GetStore().records)
            if (stored.record.ClassName() == "TournamentData" + std::to_string(n))
                out.push_back(stored.record);
        return out;
    }
    std::optional<std::string>& KeptId(int n = 2) {
        return gm->NiftyCloudData().TournamentDataId()[size_t(n)];
    }
    void Settle() { ASSERT_TRUE(tarn::test::SettleBackend()); }
    int Window() const { return backend->ErrorLogCheckActive() ? backend->ErrorWindow()->WindowType() : -1; }

    int64_t nextScore = 0;
    int packs = 0;
};

TEST_F(TournamentUpload, AFirstEntryIsCreatedAndItsIdKeptThenTheSameRecordIsUpdated) {
    backend->SetTournamentData();
    EXPECT_EQ(backend->GetSyncConnectingCount(), 1) << "the callers wait for the entry";
    EXPECT_EQ(gm->PlayerData().getTournamentParticipationIndex(2), 4);
    EXPECT_TRUE(gm->PlayerData().getTournamentParticipationFlag(2));
    Settle();
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);
    ASSERT_EQ(Entries().size(), 1u);
    const Record entry = Entries()[0];
    EXPECT_EQ(KeptId(), entry.ObjectId());
    EXPECT_EQ(entry.GetString("PlayerName"), "Kei");
    EXPECT_EQ(entry.GetString("ProfileId"), "own00001");
    EXPECT_EQ(entry.GetString("Device"), "その他");
    EXPECT_EQ(entry.GetInteger("sort"), 4 * kEntryCycle + 20000000 + 123400);
    EXPECT_EQ(entry.GetInteger("playDataLvID"), 42);
    EXPECT_EQ(entry.GetAs<std::vector<int32_t>>("playDataWeight")->at(0), 123400);
    EXPECT_EQ(entry.GetAs<std::vector<int32_t>>("playDataTime")->size(), 20u);
    EXPECT_FALSE(entry.Has("NPCNum"));
    EXPECT_FALSE(entry.Has("PlayTournamentNum")) << "a debug key, never in a released build";
    EXPECT_FALSE(entry.Has("PlayFishSize"));
    EXPECT_EQ(gm->getTournamentRankingScore2(2), 4 * kEntryCycle + 20000000 + 123400);
    EXPECT_EQ(gm->GetPlayDataLvID(2), 42);
    EXPECT_TRUE(backend->SendCheck(SendKind::TOURNAMENT));
    // "cloudpack.dat" holds the id at once, as the next launch reads it.
    tarn::SaveData reread;
    reread.Load();
    EXPECT_EQ(reread.m_NiftyCloud->TournamentDataId()[2], entry.ObjectId());

    Pack(4 * kEntryCycle + 30000000 + 123400);
    backend->SetTournamentData();
    Settle();
    ASSERT_EQ(Entries().size(), 1u) << "found by its id and updated";
    EXPECT_EQ(Entries()[0].GetInteger("sort"), 4 * kEntryCycle + 30000000 + 123400);
    EXPECT_EQ(store->Calls(CallKind::Find), 1);
}

TEST_F(TournamentUpload, AKeptIdThatNamesNoOwnRecordGetsANewEntry) {
    Record computer("TournamentData2");
    computer.Set("NPCNum", int32_t(4));
    computer.Set("ProfileId", std::string());
    computer.Set("sort", int64_t(4 * kEntryCycle));
    tarn::test::InstallMemoryBackend({tarn::test::SettingsRecord(), computer}).swap(store);
    store->SetAutoDeliver(false);
    const std::string computerId = Entries()[0].ObjectId();
    struct Case {
        const char* what;
        std::string keptId;
    };
    const Case cases[] = {
        {"a record gone from the store", "gone0001"},
        {"a computer entrant's record that an older run adopted", computerId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeptId() = c.keptId;
        gm->setTournamentRankingScore2(2, 0);
        const size_t before = Entries().size();
        backend->SetTournamentData();
        Settle();
        ASSERT_EQ(Entries().size(), before + 1);
        ASSERT_TRUE(KeptId());
        EXPECT_NE(*KeptId(), c.keptId) << "the new entry's id replaces the old one";
    }
    for (const Record& r : Entries())
        if (r.Has("NPCNum")) {
            EXPECT_EQ(r.GetString("ProfileId"), "") << "the computer entrant is untouched";
        }
}

TEST_F(TournamentUpload, ALowerScoreSendsNothingAndALowerLevelKeepsTheCatchLogSentBefore) {
    backend->SetTournamentData();
    Settle();
    const int saves = store->Calls(CallKind::Save);

    // A second outing of the occurrence with less: nothing sent, no window, still entered.
    gm->PlayerData().setTournamentParticipationFlag(2, false);
    Pack(4 * kEntryCycle + 10000000);
    backend->SetTournamentData();
    Settle();
    EXPECT_EQ(store->Calls(CallKind::Save), saves);
    EXPECT_EQ(Window(), -1);
    EXPECT_TRUE(gm->PlayerData().getTournamentParticipationFlag(2));
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);

    // A better score from a catch log of a lower level: the score goes, the log sent before stays.
    Pack(4 * kEntryCycle + 90000000);
    gm->TournamentReplayDataPlayer.playDataLvID = 41;
    gm->TournamentReplayDataPlayer.playDataWeight[0] = 777;
    backend->SetTournamentData();
    Settle();
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries()[0].GetInteger("sort"), 4 * kEntryCycle + 90000000);
    EXPECT_EQ(Entries()[0].GetInteger("playDataLvID"), 42);
    EXPECT_EQ(Entries()[0].GetAs<std::vector<int32_t>>("playDataWeight")->at(0), 123400);
    EXPECT_EQ(gm->GetPlayDataLvID(2), 42);
}

TEST_F(TournamentUpload, AClosedTournamentOpensItsWindowAndRefreshesTheComputerEntrants) {
    NCMBEventManager::SetEventCourseDay(44);  // tournament 2 closed; 4 and 5 are open
    gm->TournamentIndex = 1;
    backend->SetTournamentData();
    EXPECT_EQ(Window(), NCMBEventManager::TOURNAMENT_END_FINAL);
    EXPECT_TRUE(gm->IsCheckNPCUpdataFlag);
    EXPECT_EQ(backend->GetSyncConnectingCount(), 10) << "the ten computer entrants of tomorrow are asked";
    Settle();
    EXPECT_EQ(store->Calls(CallKind::Find), 10);
    EXPECT_EQ(store->Calls(CallKind::Save), 0);
    EXPECT_EQ(packs, 0) << "nothing scored";
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);
    backend->ErrorWindow()->closeDialog();
    NCMBEventManager::SetEventCourseDay(42);
    backend->SetTournamentData();
    EXPECT_EQ(backend->GetSyncConnectingCount(), 1) << "the in-flight mark was cleared";
}

TEST_F(TournamentUpload, AFailedSaveAndItsRetrySendTheStoredScoreWithoutScoringAgain) {
    store->FailNext(CallKind::Save);
    backend->SetTournamentData();
    Settle();
    EXPECT_EQ(Window(), NCMBEventManager::TOURNAMENT_SEND_RETRY);
    EXPECT_FALSE(backend->SendCheck(SendKind::TOURNAMENT));
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);
    EXPECT_EQ(Entries().size(), 0u);
    EXPECT_FALSE(KeptId());
    ASSERT_EQ(packs, 1);

    // Window 12's Yes: the stored score goes; the outing's fish are not counted again.
    backend->ErrorWindow()->closeYes();
    Settle();
    EXPECT_EQ(packs, 1);
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries()[0].GetInteger("sort"), 4 * kEntryCycle + 20000000 + 123400);
    EXPECT_TRUE(backend->SendCheck(SendKind::TOURNAMENT));
    EXPECT_EQ(KeptId(), Entries()[0].ObjectId());
}

TEST_F(TournamentUpload, TheNextOutingAfterAFailureScoresItsOwnCatches) {
    store->FailNext(CallKind::Save);
    backend->SetTournamentData();
    Settle();
    ASSERT_FALSE(backend->SendCheck(SendKind::TOURNAMENT));
    backend->ErrorWindow()->closeDialog();  // the player leaves through window 13
    // The next outing begins as every outing does.
    backend->IsSendFlagInit();
    Pack(4 * kEntryCycle + 40000000 + 123400);
    backend->SetTournamentData();
    Settle();
    EXPECT_EQ(packs, 2);
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries()[0].GetInteger("sort"), 4 * kEntryCycle + 40000000 + 123400);
}

TEST_F(TournamentUpload, ABetterResultWhoseUploadWasGivenUpGoesWithTheNextOuting) {
    // A great first outing whose save fails, and the player leaves; a weaker second outing.
    Pack(4 * kEntryCycle + 90000000);
    store->FailNext(CallKind::Save);
    backend->SetTournamentData();
    Settle();
    backend->ErrorWindow()->closeDialog();
    backend->IsSendFlagInit();
    Pack(4 * kEntryCycle + 10000000);
    backend->SetTournamentData();
    Settle();
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries()[0].GetInteger("sort"), 4 * kEntryCycle + 90000000) << "the cycle's best";
    EXPECT_EQ(gm->getTournamentRankingScore2(2), 4 * kEntryCycle + 90000000);
}

TEST_F(TournamentUpload, OneUploadAtATimeAndNoneWithoutANetwork) {
    backend->SetTournamentData();
    backend->SetTournamentData();
    backend->SetTournamentData();
    Settle();
    EXPECT_EQ(store->Calls(CallKind::Save), 1);
    EXPECT_EQ(packs, 1);

    store->SetReachability(eng::net::Reachability::NotReachable);
    backend->SetTournamentData();
    EXPECT_EQ(Window(), NCMBEventManager::TOURNAMENT_SEND_RETRY);
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);
    EXPECT_EQ(store->Calls(CallKind::Save), 1);
}

TEST_F(TournamentUpload, ALookupFailureLetsTheRetryScoreTheOuting) {
    backend->SetTournamentData();
    Settle();
    store->FailNext(CallKind::Find);
    Pack(4 * kEntryCycle + 50000000);
    backend->SetTournamentData();
    Settle();
    EXPECT_EQ(Window(), NCMBEventManager::TOURNAMENT_SEND_RETRY);
    EXPECT_TRUE(backend->SendCheck(SendKind::TOURNAMENT)) << "nothing was scored yet";
    EXPECT_EQ(packs, 1);
    backend->ErrorWindow()->closeYes();
    Settle();
    EXPECT_EQ(packs, 2);
    EXPECT_EQ(Entries()[0].GetInteger("sort"), 4 * kEntryCycle + 50000000);
}

TEST_F(TournamentUpload, ADayThatTurnsDuringTomorrowsOutingKeepsTheTournamentsOwnCycleAndSlot) {
    // Lobby on day 59 (cycle 5) for tomorrow's tournament 0 (day 60, cycle 6); the upload comes on
    // day 60, when tournament 0 is today's: still cycle 6 and slot 0, not day 61's.
    NCMBEventManager::SetEventCourseDay(59);
    gm->GetTournamentNum = 0;
    gm->GetStartTournamentDayNum = 59;
    gm->TournamentIndex = 1;
    NCMBEventManager::SetEventCourseDay(60);
    Pack(6 * kEntryCycle + 10000000);
    backend->SetTournamentData();
    Settle();
    EXPECT_EQ(gm->PlayerData().getTournamentParticipationIndex(0), 6);
    EXPECT_EQ(gm->GetPlayDataLvID(0), 42);
    EXPECT_EQ(gm->GetPlayDataLvID(1), 0) << "the following tournament's slot is left alone";
    ASSERT_EQ(Entries(0).size(), 1u);
}

TEST_F(TournamentUpload, TheOwnRecordLookupTakesOnlyThePlayersOwnRecord) {
    Record computer("TournamentData2");
    computer.Set("NPCNum", int32_t(1));
    computer.Set("ProfileId", std::string());
    Record mine("TournamentData2");
    mine.Set("ProfileId", std::string("own00001"));
    mine.Set("sort", int64_t(4 * kEntryCycle + 5));
    tarn::test::InstallMemoryBackend({tarn::test::SettingsRecord(), computer, mine}).swap(store);
    store->SetAutoDeliver(false);
    std::string mineId;
    for (const Record& r : Entries())
        if (!r.Has("NPCNum")) mineId = r.ObjectId();

    // Without a profile id of its own the player asks nothing: the empty id is a computer entrant's.
    gm->NiftyCloudData().ProfileId(std::nullopt);
    backend->CheckTournamentProfileIdSame();
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);
    Settle();
    EXPECT_EQ(store->Calls(CallKind::Find), 0);
    EXPECT_FALSE(KeptId());

    gm->NiftyCloudData().ProfileId(std::string("own00001"));
    backend->CheckTournamentProfileIdSame();
    EXPECT_EQ(backend->GetSyncConnectingCount(), 1);
    Settle();
    EXPECT_EQ(KeptId(), mineId);
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);

    // A tournament closed meanwhile: window 9, no lookup.
    NCMBEventManager::SetEventCourseDay(50);
    backend->CheckTournamentProfileIdSame();
    EXPECT_EQ(Window(), NCMBEventManager::TOURNAMENT_END_FINAL);
    EXPECT_EQ(store->Calls(CallKind::Find), 1);
}

TEST_F(TournamentUpload, AFailedAnswerLowersTheBlockingCountOnlyForItsOwnRequest) {
    // The board fails and opens its window while another request of the screen is still out.
    store->FailNext(CallKind::Find);
    backend->GetTournamentRankingData(42);
    backend->AddSyncConnectingCount(1);  // the own place, not yet answered
    EXPECT_EQ(backend->GetSyncConnectingCount(), 2);
    store->Deliver();
    EXPECT_EQ(Window(), 15);
    EXPECT_EQ(backend->GetSyncConnectingCount(), 1) << "the screen still waits for the other answer";
}

TEST_F(TournamentUpload, TheDebugWritersWriteOnlyInADevelopmentBuildInDebugMode) {
    // The scene's own debug manager when it has one, with its parameters in debug mode.
    tarn::DebugManager* debug =
        tarn::DebugManager::IsCreateAlive()
            ? tarn::DebugManager::Instance()
            : eng::GameObject::Create("DebugManager")->AddComponent<tarn::DebugManager>();
    debug->debugParams = std::make_shared<tarn::DebugParams>();
    debug->debugParams->isDebugMode = true;
    gm->m_TournamentDataTbl.rows.at(2).condition = tarn::GameManagerTypes::TournamentConditionType::FishNum;
    backend->SetTournamentDummyData();
    backend->SetNpcTournamentData(0);
    Settle();
    if constexpr (!tarn::DebugParams::DevelopmentBuild) {
        EXPECT_EQ(store->Calls(CallKind::Save), 0) << "a released build writes no shared records";
        return;
    }
    // A development build in debug mode: a dummy entry of today's tournament 2 and cycle 4, twenty
    // catches of 1500 g and 26 cm at time 0 (so none counted) under the fish-count rule.
    ASSERT_EQ(Entries().size(), 1u) << "no computer entrant maker is installed in this test";
    const Record dummy = Entries()[0];
    EXPECT_EQ(dummy.GetString("PlayerName")->rfind("TDummy", 0), 0u);
    EXPECT_EQ(dummy.GetInteger("sort"), 4 * kEntryCycle + 150000);
    EXPECT_EQ(dummy.GetInteger("playDataLvID").value_or(-1) / 10, 4);
    debug->debugParams->isDebugMode = false;
    backend->SetTournamentDummyData();
    Settle();
    EXPECT_EQ(Entries().size(), 1u) << "debug mode off: nothing";
}

}  // namespace
