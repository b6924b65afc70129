// The reward of a finished tournament as a player collects it. On the embedded store: an entry of
// yesterday's tournament with one better entrant, the next server day's notice, its Yes, the place
// asked, second place paid once (coins, trophy, paid mark on disk); a relaunch the day after pays
// nothing more and the index shows no mark. On a store whose count fails: the reward keeps waiting
// through the failed count and through a player who leaves before the answer, and the index pays
// it later.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "engine/net/Backend.h"
#include "engine/net/Record.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/save/SaveData_TournamentData.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/modes/tournaments/RewardWindowGUI.h"
#include "game/modes/tournaments/TournamentInformationWindowGUI.h"
#include "game/modes/tournaments/TournamentPastIndexGUI.h"
#include "game/modes/tournaments/TournamentReward.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/OnceADayWindows.h"

namespace tarn {
namespace {

// Day 41 held tournament 1 of cycle 4; its reward is collected on day 42.
constexpr int kEntryDay = 41;
constexpr int kTournament = kEntryDay % 10;
constexpr int64_t kCycleUnit = 1000000000000;
constexpr int64_t kOwnScore = 4 * kCycleUnit + 999999990000;

class TournamentRewardScenario : public test::MenuFixture {
  protected:
    void OpenEmbeddedStore() {
        test::InstallEmbeddedBackendOnClock(data().File("backend.db"), "tournament-reward", &s_ServerMs);
    }
    bool Settle() { return test::SettleBackendInFrames(engine()); }
    void ToTitle() {
        eng::SceneManager::LoadSceneImmediate("Boot");
        ASSERT_TRUE(ArriveAt("Title", 2.0f));
        gm()->PlayerData().FirstStart(true);
        ASSERT_TRUE(Settle());
    }
    void ToMainMenu() {
        TapScreen();
        ASSERT_TRUE(ArriveAt("MainMenu", 8.0f));
        ASSERT_TRUE(Settle());
    }
    // An entry record as the upload writes it.
    static void WriteEntry(const std::string& name, const std::string& profile, int64_t score) {
        eng::net::Record r("TournamentData" + std::to_string(kTournament));
        r.Set("PlayerName", name);
        r.Set("avatarFace", int32_t(1));
        r.Set("avatarBody", int32_t(2));
        r.Set("avatarBoat", int32_t(0));
        r.Set("sort", score);
        r.Set("ProfileId", profile);
        eng::net::Net::Current().Save(r);
    }
    // The player's own entry of day 41: the record on the store and, as the upload leaves them, the
    // saved best and the unpaid mark.
    void EnterYesterday() {
        WriteEntry("Me", "me-profile", kOwnScore);
        gm()->GetTournamentNum = kTournament;
        gm()->setTournamentRankingScore(kOwnScore);
        gm()->PlayerData().setTournamentParticipationIndex(kTournament, kEntryDay / 10);
        gm()->PlayerData().setTournamentParticipationFlag(kTournament, true);
        gm()->Save();
    }
    // Answers the daily windows until the tournament notice is up; false when it never comes.
    bool WaitForNotice() {
        TournamentInformationWindowGUI* notice =
            GameGUIManager::Instance()->mTournamentInformationWindowGUI.Get();
        return RunUntil(
            [&] {
                test::AnswerOnceADayWindow();
                Settle();
                return notice->IsOpen();
            },
            5.0f);
    }
    static std::unique_ptr<SaveData> Reread() {
        auto save = std::make_unique<SaveData>();
        save->Load();
        return save;
    }
    static TournamentPastIndexGUI* Index() {
        return GameGUIManager::Instance()->mTournamentPastIndexGUI.Get();
    }
    static RewardWindowGUI* Window() {
        return Under(eng::GameObject::Find("MainMenuRoot"), "RewardWindowGUI")
            ->GetComponent<RewardWindowGUI>();
    }
    static std::string Text(const eng::Ref<eng::SpriteText>& t) { return t ? t->text() : "(none)"; }

    static std::atomic<int64_t> s_ServerMs;
};

std::atomic<int64_t> TournamentRewardScenario::s_ServerMs{0};

TEST_F(TournamentRewardScenario, TheNextDaysNoticePaysSecondPlaceOnceAndARelaunchPaysNothing) {
    s_ServerMs = test::ServerTimeOfDay(kEntryDay + 1, 8 * 60);
    OpenEmbeddedStore();
    ASSERT_NO_FATAL_FAILURE(ToTitle());
    EnterYesterday();
    // Another installation did better on the same day; one of an older cycle does not count.
    WriteEntry("Rival", "rival-profile", kOwnScore + 500);
    WriteEntry("Old", "old-profile", 3 * kCycleUnit + 999999999999);
    ASSERT_TRUE(Settle());
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    ASSERT_EQ(NCMBEventManager::EventCourseDay(), kEntryDay + 1);
    ASSERT_TRUE(WaitForNotice());
    const int before = gm()->PlayerMoney();

    TournamentInformationWindowGUI* notice =
        GameGUIManager::Instance()->mTournamentInformationWindowGUI.Get();
    ASSERT_NO_FATAL_FAILURE(Tap(Under(notice->mParent.Get(), "YesButton")));
    RewardWindowGUI* window = Window();
    ASSERT_TRUE(RunUntil(
        [&] {
            Settle();
            return window->IsOpen();
        },
        5.0f));
    // Second place: the 2nd-5th band, gold, 1500 coins.
    EXPECT_EQ(Text(window->mRank), "2位");
    EXPECT_EQ(Text(window->mReward), "×1500");
    EXPECT_EQ(Text(window->mDescription01), "トップウォーターリーダーズで上位入賞しました！");
    EXPECT_EQ(gm()->PlayerMoney(), before + 1500);
    {
        auto saved = Reread();
        EXPECT_EQ(saved->playerData->Money(), before + 1500);
        EXPECT_FALSE(saved->playerData->getTournamentParticipationFlag(kTournament));
        EXPECT_EQ(saved->tournamentData->getGoldTrophyNum(kTournament), 1);
    }
    EXPECT_FALSE(Index()->mRewardIcon[0]->activeSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(window->mOkButton.Get()));
    EXPECT_FALSE(window->IsOpen());
    // The lobby's redraw asking the window to pay again: nothing paid, the window stays shut.
    window->OpenFilter();
    EXPECT_FALSE(window->openRewardWindow(2, kTournament));
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(window->mFilter->activeSelf());
    EXPECT_EQ(gm()->PlayerMoney(), before + 1500);

    // Back to the index: yesterday's tournament again, no mark; its tap pays nothing more.
    eng::GameObject* past = eng::GameObject::Find("TournamentGUI");
    ASSERT_NO_FATAL_FAILURE(Tap(Under(past, "Lobby/BackButton")));
    ASSERT_TRUE(Index()->IsOpen());
    EXPECT_FALSE(Index()->mRewardIcon[0]->activeSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(Index()->mParent.Get(), "TournamentIcon0")));
    Settle();
    Step(5);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(gm()->PlayerMoney(), before + 1500);
    ASSERT_NO_FATAL_FAILURE(Tap(Under(past, "Lobby/BackButton")));
    ASSERT_NO_FATAL_FAILURE(Tap(Under(Index()->mParent.Get(), "BackButton")));
    EXPECT_TRUE(GameGUIManager::Instance()->mMainMenuGUI->gameObject()->activeSelf());
    const int paid = gm()->PlayerMoney();

    // The next server day, a new launch: no notice, no mark on day 41's slot, nothing paid.
    s_ServerMs = test::ServerTimeOfDay(kEntryDay + 2, 8 * 60);
    RestartAt(30);
    OpenEmbeddedStore();
    ASSERT_NO_FATAL_FAILURE(ToTitle());
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    ASSERT_EQ(NCMBEventManager::EventCourseDay(), kEntryDay + 2);
    for (int i = 0; i < 20; ++i) {
        test::AnswerOnceADayWindow();
        Settle();
        Step();
    }
    EXPECT_FALSE(GameGUIManager::Instance()->mTournamentInformationWindowGUI->IsOpen());
    const int second = gm()->PlayerMoney();  // the day's bonus may have paid coins
    EXPECT_GE(second, paid);
    ASSERT_NO_FATAL_FAILURE(
        Tap(Under(GameGUIManager::Instance()->mMainMenuGUI->gameObject(), "PastTournamentButton")));
    ASSERT_TRUE(Index()->IsOpen());
    EXPECT_FALSE(Index()->mRewardIcon[1]->activeSelf()) << "day 41 is slot 1 on day 43";
    ASSERT_NO_FATAL_FAILURE(Tap(Under(Index()->mParent.Get(), "TournamentIcon1")));
    Settle();
    Step(5);
    EXPECT_FALSE(Window()->IsOpen());
    EXPECT_EQ(gm()->PlayerMoney(), second);
    EXPECT_EQ(Reread()->tournamentData->getGoldTrophyNum(kTournament), 1);
}

TEST_F(TournamentRewardScenario, AFailedCountAndAnEarlyExitKeepTheRewardForTheIndex) {
    std::shared_ptr<eng::net::MemoryBackend> store = test::InstallMemoryBackend();
    store->SetServerTime({test::ServerTimeOfDay(kEntryDay + 1, 8 * 60)});
    ASSERT_NO_FATAL_FAILURE(ToTitle());
    EnterYesterday();
    ASSERT_TRUE(Settle());
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    ASSERT_TRUE(WaitForNotice());
    const int before = gm()->PlayerMoney();

    // The count fails: the error window offers a retry, the reward waits, on disk as well.
    store->FailNext(eng::net::CallKind::Count);
    TournamentInformationWindowGUI* notice =
        GameGUIManager::Instance()->mTournamentInformationWindowGUI.Get();
    ASSERT_NO_FATAL_FAILURE(Tap(Under(notice->mParent.Get(), "YesButton")));
    ASSERT_TRUE(RunUntil(
        [&] {
            Settle();
            return backend()->ErrorLogCheckActive();
        },
        5.0f));
    EXPECT_EQ(gm()->TournamentPlayerRank, -1);
    EXPECT_FALSE(Window()->IsOpen());
    EXPECT_EQ(gm()->PlayerMoney(), before);
    EXPECT_TRUE(Reread()->playerData->getTournamentParticipationFlag(kTournament));
    backend()->ErrorWindow()->closeNo();
    Step(2);

    // Back to the index: the mark is up; a tap claims again and the player leaves before the answer.
    eng::GameObject* past = eng::GameObject::Find("TournamentGUI");
    ASSERT_NO_FATAL_FAILURE(Tap(Under(past, "Lobby/BackButton")));
    ASSERT_TRUE(Index()->IsOpen());
    EXPECT_TRUE(Index()->mRewardIcon[0]->activeSelf());
    store->SetAutoDeliver(false);
    ASSERT_NO_FATAL_FAILURE(Tap(Under(Index()->mParent.Get(), "TournamentIcon0")));
    ASSERT_NO_FATAL_FAILURE(Tap(Under(past, "Lobby/BackButton")));
    ASSERT_TRUE(test::SettleBackend());
    Step(5);
    EXPECT_FALSE(Window()->IsOpen());
    EXPECT_EQ(gm()->PlayerMoney(), before);
    EXPECT_TRUE(gm()->PlayerData().getTournamentParticipationFlag(kTournament));
    EXPECT_TRUE(Index()->mRewardIcon[0]->activeSelf());

    // The next claim is answered: first place, 2000 coins, once.
    store->SetAutoDeliver(true);
    ASSERT_NO_FATAL_FAILURE(Tap(Under(Index()->mParent.Get(), "TournamentIcon0")));
    ASSERT_TRUE(RunUntil(
        [&] {
            test::SettleBackend();
            return Window()->IsOpen();
        },
        5.0f));
    EXPECT_EQ(Text(Window()->mRank), "1位");
    EXPECT_EQ(gm()->PlayerMoney(), before + 2000);
    EXPECT_FALSE(Reread()->playerData->getTournamentParticipationFlag(kTournament));
}

TEST_F(TournamentRewardScenario, ThePastIndexWaitsForTheServerClockBeforeItShowsTheDays) {
    std::shared_ptr<eng::net::MemoryBackend> store = test::InstallMemoryBackend();
    store->SetServerTime({test::ServerTimeOfDay(kEntryDay + 1, 8 * 60)});
    ASSERT_NO_FATAL_FAILURE(ToTitle());
    EnterYesterday();
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    ASSERT_TRUE(WaitForNotice());
    ASSERT_NO_FATAL_FAILURE(
        Tap(Under(GameGUIManager::Instance()->mTournamentInformationWindowGUI->mParent.Get(), "NoButton")));
    GameGUIManager::Instance()->TouchPastTournament();
    Step(2);
    ASSERT_TRUE(Index()->IsOpen());
    EXPECT_TRUE(Index()->mRewardIcon[0]->activeSelf()) << "day 41 is yesterday";
    GameGUIManager::Instance()->TouchPastTournamentReturn();
    Step(2);
    // A resume on the next day asks the clock again; the index opened meanwhile shows no marks of
    // the day before.
    store->SetAutoDeliver(false);
    store->SetServerTime({test::ServerTimeOfDay(kEntryDay + 2, 8 * 60)});
    backend()->GetNiftyTime();
    ASSERT_TRUE(backend()->IsNiftyTimePending());
    GameGUIManager::Instance()->TouchPastTournament();
    Step(2);
    ASSERT_TRUE(Index()->IsOpen());
    EXPECT_FALSE(Index()->mRewardIcon[0]->activeSelf());
    EXPECT_FALSE(Index()->mRewardIcon[1]->activeSelf());
    ASSERT_TRUE(test::SettleBackend());
    Step(2);
    ASSERT_EQ(NCMBEventManager::EventCourseDay(), kEntryDay + 2);
    // Day 41 is slot 1 on day 43.
    EXPECT_FALSE(Index()->mRewardIcon[0]->activeSelf());
    EXPECT_TRUE(Index()->mRewardIcon[1]->activeSelf());
}

}  // namespace
}  // namespace tarn
