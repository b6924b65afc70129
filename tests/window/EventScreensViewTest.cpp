// The event screens drawn for real in both languages during the bingo week (day 38): the current
// event, the bingo card, the reward list's two tabs, last week's event with its reward window, and
// the main menu's notice. The frames are written beside the test binary (event_current_jp.png,
// event_bingo_jp.png, event_rank_rewards_jp.png, event_goal_rewards_jp.png, event_reward_window_jp.png,
// event_notice_jp.png and the same with _en) for a look by eye.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/host/Host.h"
#include "game/core/GameManager.h"
#include "game/language/LanguageManager.h"
#include "game/menus/EventBingoCardGUI.h"
#include "game/menus/EventGUI.h"
#include "game/menus/EventInformationGUI.h"
#include "game/menus/EventRewardConfirmation.h"
#include "game/menus/EventRewardWindowGUI.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/menus/OldEventGUI.h"
#include "game/online/NCMBEventManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/OnceADayWindows.h"
#include "tests/window/WindowFixture.h"

namespace {

class EventScreensView : public tarn::test::WindowFixture {
  protected:
    EventScreensView() : WindowFixture(960, 540) {}
    void Settle(int frames = 3) {
        tarn::test::SettleBackend();
        Step(frames);
    }
    void AllScreens(const char* lang, const std::string& suffix) {
        eng::Host::SetDevice(std::make_unique<eng::DesktopDeviceInfo>(lang));
        tarn::LanguageManager::Reset();
        tarn::RegisterGameScenes();
        auto store = tarn::test::InstallMemoryBackend();
        store->SetServerTime({tarn::test::ServerTimeOfDay(38, 10 * 60 + 25)});
        eng::SceneManager::LoadSceneImmediate("MainMenu");
        Step(10);
        Settle(30);
        tarn::GameGUIManager* manager = tarn::GameGUIManager::Instance();
        for (int i = 0; i < 10; ++i) {
            tarn::test::AnswerOnceADayWindow();
            Step();
        }
        tarn::GameManager* gm = tarn::GameManager::Instance();
        tarn::NCMBEventManager* backend = tarn::NCMBEventManager::Instance();
        // The server clock, as the title would have read it; the menu rolls the record over.
        backend->GetNiftyTime();
        Settle(5);
        for (int i = 0; i < 10; ++i) {
            tarn::test::AnswerOnceADayWindow();
            Step();
        }
        ASSERT_EQ(gm->CurrentEvent(), 14);
        ASSERT_EQ(gm->getEventType(), 14);
        // Two lines of the card so far, uploaded.
        for (int cell : {0, 1, 2, 4, 8}) gm->setTempIsBingoHole(cell, true);
        gm->setEventData00(2);
        backend->SendEventData();
        // Last week's bluegill hunt: 20 caught, joined.
        gm->setEventIndexData(10, 20e6);
        gm->setEventRewardFlag(10, 1);
        Settle();

        tarn::EventGUI* screen = manager->mMainMenuGUI->m_EventGUI.Get();
        screen->openEventGUI();
        Settle(5);
        tarn::test::PictureLit("event_current_" + suffix + ".png", 480, 270);
        screen->OpenBingoGUI();
        Step(3);
        tarn::test::PictureLit("event_bingo_" + suffix + ".png", 480, 270);
        screen->m_BingoGUI->CloseBingoGUI();
        screen->OpenEventRewardConfirmation();
        Step(3);
        tarn::test::PictureLit("event_rank_rewards_" + suffix + ".png", 480, 270);
        screen->m_EventRewardConfirmation->PressPersonalButton();
        Step(3);
        tarn::test::PictureLit("event_goal_rewards_" + suffix + ".png", 480, 270);
        screen->m_EventRewardConfirmation->CloseEventRewardConfirmation();
        screen->openOldEventGUI();
        Settle(5);
        tarn::test::PictureLit("event_reward_window_" + suffix + ".png", 480, 270);
        screen->m_OldEventGUI->mEventRewardWindowGUI->closeRewardWindow();
        screen->m_OldEventGUI->returnMainMenu();
        Step(2);
        manager->m_EventInformationGUI->OpenWindow();
        Settle(3);
        tarn::test::PictureLit("event_notice_" + suffix + ".png", 480, 270);
    }
};

TEST_F(EventScreensView, TheEventScreensInJapanese) {
    if (IsSkipped()) return;
    AllScreens("ja", "jp");
}

TEST_F(EventScreensView, TheEventScreensInEnglish) {
    if (IsSkipped()) return;
    AllScreens("en", "en");
}

}  // namespace
