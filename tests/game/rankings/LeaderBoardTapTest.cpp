// Taps on a board's rows, on the boards themselves with their rows built from the record arrays:
// a drag of 5 pixels or more is a scroll, not a tap; a computer entrant opens nothing and plays
// nothing; the own record opens the own card at once on the max-length board and is fetched like
// any other on the fish-count board; the mission board opens every row's card from the listed
// profile; the tapped row's frame is highlighted while its card is on the way and restored after.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/input/Input.h"
#include "engine/net/MemoryBackend.h"
#include "engine/sprite/Sprite.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/types/cTournamentParams.h"
#include "game/online/NCMBEventManager.h"
#include "game/rankings/MissionRankingGUI.h"
#include "game/rankings/TournamentRankingFishNumGUI.h"
#include "game/rankings/TournamentRankingMaxLengthGUI.h"
#include "tests/game/core/gamemanager/GameManagerFixture.h"
#include "tests/support/BackendSupport.h"

namespace {

using tarn::LeaderBoardGUI;
constexpr int64_t kTapCycle = 1000000000000;
constexpr int kTapDay = 25;

struct Opened {
    int index;
    LeaderBoardGUI::OpenProfileNum from;
};

class LeaderBoardTapTest : public tarn::test::GameManagerFixture {
  protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        store = tarn::test::InstallMemoryBackend();
        gm->NiftyCloudData().ProfileId(std::string("me"));
        // Row 0 another player, row 1 a computer entrant, row 2 the player.
        const char* ids[] = {"ann", "", "me"};
        for (int i = 0; i < 3; ++i) {
            tarn::TournamentRankingData& row = gm->TournamentRanking[size_t(i)];
            row.Initialize();
            row.mPlayerName = std::string("P") + std::to_string(i);
            row.mProfileId = std::string(ids[i]);
            row.mRankingData = 2 * kTapCycle + int64_t(30 - i) * 10000000 + 100000;
        }
        gm->TournamentRank = 3;
    }
    template <class Board>
    Board* MakeBoard() {
        eng::GameObject* go = eng::GameObject::Create("Board");
        auto* board = go->AddComponent<Board>();
        board->mParent = eng::GameObject::Create("Parent", go->transform());
        eng::GameObject* content = eng::GameObject::Create("Content", board->mParent->transform());
        board->mContent = content;
        board->m_ScrollViewContent = eng::GameObject::Create("Rows", content->transform());
        board->openProfileCard = [this](LeaderBoardGUI&, int index, LeaderBoardGUI::OpenProfileNum from) {
            opened.push_back({index, from});
        };
        go->SetActive(false);
        return board;
    }
    // Opens and builds, as a frame after the (answered) requests does.
    template <class Board>
    void Show(Board* board) {
        store->SetReachability(eng::net::Reachability::NotReachable);
        if constexpr (std::is_same_v<Board, tarn::MissionRankingGUI>)
            board->OpenMissionRanking(LeaderBoardGUI::OpenType::PauseState);
        else
            board->OpenTournamentRanking(LeaderBoardGUI::OpenType::PauseState, kTapDay);
        Step();
        ASSERT_TRUE(board->IsShown());
        store->SetReachability(eng::net::Reachability::ReachableViaLocalAreaNetwork);
    }
    // A press at height `pressY` and the pointer at `nowY` when the row's message arrives.
    static void Touch(LeaderBoardGUI* board, float pressY, float nowY) {
        board->pushPos = {100.0f, pressY, 0.0f};
        eng::Input::PointerMove(0, 100.0f, nowY);
    }
    static std::optional<std::string> FrameOf(LeaderBoardGUI* board, int position) {
        eng::GameObject* row = board->RowObject(position);
        eng::Transform* frame = row ? row->transform()->Find("Frame") : nullptr;
        return frame ? frame->gameObject()->GetComponent<eng::Sprite>()->CurrentSpriteName() : std::nullopt;
    }
    void TearDown() override {
        eng::Input::Reset();
        GameManagerFixture::TearDown();
    }

    std::shared_ptr<eng::net::MemoryBackend> store;
    std::vector<Opened> opened;
};

TEST_F(LeaderBoardTapTest, MaxLengthBoardTaps) {
    auto* board = MakeBoard<tarn::TournamentRankingMaxLengthGUI>();
    Show(board);
    using From = LeaderBoardGUI::OpenProfileNum;
    tarn::NCMBEventManager* backend = tarn::NCMBEventManager::Instance();

    Touch(board, 300.0f, 305.0f);
    board->TouchRanker0();
    EXPECT_TRUE(opened.empty()) << "a drag of 5 pixels is a scroll";
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);

    Touch(board, 300.0f, 304.0f);
    board->TouchRanker1();
    EXPECT_TRUE(opened.empty()) << "a computer entrant opens nothing";
    EXPECT_TRUE(board->IsShown());

    board->TouchRanker2();
    ASSERT_EQ(opened.size(), 1u) << "the own record: the own card at once";
    EXPECT_EQ(opened[0].index, LeaderBoardGUI::OwnIndex);
    EXPECT_EQ(opened[0].from, From::TournamentRankingMaxLength);
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0) << "nothing fetched";
    EXPECT_FALSE(board->IsShown());
    board->CloseProfile();
    EXPECT_TRUE(board->IsShown());

    // Another player's row: highlighted, fetched, the card from the frame after the answer.
    board->TouchRanker0();
    EXPECT_EQ(backend->GetSyncConnectingCount(), 1);
    EXPECT_EQ(FrameOf(board, 0), std::optional<std::string>("ranking_line_1"));
    ASSERT_TRUE(tarn::test::SettleBackend());
    Step();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].index, 0);
    board->CloseProfile();
    EXPECT_EQ(FrameOf(board, 0), std::optional<std::string>("ranking_line_0"));

    board->TouchRanker25();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[2].index, LeaderBoardGUI::OwnIndex);
}

TEST_F(LeaderBoardTapTest, TheFishCountBoardFetchesTheOwnRecordLikeAnyOther) {
    auto* board = MakeBoard<tarn::TournamentRankingFishNumGUI>();
    Show(board);
    tarn::NCMBEventManager* backend = tarn::NCMBEventManager::Instance();
    Touch(board, 300.0f, 300.0f);
    board->TouchRanker2();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(backend->GetSyncConnectingCount(), 1) << "its own card is fetched";
    ASSERT_TRUE(tarn::test::SettleBackend());
    Step();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].index, 2);
    EXPECT_EQ(opened[0].from, LeaderBoardGUI::OpenProfileNum::TournamentRankingFishNum);
}

TEST_F(LeaderBoardTapTest, TheMissionBoardOpensCardsFromTheListedProfiles) {
    auto& rows = gm->SelectProfile();
    const char* ids[] = {"ann", "", "me"};
    for (int i = 0; i < 3; ++i) {
        *rows[size_t(i)] = tarn::cTournamentParams{};
        rows[size_t(i)]->mProfileId = std::string(ids[i]);
        rows[size_t(i)]->mMissionTotalPoint = 100 - i;
        rows[size_t(i)]->mMissionTotalClearNum = 10;
    }
    gm->RankingCount = 3;
    auto* board = MakeBoard<tarn::MissionRankingGUI>();
    Show(board);
    Touch(board, 300.0f, 300.0f);
    using From = LeaderBoardGUI::OpenProfileNum;
    struct Case {
        int row;
        int card;
        const char* frame;  // the tapped row's frame while its card is open
    };
    const Case kCases[] = {{0, 0, "ranking_line_1"}, {1, 1, "ranking_line_1"}, {2, 25, "ranking_line_0"}};
    for (const Case& c : kCases) {
        opened.clear();
        board->OpenProfile(c.row);
        ASSERT_EQ(opened.size(), 1u) << c.row;
        EXPECT_EQ(opened[0].index, c.card) << c.row;
        EXPECT_EQ(opened[0].from, From::MissionRanking);
        EXPECT_EQ(FrameOf(board, c.row), std::optional<std::string>(c.frame)) << c.row;
        board->CloseProfile();
        EXPECT_EQ(FrameOf(board, c.row), std::optional<std::string>("ranking_line_0")) << c.row;
    }
}

}  // namespace
