// The remaining boards on their own components, rows put in the record arrays as the store's
// answers fill them: the weekly big-fish own row with the list's values, the minus sign and the one
// reset of a malformed record (never one after a failed place count); the picker that waits for all
// four answers; the big-fish taps (the weekly own row at once, the all-time one fetched, a missing
// profile's notice); the monster and event own rows; the trophy board's way back.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/net/MemoryBackend.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/types/SaveEnums.h"
#include "game/core/types/cTournamentParams.h"
#include "game/online/EventRules.h"
#include "game/online/NCMBEventManager.h"
#include "game/online/NetworkErrorDialog.h"
#include "game/rankings/BigFishRankingGUI.h"
#include "game/rankings/BigFishRankingListGUI.h"
#include "game/rankings/EventRankingGUI.h"
#include "game/rankings/MonsterRankingGUI.h"
#include "game/rankings/TrophyRankingGUI.h"
#include "tests/game/core/gamemanager/GameManagerFixture.h"
#include "tests/support/BackendSupport.h"

namespace {

using tarn::LeaderBoardGUI;
// Runs the ranking boards as components on hand-built objects, against an in-memory store whose
// clock is fixed at one day. A test fills the game manager's record arrays and the player's local
// records, opens or builds a board, lets a frame pass and reads back places, pictures and texts.
// Only the picker's rows come from stored records, through real requests. Order matters: the clock
// must be fetched before a weekly key is read, and the rows must be in place before a board is
// built. Opened cards are only noted in a shared list.
constexpr int kBoardsTestDay = 100;  // week 14, slot 2
// The week's part of a weekly key, 100 / 7 = 14, standing above the weight and length. It must
// move with the day, as must slot 2 in the local records and in the stored field WeeklySort02;
// otherwise this week's records count as old.
constexpr int64_t kWeekTag = 14 * int64_t(100000000000);
// The index of the kind in the local records and in the picker; its stored records are of class
// FishRanking_LargeMouthBass.
constexpr int kBass = 0;

// What a board passed to its card hook: the list position, or 25 for the player's own card, and
// the board that asked.
struct CardOpened {
    int index;
    LeaderBoardGUI::OpenProfileNum from;
};

// The game manager, the store and the list of opened cards are shared by a test's boards. The
// cards add up over a test, so a later count includes the earlier ones.
class ProfileBoardsTest : public tarn::test::GameManagerFixture {
  protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        store = tarn::test::InstallMemoryBackend();
        store->SetServerTime({tarn::test::ServerTimeOfDay(kBoardsTestDay)});
        // The clock is asked for here and answered during the settling below; only then does the
        // course day follow the store's time.
        tarn::NCMBEventManager::Instance()->GetNiftyTime();
        ASSERT_TRUE(tarn::test::SettleBackend());
        // A wrong day would make the week keys fail in confusing ways, so a mismatch ends the test
        // before its body runs.
        ASSERT_EQ(tarn::NCMBEventManager::EventCourseDay(), kBoardsTestDay);
        // Rows whose profile id is "me" are from here on the player's own.
        gm->NiftyCloudData().ProfileId(std::string("me"));
        // ActiveRanking takes no kind, so the kind is chosen before a list is built.
        gm->FishNumber = kBass;
    }
    // The pointer belongs to the static input, not to a board, so a position left by one test
    // would carry over into the next.
    void TearDown() override {
        eng::Input::Reset();
        GameManagerFixture::TearDown();
    }
    // Builds the least a board needs: Parent below the board, Content below Parent and the rows'
    // container below Content. The board stays active; tests that check its opening switch it off
    // first.
    template <class Board>
    Board* MakeBoard(eng::Transform* parent = nullptr) {
        eng::GameObject* go = eng::GameObject::Create("Board", parent);
        auto* board = go->AddComponent<Board>();
        board->mParent = eng::GameObject::Create("Parent", go->transform());
        eng::GameObject* content = eng::GameObject::Create("Content", board->mParent->transform());
        board->mContent = content;
        board->m_ScrollViewContent = eng::GameObject::Create("Rows", content->transform());
        // The digits start as zeros, so a minus sign or a 1 read later was put there by the board.
        for (size_t i = 0; i < board->m_PlayerRankNum.size(); ++i)
            board->m_PlayerRankNum[i] = eng::GameObject::Create("Digit", go->transform())
                                            ->AddComponent<eng::Sprite>("Menu", "num_b_0");
        for (auto& text : board->mPlayerValue)
            text = eng::GameObject::Create("Value", go->transform())->AddComponent<eng::SpriteText>();
        // Takes the place of the card: the call is noted and nothing opens, so a test must call
        // CloseProfile itself to bring the list back.
        board->openProfileCard = [this](LeaderBoardGUI&, int index, LeaderBoardGUI::OpenProfileNum from) {
            cards.push_back({index, from});
        };
        return board;
    }
    // Weekly and all-time rows: another angler, and the player when `listed`.
    void FillBigFish(bool listed, float listedWeight = 1300.0f, float listedLength = 44.0f) {
        // Both arrays are cleared in full, because the game manager keeps its rows between the
        // cases of a table and a listed player would stay in the next one.
        for (auto* rows : {&gm->WeeklyRanking, &gm->AllRanking})
            for (tarn::RankingParams& r : *rows) r.Initialize();
        const char* ids[] = {"ann", "me"};
        const int n = listed ? 2 : 1;
        for (int i = 0; i < n; ++i)
            for (auto* rows : {&gm->WeeklyRanking, &gm->AllRanking}) {
                tarn::RankingParams& r = (*rows)[size_t(i)];
                r.PlayerName(std::string(ids[i]));
                r.ProfileId(std::string(ids[i]));
                // The other angler's 5000 g beats the player's default 1300 g, which puts a listed
                // player in place 2.
                r.WeeklyWeight(i == 0 ? 5000.0f : listedWeight);
                r.WeeklyLength(i == 0 ? 60.0f : listedLength);
                r.AllWeight(i == 0 ? 5000.0f : listedWeight);
                r.AllLength(i == 0 ? 60.0f : listedLength);
            }
        gm->WeeklyRankingCount = gm->AllRankingCount = n;
    }
    // Sprite 3 is the units digit, which also carries the minus sign.
    static std::string Sprite3(LeaderBoardGUI* board) {
        return board->m_PlayerRankNum[3]->CurrentSpriteName().value_or("");
    }
    // Gives no value when the row or its frame is missing, so a comparison with a picture name
    // fails instead of crashing.
    static std::optional<std::string> FrameOf(LeaderBoardGUI* board, int position) {
        eng::GameObject* row = board->RowObject(position);
        eng::Transform* frame = row ? row->transform()->Find("Frame") : nullptr;
        return frame ? frame->gameObject()->GetComponent<eng::Sprite>()->CurrentSpriteName() : std::nullopt;
    }
    // Sets the press and the present pointer to the same point, so the next touch counts as a tap
    // and not as a scroll.
    static void Untouched(LeaderBoardGUI* board) {
        board->pushPos = {100.0f, 200.0f, 0.0f};
        eng::Input::PointerMove(0, 100.0f, 200.0f);
    }

    std::shared_ptr<eng::net::MemoryBackend> store;
    std::vector<CardOpened> cards;
};

// Three sources meet in the own row. A listed player takes place and values from the list,
// whatever the count says; an unlisted one needs both a complete local record of this week and a
// place that was counted. The minus sign follows the local record even for a listed player, so a
// weight alone shows it beside the list's 1300.00 and 44.00.
TEST_F(ProfileBoardsTest, TheWeeklyOwnRowAndTheResetOfAMalformedRecordOnly) {
    struct Case {
        const char* what;
        int64_t local;  // the kind's record of today's slot (2)
        bool listed;    // the player's row is on the board, at 1300.00 g and 44.00 cm
        int counted;    // the own-place count: -1 when it failed
        // -1 stands for no place. Last week's record gives it too, although its count answered 3.
        int place;
        bool minus;
        const char* weight;
        const char* length;
        bool reset;
    };
    // 14 x 10^11 + 123456 x 10^5 + 4567 = 1412345604567: week, weight and length side by side.
    // Taking off 10^11 turns it into last week's record.
    const int64_t complete = kWeekTag + int64_t(123456) * 100000 + 4567;  // 1234.56 g, 45.67 cm
    // The length digits are zero, which makes the record malformed rather than empty.
    const int64_t weightOnly = kWeekTag + int64_t(123456) * 100000;
    const Case kCases[] = {
        {"a complete record counted 7th", complete, false, 7, 7, false, "1234.56", "45.67", false},
        // A failed count is no reason to lose the week's records.
        {"a complete record whose count failed", complete, false, -1, -1, true, "  -  ", "  -  ", false},
        {"listed: the list's place and values", complete, true, -1, 2, false, "1300.00", "44.00", false},
        {"last week's record counts as none", complete - 100000000000, false, 3, -1, true, "  -  ", "  -  ",
         false},
        {"a weight alone, not listed: cleared", weightOnly, false, -1, -1, true, "  -  ", "  -  ", true},
        {"a weight alone, listed: kept", weightOnly, true, 5, 2, true, "1300.00", "44.00", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Slot 5 holds the same record as today's slot 2, to show that a reset reaches beyond
        // today. The setter takes the slot before the kind, the getter below the kind before the
        // slot.
        gm->setWeeklyFishDataIndex(2, kBass, c.local);
        gm->setWeeklyFishDataIndex(5, kBass, c.local);
        FillBigFish(c.listed);
        // Stands in for the store's answer and must be set before the list is built.
        gm->WeeklyPlayerRank = c.counted;
        auto* list = MakeBoard<tarn::BigFishWeeklyRankingGUI>();
        list->ActiveRanking();
        EXPECT_EQ(list->OwnPlace(), c.place);
        EXPECT_EQ(Sprite3(list) == "num_b_minus", c.minus);
        EXPECT_EQ(list->mPlayerValue[0]->text(), c.weight);
        EXPECT_EQ(list->mPlayerValue[1]->text(), c.length);
        EXPECT_EQ(gm->getWeeklyFishData(kBass, 2) == 0 && gm->getWeeklyFishData(kBass, 5) == 0, c.reset)
            << "the reset clears every slot of the kind";
        // The board goes and a frame passes before the next case makes its own.
        eng::Destroy(list->gameObject());
        Step();
    }
}

// This row is drawn from the best weight and length in the save, not from a weekly key. The weight
// of 123456 g passes the board's limit and is cut to it, while the place still comes from the
// count.
TEST_F(ProfileBoardsTest, TheAllTimeOwnRowIsClampedAndNeverResets) {
    gm->setMaxWeight(kBass, 123456.0f);
    gm->setMaxLength(kBass, 50.0f);
    FillBigFish(false);
    gm->AllPlayerRank = 42;
    auto* list = MakeBoard<tarn::BigFishAllRankingGUI>();
    list->ActiveRanking();
    EXPECT_EQ(list->OwnPlace(), 42);
    EXPECT_EQ(list->mPlayerValue[0]->text(), "99999.99") << "a best beyond the board shows its limit";
    EXPECT_EQ(list->mPlayerValue[1]->text(), "50.00");
    // A kind never landed: the minus sign and the dashes.
    gm->setMaxWeight(kBass, 0.0f);
    // Building again reads the save anew. A zero weight alone brings the minus sign, though the
    // length is still 50 and the count 42.
    list->ActiveRanking();
    EXPECT_EQ(Sprite3(list), "num_b_minus");
    EXPECT_EQ(list->mPlayerValue[0]->text(), "  -  ");
}

TEST_F(ProfileBoardsTest, ThePickerWaitsForAllFourAnswersAndOpensOnTheWeeklyTab) {
    eng::GameObject* index = eng::GameObject::Create("Index");
    eng::GameObject* boxGo = eng::GameObject::Create("Box");
    auto* box = boxGo->AddComponent<tarn::BigFishRankingGUI>();
    box->m_WeeklyRanking = eng::GameObject::Create("Weekly", boxGo->transform());
    box->m_AllRanking = eng::GameObject::Create("All", boxGo->transform());
    // Each list hangs below its tab's object, so switching the tab hides the list without touching
    // its rows.
    box->m_BigFishWeeklyRankingGUI =
        MakeBoard<tarn::BigFishWeeklyRankingGUI>(box->m_WeeklyRanking->transform());
    box->m_BigFishAllRankingGUI = MakeBoard<tarn::BigFishAllRankingGUI>(box->m_AllRanking->transform());
    // Starts hidden, so that its being active later shows that the picker opened it.
    boxGo->SetActive(false);
    eng::GameObject* pickGo = eng::GameObject::Create("Picker");
    auto* picker = pickGo->AddComponent<tarn::SelectFishKindGUI>();
    picker->m_BigFishRanking = boxGo;
    picker->m_BigFishRankingGUI = box;
    // The two refer to each other: the picker opens the box, and the box's back button brings the
    // picker back.
    box->m_SelectFishKindGUI = pickGo;
    picker->OpenPicker(index);
    EXPECT_FALSE(index->activeSelf());

    // Two anglers' largemouth records of this week.
    for (const char* name : {"ann", "ben"}) {
        eng::net::Record r("FishRanking_LargeMouthBass");
        r.Set("PlayerName", std::string(name));
        r.Set("ProfileId", std::string(name));
        // The all-time key has no week in front: 300000 hundredths are 3000.00 g and 5000 are
        // 50.00 cm. The weekly key below is the same number plus the week's tag.
        r.Set("AllSort", int64_t(300000) * 100000 + 5000);
        r.Set("WeeklySort02", kWeekTag + int64_t(300000) * 100000 + 5000);
        store->Seed({r});
    }
    // Answers now wait for a call to Deliver; delivered by themselves, they would leave no waiting
    // state to look at.
    store->SetAutoDeliver(false);
    picker->OpenBigFishRanking(kBass);
    EXPECT_EQ(tarn::NCMBEventManager::Instance()->GetSyncConnectingCount(), 4);
    // Three of the four answers: still waiting.
    for (int i = 0; i < 3; ++i) {
        // A frame follows each delivery, giving the picker the chance to open too early.
        store->Deliver();
        Step();
    }
    Step();
    // Tied to the requests still open rather than to a fixed state: the box may be active only
    // once none is left, and must be then.
    EXPECT_EQ(boxGo->activeSelf(), tarn::NCMBEventManager::Instance()->GetSyncConnectingCount() == 0);
    store->SetAutoDeliver(true);
    ASSERT_TRUE(tarn::test::SettleBackend());
    Step();
    ASSERT_TRUE(boxGo->activeSelf());
    EXPECT_FALSE(pickGo->activeSelf());
    EXPECT_TRUE(box->m_WeeklyRanking->activeSelf()) << "the weekly tab first";
    EXPECT_FALSE(box->m_AllRanking->activeSelf());
    EXPECT_EQ(box->m_BigFishWeeklyRankingGUI->DrawnRows().size(), 2u);
    EXPECT_EQ(box->m_BigFishAllRankingGUI->DrawnRows().size(), 2u) << "built before its tab is shown";
    // A tab switch rebuilds nothing; the back button takes the rows away and shows the picker.
    eng::GameObject* row = box->m_BigFishAllRankingGUI->RowObject(0);
    box->ActiveAllRanking();
    Step();
    // The same object as before the switch, so the row wasn't built again.
    EXPECT_EQ(box->m_BigFishAllRankingGUI->RowObject(0), row);
    EXPECT_EQ(box->m_BigFishWeeklyRankingGUI->RowObject(0) != nullptr, true) << "a hidden tab keeps its rows";
    box->CloseBigFishRanking();
    Step();
    EXPECT_TRUE(pickGo->activeSelf());
    // Counted a frame after closing, when the old rows are gone from the container.
    EXPECT_EQ(box->m_BigFishAllRankingGUI->m_ScrollViewContent->transform()->childCount(), 0);
    picker->CloseSelectFishKindGUI();
    EXPECT_TRUE(index->activeSelf());
}

// The player is row 1 on both lists, so the same tap shows their difference: the weekly list opens
// the own card directly, the all-time list asks the store first.
TEST_F(ProfileBoardsTest, BigFishTapsOpenTheOwnWeeklyCardAtOnceAndFetchTheRest) {
    FillBigFish(true);
    gm->WeeklyRanking[0].ProfileId(std::nullopt);  // a weekly row without a profile
    auto* weekly = MakeBoard<tarn::BigFishWeeklyRankingGUI>();
    auto* all = MakeBoard<tarn::BigFishAllRankingGUI>();
    weekly->ActiveRanking();
    all->ActiveRanking();
    Untouched(weekly);
    Untouched(all);
    weekly->TouchRanker0();
    // The flag is set while a profile is being fetched; clear here, it shows that no request was
    // started.
    EXPECT_FALSE(weekly->mLoadProfileFlag) << "no profile, no card";
    weekly->TouchRanker1();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].index, 25) << "the own row of the list: the own card without a request";
    EXPECT_EQ(cards[0].from, LeaderBoardGUI::OpenProfileNum::WeeklyRanking);
    weekly->CloseProfile();

    // The all-time list fetches even the player's own record; the store has none, so the notice
    // of a missing profile opens, the frame comes back and the list stays.
    all->TouchRanker1();
    EXPECT_TRUE(all->mLoadProfileFlag);
    EXPECT_EQ(FrameOf(all, 1), std::optional<std::string>("ranking_line_1"));
    // The answer arrives in the settling, and the board acts on it in the frame after.
    ASSERT_TRUE(tarn::test::SettleBackend());
    Step();
    EXPECT_FALSE(all->mLoadProfileFlag);
    // Still the one card from the weekly list.
    EXPECT_EQ(cards.size(), 1u);
    tarn::NCMBEventManager* backend = tarn::NCMBEventManager::Instance();
    ASSERT_TRUE(backend->ErrorLogCheckActive());
    EXPECT_EQ(backend->ErrorWindow()->WindowType(), tarn::NCMBEventManager::ABSENT_PROFILE_DATA);
    EXPECT_EQ(FrameOf(all, 1), std::optional<std::string>("ranking_line_0"));
    EXPECT_TRUE(all->IsShown());
}

// On these boards the picture and values of the own row depend on the local record, while OwnPlace
// still takes the listed place. Being drawn in the list is therefore not enough to show a number.
TEST_F(ProfileBoardsTest, MonsterAndEventOwnRowsShowTheMinusSignWithoutARecordEvenWhenListed) {
    auto& rows = gm->SelectProfile();
    *rows[0] = tarn::cTournamentParams{};
    rows[0]->mName = "me";
    rows[0]->mProfileId = "me";
    rows[0]->mLMBmonsterNum = 3;
    rows[0]->mLMBmaxWeight = 4535.92f;
    gm->RankingCount = 1;
    // Differs from the listed place, so the 1 expected below can't have come from here.
    gm->EventPlayerRank = 9;
    auto* lmb = MakeBoard<tarn::LMBMonsterRankingGUI>();
    lmb->gameObject()->SetActive(false);
    // With no network, opening builds from the rows filled in above instead of fetching; the event
    // board further down relies on this too.
    store->SetReachability(eng::net::Reachability::NotReachable);
    lmb->OpenLMBMonsterRanking(LeaderBoardGUI::OpenType::PauseState);
    Step();
    ASSERT_TRUE(lmb->IsShown());
    EXPECT_EQ(lmb->OwnPlace(), 1) << "the listed place";
    EXPECT_EQ(Sprite3(lmb), "num_b_minus") << "no monster in the local record";
    EXPECT_EQ(lmb->mPlayerValue[0]->text(), "  -  ");
    EXPECT_EQ(lmb->mPlayerValue[1]->text(), "  -  ");

    // The event board: without a local score of this cycle (reading it brings it to the cycle's
    // start, second value 0) the minus sign and "-" stand, though the player's row is drawn.
    const int kind = gm->CurrentEvent();
    // Clears rows left in the array, so that exactly one is drawn.
    for (tarn::EventRankingData& r : gm->EventRanking) r.Initialize();
    gm->EventRanking[0].PlayerName = "me";
    gm->EventRanking[0].ProfileId = std::string("me");
    // The cycle is 100 / 49 = 2 in whole numbers. The 4 is the value the own row shows once the
    // local score is set.
    gm->EventRanking[0].RankingData = tarn::EventRules::PackRankingData(kind, kBoardsTestDay / 49, 4, 300);
    gm->EventRank = 1;
    gm->EventMyRank = 6;
    gm->setEventIndexData(kind, 0.0);
    auto* event = MakeBoard<tarn::EventRankingGUI>();
    event->gameObject()->SetActive(false);
    event->OpenEventRanking();
    Step();
    ASSERT_TRUE(event->IsShown());
    EXPECT_EQ(event->DrawnRows().size(), 1u);
    EXPECT_EQ(Sprite3(event), "num_b_minus");
    EXPECT_EQ(event->mPlayerValue[0]->text(), "-");
    // The local score of this cycle: the list's place.
    gm->setEventIndexData(kind, gm->EventRanking[0].RankingData);
    // Opened again with only the local score changed: the minus sign gives way to place 1 from the
    // list, not to the 6 of EventMyRank.
    event->OpenEventRanking();
    Step();
    EXPECT_EQ(event->OwnPlace(), 1);
    EXPECT_EQ(Sprite3(event), "num_b_1");
    EXPECT_EQ(event->mPlayerValue[0]->text(), "4");
}

TEST_F(ProfileBoardsTest, TheTrophyBoardReturnsToTheLobbyInTheTournamentModeElseToTheIndex) {
    eng::GameObject* index = eng::GameObject::Create("Index");
    eng::GameObject* lobby = eng::GameObject::Create("Lobby");
    auto* trophy = MakeBoard<tarn::TrophyRankingGUI>();
    trophy->gameObject()->SetActive(false);
    trophy->mReturnTo = index;
    trophy->m_TournamentGUI = lobby;
    store->SetReachability(eng::net::Reachability::NotReachable);
    // Both modes use the same board, so the second round also shows that it opens again after
    // closing.
    for (const bool tournament : {true, false}) {
        SCOPED_TRACE(tournament ? "tournament" : "ranking");
        // The mode must be set before opening, since it decides which object is hidden and which
        // one comes back.
        gm->GameStatus(tournament ? tarn::GameManager::GameStatusNum::Tournament
                                  : tarn::GameManager::GameStatusNum::Ranking);
        // Both start visible, so the checks after opening show that just one was hidden.
        index->SetActive(true);
        lobby->SetActive(true);
        trophy->OpenTrophyRanking(LeaderBoardGUI::OpenType::PauseState);
        Step();
        ASSERT_TRUE(trophy->IsShown());
        EXPECT_EQ(index->activeSelf(), tournament) << "the opener behind the board is hidden";
        EXPECT_EQ(lobby->activeSelf(), !tournament);
        // Both are switched off, so the one found active after closing was brought back by the
        // board.
        index->SetActive(false);
        lobby->SetActive(false);
        trophy->CloseTrophyRanking();
        EXPECT_EQ(lobby->activeSelf(), tournament);
        EXPECT_EQ(index->activeSelf(), !tournament);
    }
}

}  // namespace
