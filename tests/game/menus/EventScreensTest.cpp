// The event screens of the main menu, reached by touch as a player reaches them: the current event
// with its goal, message, rank and time left; last week's event paying through the reward window
// once; the reward list's tabs; the bingo card drawn with its marks and lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/host/Analytics.h"
#include "engine/net/MemoryBackend.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_EventData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/menus/EventBingoCardGUI.h"
#include "game/menus/EventGUI.h"
#include "game/menus/EventInformationGUI.h"
#include "game/menus/EventRewardConfirmation.h"
#include "game/menus/EventRewardWindowGUI.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/menus/OldEventGUI.h"
#include "game/online/EventInfoTable.h"
#include "game/online/NetworkErrorDialog.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/OnceADayWindows.h"

namespace tarn {
namespace {

using Status = GameManager::GameStatusNum;

// Fixture whose helpers drive the real screens by taps. `menu` and `screen` are null until
// `ToMainMenu` has run, so each test calls it first and then works through `store`, which plays
// the server. `screen` is the EventGUI component; its own `m_EventGUI` is the content object that
// becomes active once the screen has something to show.
class EventScreens : public test::MenuFixture {
  protected:
    // The main menu on server day `day`, its once-a-day windows answered, every event kind paying
    // bands 3000 / 1500 / 800 / 400 / 0 and goals 10, 30, 50 for 100, 200, 500.
    void ToMainMenu(int day) {
        // The memory backend and its clock are in place before the Boot scene loads, so the game
        // meets the chosen day from its first question to the server.
        store = test::InstallMemoryBackend();
        store->SetServerTime({test::ServerTimeOfDay(day)});
        eng::SceneManager::LoadSceneImmediate("Boot");
        ASSERT_TRUE(ArriveAt("Title", 2.0f));
        gm()->PlayerData().FirstStart(true);
        ASSERT_TRUE(test::SettleBackend());
        TapScreen();
        ASSERT_TRUE(ArriveAt("MainMenu", 8.0f));
        ASSERT_TRUE(test::SettleBackend());
        // Ten frames rather than one answer: a window may open only after an earlier one has been
        // closed, and one left open could take the taps of the test.
        for (int i = 0; i < 10; ++i) {
            test::AnswerOnceADayWindow();
            Step();
        }
        // The goals have a leading 0 and so run one index ahead of their rewards:
        // `personalGoalNum[1]` = 10 pays `personalReward[0]` = 100, and 30 pays 200. The same row
        // is assigned to every kind, so a test's day changes the kind and its wording but not the
        // amounts.
        auto table = std::make_shared<EventInfoTable>();
        EventInfoTable::EventInfo row;
        row.rankReward = {3000, 1500, 800, 400, 0};
        row.personalGoalNum = {0, 10, 30, 50};
        row.personalReward = {100, 200, 500};
        row.unitText = {"匹", "fish"};
        row.goalMessageType = "Num";
        table->m_EventInfo.assign(EventInfoTable::EventNum, row);
        // Replaces the manager's table after the menu has arrived but before an event screen is
        // opened, so the screens read these numbers. The shared pointer keeps the table alive
        // after this function returns.
        gm()->m_EventInfoTable = table;
        menu = GameGUIManager::Instance()->mMainMenuGUI.Get();
        screen = menu->m_EventGUI.Get();
    }
    // Opens the current event screen from the main menu's event button and waits for its content.
    void OpenEvent() {
        // An ASSERT inside a helper only leaves that helper; the wrapper makes a failed tap end
        // this function too instead of waiting five seconds for a screen that was never asked for.
        ASSERT_NO_FATAL_FAILURE(Tap(Under(menu->gameObject(), "EventButton")));
        // The screen waits for answers from the server, so the backend is settled on every frame
        // of the wait, not once before it.
        ASSERT_TRUE(RunUntil(
            [&] {
                test::SettleBackend();
                return screen->m_EventGUI->activeSelf();
            },
            5.0f));
        // One more frame after the content turns active, so the texts are read after it has had a
        // frame to run.
        Step();
    }
    // A missing object and an object without a text both give "(none)", so a wrong path shows up
    // as a readable mismatch instead of a null access.
    static std::string TextOf(eng::GameObject* parent, const char* path) {
        eng::GameObject* go = Under(parent, path);
        auto* text = go ? go->GetComponent<eng::SpriteText>() : nullptr;
        return text ? text->text() : "(none)";
    }
    // An unset reference and a sprite without a current name give the same "(none)", which matches
    // no expected sprite name.
    static std::string SpriteOf(const eng::Ref<eng::Sprite>& sprite) {
        return sprite ? sprite->CurrentSpriteName().value_or("(none)") : "(none)";
    }

    // Shared with the installed backend, so moving the clock or arming a failure here acts on the
    // very server the game is talking to.
    std::shared_ptr<eng::net::MemoryBackend> store;
    // Borrowed from the loaded scene, not owned: these two pointers hold only while the main menu
    // scene stays loaded.
    MainMenuGUI* menu = nullptr;
    EventGUI* screen = nullptr;
};

TEST_F(EventScreens, TheCurrentEventShowsScoreGoalRankAndTimeLeft) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu(10));  // kind 3 (monster fish) of cycle 0
    // Guards the rest of the test: the score below counts for whichever kind the record holds, so
    // the roll-over to kind 3 must already have happened.
    ASSERT_EQ(gm()->getEventType(), 3) << "the main menu rolled the record over";
    gm()->AddEventData00(2);
    // The upload puts the player's record on the server. It is the only one in the new store,
    // which is why the rank below is 1.
    backend()->SendEventData();
    ASSERT_TRUE(test::SettleBackend());
    ASSERT_NO_FATAL_FAILURE(OpenEvent());
    eng::GameObject* content = screen->m_EventGUI.Get();
    EXPECT_EQ(gm()->GameStatus(), Status::Event);
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(content, "FishNum"), "2");
    EXPECT_EQ(TextOf(content, "FishCount"), "匹");
    EXPECT_EQ(TextOf(content, "RankNum"), "1位");
    EXPECT_EQ(TextOf(content, "PersonalGoalText"), "モンスターサイズの魚を10匹釣ろう！");
    ASSERT_NE(screen->ShownMessage(), nullptr);
    // The table's message type "Num" and the language together pick the object: "MessageType" +
    // "Num" + "_JP".
    EXPECT_EQ(screen->ShownMessage()->name(), "MessageTypeNum_JP");
    EXPECT_TRUE(screen->ShownMessage()->activeInHierarchy());
    // What is still missing to the next goal: the first goal is 10 and the score is 2, so 8.
    EXPECT_EQ(TextOf(screen->ShownMessage(), "Num"), "8");
    EXPECT_FALSE(screen->mAllClearText->activeSelf());
    EXPECT_EQ(SpriteOf(screen->mEventIcon), "event_l_img03_jp");
    // 01:00 of day 10 (3 mod 7): 22 hours 59 minutes today and three more days.
    EXPECT_EQ(TextOf(content, "RemainingTime"), "94時間59分");
    // The button belongs to the bingo kind; the bingo test below finds it shown for kind 14.
    EXPECT_FALSE(screen->m_BingoButton->activeSelf());
    EXPECT_TRUE(screen->mOldEventButton->activeSelf());
    EXPECT_FALSE(screen->mCoinIcon->activeSelf()) << "last week has nothing for the player";

    // The back button returns to the main menu, whose windows may open again.
    ASSERT_NO_FATAL_FAILURE(Tap(Under(content, "BackButton")));
    EXPECT_TRUE(menu->gameObject()->activeSelf());
    EXPECT_EQ(gm()->GameStatus(), Status::MainMenu);
}

// Follows one reward through its whole life: earned on day 3, announced and paid on day 10, then
// visited again to see that the money stays the same.
TEST_F(EventScreens, LastWeeksRewardIsPaidOnceThroughTheNoticeAndTheRewardWindow) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu(3));  // kind 0 runs this week
    gm()->AddEventData00(35);                // 35 missions cleared
    backend()->SendEventData();
    ASSERT_TRUE(test::SettleBackend());
    // The flag reads 1 while the reward waits and 3 once it has been paid, as the reloaded save
    // shows further down.
    ASSERT_EQ(gm()->getEventRewardFlagIndex(0), 1);
    // A week later, on the first visit of day 10, the notice opens on its own.
    store->SetServerTime({test::ServerTimeOfDay(10)});
    // Moving the store's clock alone changes nothing in the game; it has to ask for the time again
    // before its event day becomes 10.
    backend()->GetNiftyTime();
    ASSERT_TRUE(test::SettleBackend());
    ASSERT_EQ(NCMBEventManager::EventCourseDay(), 10);
    gm()->OpenEventOneDayFlag(true);
    // Taken before the notice opens, so the later checks measure everything the notice and the
    // reward window add.
    const int money = gm()->PlayerMoney();
    EventInformationGUI* notice = GameGUIManager::Instance()->m_EventInformationGUI.Get();
    // The new day brings its once-a-day windows back, so they are answered on each frame until the
    // notice gets its turn.
    ASSERT_TRUE(RunUntil(
        [&] {
            test::AnswerOnceADayWindow();
            test::SettleBackend();
            return notice->IsOpen();
        },
        3.0f));
    EXPECT_FALSE(gm()->OpenEventOneDayFlag()) << "once a server day";
    // The previous rank comes from the server; settling here makes sure it has arrived before it
    // is checked and before Yes is tapped.
    ASSERT_TRUE(test::SettleBackend());
    EXPECT_EQ(gm()->EventMyOldRank, 1);
    EXPECT_EQ(gm()->PlayerMoney(), money) << "nothing is paid before the player goes to the screen";

    ASSERT_NO_FATAL_FAILURE(Tap(Under(notice->mParent.Get(), "YesButton")));
    OldEventGUI* old = screen->m_OldEventGUI.Get();
    EventRewardWindowGUI* window = old->mEventRewardWindowGUI.Get();
    ASSERT_TRUE(RunUntil([&] { return window->gameObject()->activeSelf(); }, 3.0f));
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    // Rank 1: 3000; 35 clears reach two goals: 200.
    EXPECT_EQ(gm()->PlayerMoney(), money + 3200);
    // The window splits the sum: the rank's 3000 and the goals' 200 stand in separate texts.
    EXPECT_EQ(TextOf(window->mParent.Get(), "Rank"), "1位");
    EXPECT_EQ(TextOf(window->mParent.Get(), "Reward"), "×3000");
    EXPECT_EQ(TextOf(window->mParent.Get(), "OneReward"), "×200");
    // The highest goal reached is named: 35 clears pass 10 and 30 but not 50.
    EXPECT_EQ(TextOf(window->mParent.Get(), "PersonalGoalText"), "ミッションを30クリアしよう！");
    // The analytics label stays English although the window shows the same goal in Japanese, so
    // events do not split by language.
    const eng::AnalyticsEvent reward{"EventReward", "Clear the 30 missions!", "Label", 0};
    EXPECT_EQ(host.analytics->events.back(), reward);
    {
        // Loads a separate copy from storage: the coins and the paid flag must have been written
        // together, since coins without the flag could be paid again at the next start.
        SaveData saved;
        saved.Load();
        EXPECT_EQ(saved.playerData->Money(), money + 3200);
        EXPECT_EQ(saved.eventData->getEventRewardFlagIndex(0), 3);
    }
    EXPECT_EQ(TextOf(old->m_OldGUI.Get(), "FishNum"), "35");
    EXPECT_EQ(TextOf(old->m_OldGUI.Get(), "RankNum"), "1位");
    ASSERT_NO_FATAL_FAILURE(Tap(window->mOkButton.Get()));
    EXPECT_FALSE(window->gameObject()->activeSelf());
    // From the notice the back button leads to the main menu.
    ASSERT_NO_FATAL_FAILURE(Tap(Under(old->m_OldGUI.Get(), "BackButton")));
    EXPECT_TRUE(menu->gameObject()->activeSelf());
    EXPECT_EQ(gm()->GameStatus(), Status::MainMenu);

    // The current event screen shows no badge any more, and last week's screen pays nothing again.
    gm()->OldDay = 10;
    ASSERT_NO_FATAL_FAILURE(OpenEvent());
    EXPECT_FALSE(screen->mCoinIcon->activeSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(screen->mOldEventButton.Get()));
    ASSERT_TRUE(RunUntil([&] { return old->m_OldGUI->activeSelf(); }, 3.0f));
    // A few more frames, so that a reward window opening late would still be caught by the next
    // check.
    Step(3);
    EXPECT_FALSE(window->gameObject()->activeSelf());
    EXPECT_EQ(gm()->PlayerMoney(), money + 3200);
    ASSERT_NO_FATAL_FAILURE(Tap(Under(old->m_OldGUI.Get(), "BackButton")));
    EXPECT_TRUE(screen->m_EventGUI->activeSelf()) << "from the event screen it leads back there";
}

// A failed count must not cost the player the reward: the rank stays unknown, the old event screen
// stays shut, and the error window's Yes asks again before anything is paid.
TEST_F(EventScreens, AFailedPreviousRankIsAskedAgainFromTheErrorWindowsYes) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu(3));
    // 12 clears reach only the first goal, so 3000 for rank 1 and 100 for the goal are due.
    gm()->AddEventData00(12);
    backend()->SendEventData();
    ASSERT_TRUE(test::SettleBackend());
    store->SetServerTime({test::ServerTimeOfDay(10)});
    backend()->GetNiftyTime();
    ASSERT_TRUE(test::SettleBackend());
    gm()->OpenEventOneDayFlag(false);  // no notice today: the player comes by the event screen
    gm()->OldDay = 10;
    Step(3);
    // The previous rank's count fails (this week has no record yet, so only that one is asked).
    store->FailNext(eng::net::CallKind::Count);
    ASSERT_NO_FATAL_FAILURE(Tap(Under(menu->gameObject(), "EventButton")));
    ASSERT_TRUE(RunUntil(
        [&] {
            test::SettleBackend();
            return screen->m_EventGUI->activeSelf();
        },
        5.0f));
    // -1 stands for a rank not received. The current event screen opens all the same, since only
    // last week's screen depends on it.
    ASSERT_EQ(gm()->EventMyOldRank, -1);
    EXPECT_EQ(TextOf(screen->m_EventGUI.Get(), "RankNum"), "  -  位");
    ASSERT_NO_FATAL_FAILURE(Tap(screen->mOldEventButton.Get()));
    NetworkErrorDialog* dialog = backend()->ErrorWindow();
    ASSERT_TRUE(backend()->ErrorLogCheckActive()) << "window 24";
    OldEventGUI* old = screen->m_OldEventGUI.Get();
    // The old event screen must not open behind the error window: without a rank it could not tell
    // which band to pay.
    EXPECT_FALSE(old->gameObject()->activeSelf());
    // Yes both repeats the count and, once it succeeds, carries on to the screen the player had
    // asked for; no second tap on the old event button is needed.
    ASSERT_NO_FATAL_FAILURE(Tap(dialog->yesButton.Get()));
    ASSERT_TRUE(RunUntil(
        [&] {
            test::SettleBackend();
            return old->m_OldGUI->activeSelf();
        },
        5.0f));
    EXPECT_EQ(gm()->EventMyOldRank, 1);
    EXPECT_FALSE(gm()->IsReReceiveEventDataFlag);
    EXPECT_TRUE(old->mEventRewardWindowGUI->gameObject()->activeSelf()) << "rank 1 and a goal are paid now";
}

// The two tabs exclude each other: opening one hides the other's list and swaps the "on" and "off"
// sprites of the buttons.
TEST_F(EventScreens, TheRewardListsTabsShowRanksAndGoals) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu(10));
    ASSERT_NO_FATAL_FAILURE(OpenEvent());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(screen->m_EventGUI.Get(), "RewardButton")));
    EventRewardConfirmation* list = screen->m_EventRewardConfirmation.Get();
    ASSERT_TRUE(list->gameObject()->activeSelf());
    EXPECT_EQ(list->CurrentEvent(), 3);
    EXPECT_TRUE(list->m_RankReward->activeSelf());
    EXPECT_FALSE(list->m_PersonalReward->activeSelf());
    EXPECT_EQ(SpriteOf(list->m_RankButton), "button_rank_on_jp");
    EXPECT_EQ(SpriteOf(list->m_PersonalButton), "button_personal_off_jp");
    EXPECT_EQ(list->m_RankRewardNum[0]->text(), "×3000");
    // The last band pays 0 and is still listed as "×0" rather than left out.
    EXPECT_EQ(list->m_RankRewardNum[4]->text(), "×0");
    // The scroll content grows with the number of goals at 72 per row: three goals make 216.
    EXPECT_EQ(list->PersonalContentHeight(), 3 * 72.0f);

    ASSERT_NO_FATAL_FAILURE(Tap(list->m_PersonalButton->gameObject()));
    EXPECT_FALSE(list->m_RankReward->activeSelf());
    EXPECT_TRUE(list->m_PersonalReward->activeSelf());
    EXPECT_EQ(SpriteOf(list->m_PersonalButton), "button_personal_on_jp");
    EXPECT_EQ(SpriteOf(list->m_RankPersonalReward), "moji_personalreward_jp");
    // Row 0 shows the goal 10, not the 0 that leads the table's list; row 2 accordingly shows 50.
    EXPECT_EQ(list->m_PersonalGoalNum[0]->text(), "10匹");
    EXPECT_EQ(list->m_PersonalGoalNum[2]->text(), "50匹");
    EXPECT_EQ(list->m_PersonalRewardNum[1]->text(), "×200");
    EXPECT_TRUE(list->m_PersonalLine[2]->activeSelf());
    EXPECT_FALSE(list->m_PersonalLine[3]->activeSelf()) << "three goals, three lines";
    ASSERT_NO_FATAL_FAILURE(Tap(list->m_RankButton->gameObject()));
    EXPECT_TRUE(list->m_RankReward->activeSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(list->gameObject(), "Panel/CloseButton")));
    EXPECT_FALSE(list->gameObject()->activeSelf());
    EXPECT_TRUE(screen->m_EventGUI->activeSelf());
}

TEST_F(EventScreens, TheBingoCardShowsItsCommittedMarksAndLines) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu(38));  // week 5 of cycle 0: the bingo sheet
    ASSERT_EQ(gm()->CurrentEvent(), 14);
    // The roll-over dealt a card; marks on the second diagonal are committed, one more is only
    // temporary (not yet uploaded) and is not drawn.
    for (int cell = 0; cell < 9; ++cell) gm()->setHoleBingo(cell, cell == 2 || cell == 4 || cell == 6);
    gm()->setTempIsBingoHole(0, true);
    ASSERT_NO_FATAL_FAILURE(OpenEvent());
    ASSERT_TRUE(screen->m_BingoButton->activeSelf());
    // "Lines" although the table's row says "匹": the bingo screen's unit does not come from
    // `unitText`.
    EXPECT_EQ(TextOf(screen->m_EventGUI.Get(), "FishCount"), "ライン");
    ASSERT_NO_FATAL_FAILURE(Tap(screen->m_BingoButton.Get()));
    EventBingoCardGUI* card = screen->m_BingoGUI.Get();
    ASSERT_TRUE(card->gameObject()->activeSelf());
    EXPECT_EQ(SpriteOf(card->m_BingoLineNum), "num_b_1");
    // Eight lines are possible, three rows, three columns and two diagonals; index 7 is the
    // diagonal marked above, and the other seven stay hidden.
    for (int l = 0; l < 8; ++l) EXPECT_EQ(card->m_BingoLine[size_t(l)]->activeSelf(), l == 7) << l;
    int big = 0;
    for (int cell = 0; cell < 9; ++cell) {
        const bool marked = cell == 2 || cell == 4 || cell == 6;
        // Cell 0 carries only the temporary mark, so it must show the plain frame here.
        EXPECT_EQ(SpriteOf(card->m_BingoFrame[size_t(cell)]),
                  marked ? "bingo_frame01_hole" : "bingo_frame01");
        // A cell's code packs two values: code / 3 is the fish, code % 3 the size condition, with
        // 0 for none. Code 5, for example, is fish 1 with condition 2: it uses the fish-and-size
        // layout and the icon "fish_icon_01".
        const int code = int(gm()->getBingoType(cell));
        EXPECT_EQ(card->m_FishDesignation[size_t(cell)]->activeSelf(), code % 3 == 0) << cell;
        EXPECT_EQ(card->m_FishAndSizeDesignation[size_t(cell)]->activeSelf(), code % 3 != 0) << cell;
        EXPECT_EQ(SpriteOf(code % 3 == 0 ? card->m_FishDesignationIcon[size_t(cell)]
                                         : card->m_FishAndSizeDesignationIcon[size_t(cell)]),
                  "fish_icon_" + std::string(code / 3 < 10 ? "0" : "") + std::to_string(code / 3));
        if (code % 3 == 2) {
            ++big;
            EXPECT_EQ(SpriteOf(card->m_FishAndSizeDesignationSizeOverIcon[size_t(cell)]),
                      "bingo_size_big_jp");
        }
    }
    // The dealt types are otherwise left open, but a card holds exactly three cells with the big
    // size condition.
    EXPECT_EQ(big, 3);
    ASSERT_NO_FATAL_FAILURE(Tap(Under(card->gameObject(), "Panel/CloseButton")));
    EXPECT_FALSE(card->gameObject()->activeSelf());
}

}  // namespace
}  // namespace tarn
