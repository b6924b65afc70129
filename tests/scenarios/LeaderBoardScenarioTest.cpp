// The leaderboards as a player reaches them: from the main menu's rankings button to the index,
// today's tournament board and the mission board, each built from the store's records (other
// players, computer entrants, the player's own entry), the own row, taps on rows and the way back
// to the opener; from the lobby the board of its tournament; from the mission screen the mission
// board, which returns there. One run goes through the embedded store as tarn plays it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Backend.h"
#include "engine/net/Installation.h"
#include "engine/net/SqliteBackend.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/menus/ProfileGUI.h"
#include "game/modes/tournaments/TournamentGUI.h"
#include "game/online/BackendSchema.h"
#include "game/rankings/LeaderBoardIndexGUI.h"
#include "game/rankings/MissionRankingGUI.h"
#include "game/rankings/TournamentRankingFishNumGUI.h"
#include "game/shop/DailyBonusGUI.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/MenuFixture.h"

namespace tarn {
namespace {

constexpr int64_t kBoardCycle = 1000000000000;
constexpr int64_t kBoardField = 10000000;
constexpr int kBoardDay = 20;  // tournament 0 of cycle 2: a fish-count tournament
constexpr const char* kOwnId = "ownProfile";

eng::net::Record Entry(const std::string& name, const std::string& profileId, int64_t sort, int face = 1) {
    eng::net::Record r("TournamentData0");
    r.Set("PlayerName", name);
    r.Set("ProfileId", profileId);
    r.Set("avatarFace", int32_t(face));
    r.Set("avatarBody", int32_t(2));
    r.Set("sort", sort);
    return r;
}

int64_t FishScore(int cycle, int count, int64_t weightHundredths) {
    return cycle * kBoardCycle + count * kBoardField + weightHundredths;
}

eng::net::Record Profile(const std::string& id, const std::string& name, int points, int clears) {
    eng::net::Record r("ProfileData");
    r.SetObjectId(id);
    r.Set("PlayerName", name);
    r.Set("AvatarID", int32_t(3));
    r.Set("AvatarClothesID", int32_t(4));
    r.Set("MissionRankingData", int64_t(points) * 10000 + clears);
    return r;
}

class LeaderBoardScenario : public test::MenuFixture {
  protected:
    std::vector<eng::net::Record> Seed() {
        std::vector<eng::net::Record> seed{test::SettingsRecord()};
        // Cycle 2 entries, best first as the store orders them: two players tie at 12 fish and
        // 2500.00 g, a computer entrant, the player, an entry of a later cycle that the board skips,
        // and one that never saw the limits.
        seed.push_back(Entry("Ann", "annProfile", FishScore(2, 12, 250000)));
        seed.push_back(Entry("Ben", "benProfile", FishScore(2, 12, 250000), 25));
        seed.push_back(Entry("Mori", "", FishScore(2, 12, 240000)));
        seed.push_back(Entry("Me", kOwnId, FishScore(2, 11, 300000)));
        seed.push_back(Entry("Later", "laterProfile", FishScore(1, 20, 0)));
        seed.push_back(Profile("annProfile", "Ann", 300, 12));
        seed.push_back(Profile("cidProfile", "Cid", 300, 12));
        seed.push_back(Profile("deeProfile", "Dee", 300, 11));
        seed.push_back(Profile("eveProfile", "Eve", 250, 0));
        seed.push_back(Profile(kOwnId, "Me", 120, 5));
        return seed;
    }
    void ToMainMenu() {
        ASSERT_NO_FATAL_FAILURE(ReachMainMenu());
        gm()->NiftyCloudData().ProfileId(std::string(kOwnId));
    }
    bool Settle() { return test::SettleBackendInFrames(engine()); }
    bool Until(const std::function<bool()>& done) { return RunSettlingUntil(done, 8.0f); }
    static std::string Text(eng::GameObject* row, const char* child) {
        eng::GameObject* go = Under(row, child);
        auto* text = go ? go->GetComponent<eng::SpriteText>() : nullptr;
        return text ? text->text() : std::string("(none)");
    }
    static ProfileGUI* Card() {
        eng::GameObject* root = GameGUIManager::Instance()->mMainMenuGUI->transform()->parent()->gameObject();
        eng::GameObject* go = Under(root, "ProfileGUI");
        return go ? go->GetComponent<ProfileGUI>() : nullptr;
    }
    static eng::GameObject* MenuButton(const char* name) {
        return Under(GameGUIManager::Instance()->mMainMenuGUI->gameObject(), name);
    }
    // The tournament board and the index of the main menu, once the index is open.
    LeaderBoardIndexGUI* OpenIndex() {
        EXPECT_NO_FATAL_FAILURE(Tap(MenuButton("RankingButton")));
        auto* index = GameGUIManager::Instance()->m_LeaderBoardIndexGUI->GetComponent<LeaderBoardIndexGUI>();
        EXPECT_TRUE(index && index->gameObject()->activeInHierarchy());
        return index;
    }
    // The own row's button sits in the middle of the own row; the first row's frame in its row.
    static eng::GameObject* OwnRow(LeaderBoardGUI* board) { return Under(board->mParent.Get(), "PlayerRow"); }

    void CheckTodaysFishCountBoard() {
        LeaderBoardIndexGUI* index = OpenIndex();
        ASSERT_NE(index, nullptr);
        ASSERT_NO_FATAL_FAILURE(Tap(Under(index->gameObject(), "TournamentRankingButton")));
        TournamentRankingFishNumGUI* board = index->mTournamentBoards.fishNum.Get();
        ASSERT_TRUE(Until([&] { return board->IsShown(); }));
        EXPECT_FALSE(index->gameObject()->activeSelf()) << "the board hides its opener";

        struct Row {
            const char* name;
            int place;
            const char* num;
            const char* weight;
            bool profileButton;
        };
        const Row kRows[] = {{"Ann", 1, "12", "2500.00", true},
                             {"Ben", 1, "12", "2500.00", true},
                             {"Mori", 3, "12", "2400.00", false},
                             {"Me", 4, "11", "3000.00", true}};
        ASSERT_EQ(board->DrawnRows().size(), 4u) << "the later cycle's entry is not drawn";
        // Ann and Ben tie; the store may give them in either order.
        const int ann = Text(board->RowObject(0), "Name") == "Ann" ? 0 : 1;
        const int ben = 1 - ann;
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(kRows[k].name);
            const int position = k == 0 ? ann : k == 1 ? ben : k;
            eng::GameObject* row = board->RowObject(position);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->name(), "TournamentRankingFishNumLog" + std::to_string(position));
            EXPECT_EQ(Text(row, "Name"), kRows[k].name);
            EXPECT_EQ(board->DrawnRows()[size_t(position)].place, kRows[k].place);
            EXPECT_EQ(Text(row, "Num"), kRows[k].num);
            EXPECT_EQ(Text(row, "MaxWeight"), kRows[k].weight);
            EXPECT_EQ(Text(row, "MaxWeightUnit"), "g");
            EXPECT_EQ(Under(row, "ProfileButton")->activeSelf(), kRows[k].profileButton);
        }
        // A face id of 25 from another installation shows picture 0.
        EXPECT_EQ(Under(board->RowObject(ben), "Image")->GetComponent<eng::Sprite>()->CurrentSpriteName(),
                  std::optional<std::string>("icon_character000"));
        // The player's own entry is in the list: its place is the own place, in one digit where the
        // minus sign stands.
        EXPECT_EQ(board->OwnPlace(), 4);
        EXPECT_TRUE(board->m_PlayerRankNum[3]->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(board->m_PlayerRankNum[3]->transform()->localPosition().x, -352.0f);
        EXPECT_EQ(board->mPlayerValue[0]->text(), "11");
        EXPECT_EQ(board->mPlayerValue[1]->text(), "3000.00");

        // A computer entrant opens nothing; another player's row fetches the card.
        auto* card = Card();
        ASSERT_NE(card, nullptr);
        ASSERT_NO_FATAL_FAILURE(Tap(Under(board->RowObject(2), "Frame")));
        EXPECT_FALSE(card->gameObject()->activeSelf());
        EXPECT_TRUE(board->IsShown());
        ASSERT_NO_FATAL_FAILURE(Tap(Under(board->RowObject(ann), "Frame")));
        ASSERT_TRUE(Until([&] { return card->gameObject()->activeSelf(); }));
        EXPECT_EQ(card->m_PlayerName->text(), "Ann") << "the fetched profile";
        EXPECT_FALSE(board->IsShown());
        ASSERT_NO_FATAL_FAILURE(Tap(Under(card->gameObject(), "BackButton")));
        EXPECT_TRUE(board->IsShown());
        EXPECT_FALSE(gm()->WeeklySelectProfile.mName.has_value()) << "the card forgets what it fetched";

        // The own row opens the own card.
        ASSERT_NO_FATAL_FAILURE(Tap(OwnRow(board)));
        ASSERT_TRUE(Until([&] { return card->gameObject()->activeSelf(); }));
        EXPECT_EQ(card->m_PlayerName->text(), gm()->PlayerName());
        ASSERT_NO_FATAL_FAILURE(Tap(Under(card->gameObject(), "BackButton")));

        // Back to the index, and from it to the main menu.
        ASSERT_NO_FATAL_FAILURE(Tap(Under(board->mParent.Get(), "BackButton")));
        EXPECT_FALSE(board->gameObject()->activeSelf());
        EXPECT_TRUE(index->gameObject()->activeSelf());
        EXPECT_EQ(board->m_ScrollViewContent->transform()->childCount(), 0) << "closing takes the rows away";
        EXPECT_EQ(gm()->GameStatus(), GameManager::GameStatusNum::Ranking);
    }
};

TEST_F(LeaderBoardScenario, TodaysTournamentBoardFromTheIndexOnTheEmbeddedStore) {
    // The embedded store as tarn opens it: seeded with the settings and the computer entrants, and
    // here the entries of the other installations that share it.
    eng::net::SqliteBackend::Options o;
    o.path = data().File("backend.db");
    o.installation = eng::net::LoadOrCreateInstallationId(data().Path());
    const std::vector<eng::net::Record> seed = Seed();
    o.seed = [seed] {
        std::vector<eng::net::Record> all = BackendSchema::SeedRecords();
        all.insert(all.end(), seed.begin() + 1, seed.end());
        return all;
    };
    eng::net::Net::Install(std::make_shared<eng::net::SqliteBackend>(BackendSchema::Schema(), o));
    ToMainMenu();
    const int d = NCMBEventManager::EventCourseDay();
    ASSERT_GT(d, 0);
    LeaderBoardIndexGUI* index = OpenIndex();
    ASSERT_NE(index, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(Under(index->gameObject(), "TournamentRankingButton")));
    TournamentRankingGUI* board =
        index->mTournamentBoards.ForCondition(int(gm()->GetTournamentData().condition));
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(Until([&] { return board->IsShown(); }));
    EXPECT_EQ(board->mEventCourseDay, d);
    // Today's computer entrants are of an older cycle until the lobby refreshes them; what is drawn
    // is of today's cycle only, and never more than 20 rows.
    EXPECT_LE(board->DrawnRows().size(), 20u);
    EXPECT_EQ(board->OwnPlace() < 0 || board->OwnPlace() >= 1, true);
    ASSERT_NO_FATAL_FAILURE(Tap(Under(board->mParent.Get(), "BackButton")));
    EXPECT_TRUE(index->gameObject()->activeSelf());
}

TEST_F(LeaderBoardScenario, TodaysFishCountBoardShowsPlacesCellsAndCardsAndReturnsToTheIndex) {
    auto store = test::InstallMemoryBackend(Seed());
    store->SetServerTime({test::ServerTimeOfDay(kBoardDay)});
    ToMainMenu();
    ASSERT_EQ(NCMBEventManager::EventCourseDay(), kBoardDay);
    // The player entered tournament 0 in this cycle with 11 fish, the heaviest 3000.00 g.
    gm()->PlayerData().setTournamentParticipationIndex(0, kBoardDay / 10);
    gm()->setTournamentRankingScoreIndex(0, FishScore(2, 11, 300000));
    CheckTodaysFishCountBoard();
}

TEST_F(LeaderBoardScenario, TheMissionBoardFromTheIndexAndFromTheMissionScreen) {
    auto store = test::InstallMemoryBackend(Seed());
    store->SetServerTime({test::ServerTimeOfDay(kBoardDay)});
    ToMainMenu();
    gm()->SetMissionTotalPoint(120);
    gm()->SetMissionTotalClear(5);
    LeaderBoardIndexGUI* index = OpenIndex();
    ASSERT_NE(index, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(Under(index->gameObject(), "MissionRankingButton")));
    MissionRankingGUI* board = index->mMissionRanking.Get();
    ASSERT_TRUE(Until([&] { return board->IsShown(); }));
    struct Row {
        const char* name;
        int place;
        const char* points;
        const char* clears;
    };
    // Eve's 0 clears keep her off the board; equal points with fewer clears do not share a place.
    const Row kRows[] = {
        {"Ann", 1, "300", "12"}, {"Cid", 1, "300", "12"}, {"Dee", 3, "300", "11"}, {"Me", 4, "120", "5"}};
    ASSERT_EQ(board->DrawnRows().size(), 4u);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(kRows[k].name);
        eng::GameObject* row = board->RowObject(k);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->name(), "TotalMissionRankingLog" + std::to_string(k));
        // Ann and Cid tie; the store may give them in either order.
        const std::string name = Text(row, "Name");
        if (k < 2)
            EXPECT_TRUE(name == "Ann" || name == "Cid") << name;
        else
            EXPECT_EQ(name, kRows[k].name);
        EXPECT_EQ(board->DrawnRows()[size_t(k)].place, kRows[k].place);
        EXPECT_EQ(Text(row, "TotalPoint"), kRows[k].points);
        EXPECT_EQ(Text(row, "TotalClear"), kRows[k].clears);
    }
    EXPECT_EQ(board->OwnPlace(), 4);
    EXPECT_EQ(board->mPlayerValue[0]->text(), "120");
    EXPECT_EQ(board->mPlayerValue[1]->text(), "5");

    // A listed player's card opens at once from the listed profile.
    auto* card = Card();
    ASSERT_NO_FATAL_FAILURE(Tap(Under(board->RowObject(2), "Frame")));
    EXPECT_TRUE(card->gameObject()->activeSelf());
    EXPECT_EQ(card->m_PlayerName->text(), "Dee");
    ASSERT_NO_FATAL_FAILURE(Tap(Under(card->gameObject(), "BackButton")));
    EXPECT_TRUE(board->IsShown());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(board->mParent.Get(), "BackButton")));
    EXPECT_TRUE(index->gameObject()->activeSelf()) << "opened from the index, back to the index";

    // From the mission screen the board returns there, and the next opening from the index
    // returns to the index again.
    ASSERT_NO_FATAL_FAILURE(Tap(Under(index->gameObject(), "BackButton")));
    ASSERT_NO_FATAL_FAILURE(Tap(MenuButton("MissionButton")));
    eng::GameObject* missions = GameGUIManager::Instance()->m_MissionStageSelectGUI.Get();
    ASSERT_TRUE(Until([&] { return missions->activeSelf(); }));
    ASSERT_NO_FATAL_FAILURE(Tap(Under(missions, "RankingButton")));
    EXPECT_FALSE(missions->activeSelf());
    ASSERT_TRUE(Until([&] { return board->IsShown(); }));
    ASSERT_NO_FATAL_FAILURE(Tap(Under(board->mParent.Get(), "BackButton")));
    EXPECT_TRUE(missions->activeSelf());
    EXPECT_FALSE(index->gameObject()->activeSelf());
    EXPECT_FALSE(GameGUIManager::Instance()->MissionToSelectMissionRanking());
}

TEST_F(LeaderBoardScenario, TheLobbyOpensTheBoardOfItsTournamentAndGetsItBack) {
    auto store = test::InstallMemoryBackend(Seed());
    store->SetServerTime({test::ServerTimeOfDay(kBoardDay)});
    ToMainMenu();
    ASSERT_NO_FATAL_FAILURE(Tap(MenuButton("TournamentButton")));
    TournamentGUI* lobby = GameGUIManager::Instance()->m_TournamentGUI.Get();
    ASSERT_TRUE(Until([&] { return lobby->IsOpen(); }));
    ASSERT_NO_FATAL_FAILURE(Tap(Under(lobby->mLobby.Get(), "RankingButton")));
    auto* board = GameGUIManager::Instance()
                      ->m_LeaderBoardIndexGUI->GetComponent<LeaderBoardIndexGUI>()
                      ->mTournamentBoards.fishNum.Get();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(Until([&] { return board->IsShown(); }));
    EXPECT_EQ(board->mEventCourseDay, kBoardDay);
    EXPECT_FALSE(lobby->mLobby->activeSelf());
    // Not entered in this cycle: the minus sign and the dashes.
    EXPECT_TRUE(board->m_PlayerRankNum[3]->gameObject()->activeSelf());
    EXPECT_EQ(board->m_PlayerRankNum[3]->CurrentSpriteName(), std::optional<std::string>("num_b_minus"));
    EXPECT_EQ(board->mPlayerValue[0]->text(), "  -  ");
    ASSERT_NO_FATAL_FAILURE(Tap(Under(board->mParent.Get(), "BackButton")));
    EXPECT_TRUE(lobby->IsOpen()) << "back to the lobby";
    EXPECT_EQ(gm()->GameStatus(), GameManager::GameStatusNum::Tournament);
}

}  // namespace
}  // namespace tarn
