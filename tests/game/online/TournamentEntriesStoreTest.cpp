// The tournament classes as the stores hold them: the computer entrants' refresh (a stale one made
// anew for the cycle and saved, a current one saved back unchanged, a player's record never taken
// for one), the top rankers, and on the embedded store the whole round: refresh, the player's
// upload, the board with the entry in its place, the own place and the replay rivals without the
// player.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/net/SqliteBackend.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/TournamentReplayData.h"
#include "game/modes/tournaments/TournamentNpcEntry.h"
#include "game/online/BackendSchema.h"
#include "game/online/TournamentEntryLink.h"
#include "tests/game/online/OnlineFixture.h"

namespace {

using eng::net::CallKind;
using eng::net::Record;
using tarn::NCMBEventManager;
constexpr int64_t kStoreCycle = 1000000000000;

// The tournament rules' makers of computer entrants and a packer that answers a fixed score.
void InstallEntryRules(tarn::GameManager* gm, int64_t score) {
    tarn::TournamentEntryLink::Hooks hooks;
    hooks.packScore = [gm, score] {
        gm->setTournamentRankingScore(score);
        return score;
    };
    hooks.regenerateNpc = [gm](Record& r, int n, int cycle) {
        return tarn::TournamentNpcEntry::Regenerate(*gm, r, n, cycle);
    };
    tarn::TournamentEntryLink::Install(std::move(hooks));
}

Record Computer(int n, int npcNum, int64_t sort) {
    Record r("TournamentData" + std::to_string(n));
    r.Set("PlayerName", std::string("Old"));
    r.Set("NPCNum", int32_t(npcNum));
    r.Set("ProfileId", std::string());
    r.Set("sort", sort);
    return r;
}

class TournamentEntriesStore : public tarn::test::OnlineFixture {
  protected:
    std::vector<Record> Entries(int n) const {
        std::vector<Record> out;
        for (const auto& [id, stored] : store->GetStore().records)
            if (stored.record.ClassName() == "TournamentData" + std::to_string(n))
                out.push_back(stored.record);
        return out;
    }
    void Settle() { ASSERT_TRUE(tarn::test::SettleBackend()); }
};

TEST_F(TournamentEntriesStore, AStaleComputerEntrantIsMadeAnewAndACurrentOneSavedBackUnchanged) {
    // Day 37: tournament 7 of cycle 3. Entrant 1 is of cycle 2, entrant 2 already of cycle 3; a
    // player's record that carries a number is no computer entrant.
    Record player = Computer(7, 3, 2 * kStoreCycle + 5);
    player.Set("ProfileId", std::string("someone1"));
    Store({tarn::test::SettingsRecord(), Computer(7, 1, 2 * kStoreCycle + 99),
           Computer(7, 2, 3 * kStoreCycle + 7), player});
    InstallEntryRules(gm, 0);
    NCMBEventManager::SetEventCourseDay(37);
    gm->TournamentIndex = 0;
    backend->UpdateNPCEventData(0);
    EXPECT_EQ(backend->GetSyncConnectingCount(), 10) << "ten finds in flight together";
    Settle();
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);
    EXPECT_EQ(store->Calls(CallKind::Find), 10);
    EXPECT_EQ(store->Calls(CallKind::Save), 2) << "both computer entrants are saved back";
    for (const Record& r : Entries(7)) {
        const int npc = int(r.GetInteger("NPCNum").value_or(0));
        const int64_t sort = r.GetInteger("sort").value_or(0);
        if (npc == 1) {
            EXPECT_EQ(sort / kStoreCycle, 3) << "made anew for cycle 3";
            EXPECT_NE(r.GetString("PlayerName"), "Old");
            ASSERT_NE(r.GetAs<std::vector<int32_t>>("playDataTime"), nullptr);
            EXPECT_EQ(r.GetAs<std::vector<int32_t>>("playDataTime")->size(), 20u);
            EXPECT_TRUE(r.Has("DebugRangeWeight"));
        } else if (npc == 2) {
            EXPECT_EQ(sort, 3 * kStoreCycle + 7);
            EXPECT_EQ(r.GetString("PlayerName"), "Old");
        } else {
            EXPECT_EQ(sort, 2 * kStoreCycle + 5) << "the player's record is left alone";
        }
    }
    // A failed find leaves that entrant as it is and only sets the error flag.
    store->FailNext(CallKind::Find, eng::net::Error::Code::StoreFailure, 10);
    backend->UpdateNPCEventData(0);
    Settle();
    EXPECT_TRUE(backend->IsConnectError());
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);
    EXPECT_FALSE(backend->ErrorLogCheckActive());
}

TEST_F(TournamentEntriesStore, TheTopRankersAreTheCyclesTenBestWithTheirDefaults) {
    std::vector<Record> seed{tarn::test::SettingsRecord()};
    for (int i = 0; i < 12; ++i) {
        Record r = Computer(3, i + 1, 5 * kStoreCycle + i);
        r.Set("PlayerName", "E" + std::to_string(i));
        r.Set("avatarFace", int32_t(i));
        r.Set("avatarBody", int32_t(i == 11 ? 40 : i));
        seed.push_back(r);
    }
    Record bare("TournamentData3");  // no keys but a score of an earlier cycle: not on this board
    bare.Set("sort", 4 * kStoreCycle + 999);
    seed.push_back(bare);
    Record noName("TournamentData3");
    noName.Set("sort", 5 * kStoreCycle + 50);
    seed.push_back(noName);
    Store(seed);
    backend->GetTournamentTopRankerData(53);
    EXPECT_EQ(backend->GetSyncConnectingCount(), 1);
    Settle();
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);
    ASSERT_EQ(gm->TournamentTopRankerDataNum, 10);
    const auto& top = gm->setTournamentTopRankerData();
    EXPECT_EQ(top[0]->PlayerName, "") << "a missing name is empty";
    EXPECT_EQ(top[0]->RankingData, 5 * kStoreCycle + 50);
    EXPECT_EQ(top[1]->PlayerName, "E11");
    EXPECT_EQ(top[1]->AvatarClothes, 0) << "clothes 40 is no picture";
    EXPECT_EQ(top[2]->AvatarFace, 10);
    EXPECT_EQ(top[9]->PlayerName, "E3");

    store->FailNext(CallKind::Find);
    backend->GetTournamentTopRankerData(53);
    Settle();
    EXPECT_TRUE(backend->IsConnectError());
    EXPECT_FALSE(top[0]->IsEnablePlayer()) << "cleared";
    EXPECT_FALSE(backend->ErrorLogCheckActive()) << "no window";
}

// The embedded store, as the game runs by default.
class TournamentEntriesEmbedded : public tarn::test::OnlineFixture {
  protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        tarn::test::InstallEmbeddedBackend(data().Path());
    }
    bool Settle() { return tarn::test::SettleBackendInFrames(engine()); }
};

TEST_F(TournamentEntriesEmbedded, TheSeededEntrantsAreRefreshedAndThePlayersEntryTakesItsPlace) {
    // Day 21: tournament 1 of cycle 2.
    NCMBEventManager::SetEventCourseDay(21);
    gm->TournamentIndex = 0;
    gm->GetTournamentNum = 1;
    gm->GetStartTournamentDayNum = 21;
    InstallEntryRules(gm, 2 * kStoreCycle + 99 * 10000000 + 1);  // 99 fish: above every computer entrant
    backend->UpdateNPCEventData(0);
    ASSERT_TRUE(Settle());
    backend->GetTournamentRankingData(21);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(gm->TournamentRank, 10) << "the ten seeded entrants, made anew for cycle 2";
    for (int i = 0; i < 10; ++i) EXPECT_EQ(gm->TournamentRanking[size_t(i)].mRankingData / kStoreCycle, 2);

    gm->NiftyCloudData().ProfileId(std::string("embedded1"));
    gm->PlayerName("Noa");
    gm->TournamentReplayDataPlayer.Initialize();
    backend->CheckTournamentProfileIdSame();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(gm->NiftyCloudData().TournamentDataId()[1]) << "no entry yet; no computer entrant taken";
    backend->SetTournamentData();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(gm->NiftyCloudData().TournamentDataId()[1]);

    backend->GetTournamentRankingData(21);
    backend->GetTournamentRankingDataOwnRank(21, 2);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(gm->TournamentRank, 11);
    EXPECT_EQ(gm->TournamentRanking[0].mPlayerName, std::optional<std::string>("Noa"));
    EXPECT_EQ(gm->TournamentPlayerRank, 1);
    backend->GetTournamentReplayDataNpc();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(gm->TournamentReplayDataNumNpc, 10);
    for (const auto& rival : gm->TournamentReplayDataNpc()) EXPECT_NE(rival->PlayerName, "Noa");
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);
}

}  // namespace
