// The screens of finished tournaments drawn for real in both languages on day 42: the past index
// with yesterday's reward mark, the start-of-day notice, and the reward window of place 2 and of
// place 150. The frames are written beside the test binary (tournament_past_index_jp.png,
// tournament_notice_jp.png, tournament_reward_gold_jp.png, tournament_reward_bronze_jp.png and the
// same with _en) for a look by eye.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/host/Host.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/language/LanguageManager.h"
#include "game/menus/GameGUIManager.h"
#include "game/modes/tournaments/RewardWindowGUI.h"
#include "game/modes/tournaments/TournamentInformationWindowGUI.h"
#include "game/online/NCMBEventManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/OnceADayWindows.h"
#include "tests/window/WindowFixture.h"

namespace {

// Walks through the screens of finished tournaments in one run per language, keeping the same
// scene loaded throughout. The backend's clock makes today day 42, then two earlier days are
// marked as entered and still waiting. The past index, the notice and two reward windows are
// opened in turn, each pictured and closed before the next. The order matters, because a window
// left open would show up in the following picture.
class TournamentPastView : public tarn::test::WindowFixture {
  protected:
    TournamentPastView() : WindowFixture(960, 540) {}
    // Replies are delivered first, then frames run so the screens can react to them.
    void Settle(int frames = 3) {
        tarn::test::SettleBackend();
        Step(frames);
    }
    // Marks a day as entered, with its flag raised. Day 41 becomes slot 1 of cycle 4 and day 38
    // slot 8 of cycle 3; days ten apart share a slot, so a later call would overwrite the earlier
    // one.
    static void Waiting(int day) {
        tarn::SaveData::PlayerData& player = tarn::GameManager::Instance()->PlayerData();
        player.setTournamentParticipationIndex(day % 10, day / 10);
        player.setTournamentParticipationFlag(day % 10, true);
    }
    void AllScreens(const char* lang, const std::string& suffix) {
        eng::Host::SetDevice(std::make_unique<eng::DesktopDeviceInfo>(lang));
        tarn::LanguageManager::Reset();
        tarn::RegisterGameScenes();
        auto store = tarn::test::InstallMemoryBackend();
        store->SetServerTime({tarn::test::ServerTimeOfDay(42, 10 * 60)});
        eng::SceneManager::LoadSceneImmediate("MainMenu");
        Step(10);
        Settle(30);
        // Asks for the server's time explicitly; the day is checked only after the reply has been
        // settled.
        tarn::NCMBEventManager::Instance()->GetNiftyTime();
        Settle(5);
        for (int i = 0; i < 10; ++i) {
            tarn::test::AnswerOnceADayWindow();
            Step();
        }
        // Everything below counts from this day: 41 is yesterday and 38 is four days back.
        ASSERT_EQ(tarn::NCMBEventManager::EventCourseDay(), 42);
        tarn::GameGUIManager* manager = tarn::GameGUIManager::Instance();
        // The notice may have opened by itself at the start of the day; it is closed here so that
        // it does not cover the past index, and opened on purpose later.
        if (manager->mTournamentInformationWindowGUI->IsOpen())
            manager->mTournamentInformationWindowGUI->TouchNoButton();
        Waiting(41);
        Waiting(38);

        manager->TouchPastTournament();
        Settle(3);
        tarn::test::PictureLit("tournament_past_index_" + suffix + ".png", 480, 270);
        manager->TouchPastTournamentReturn();
        Step(2);

        manager->mTournamentInformationWindowGUI->OpenWindow();
        Step(3);
        tarn::test::PictureLit("tournament_notice_" + suffix + ".png", 480, 270);
        manager->mTournamentInformationWindowGUI->TouchNoButton();
        Step(2);

        tarn::RewardWindowGUI* window = eng::GameObject::Find("MainMenuRoot")
                                            ->transform()
                                            ->Find("RewardWindowGUI")
                                            ->gameObject()
                                            ->GetComponent<tarn::RewardWindowGUI>();
        // OpenFilter comes before each openRewardWindow, and again after a close. The second
        // argument matches the slot of a waiting day: 1 for day 41 here, 8 for day 38 below.
        window->OpenFilter();
        ASSERT_TRUE(window->openRewardWindow(2, 1));
        Step(3);
        tarn::test::PictureLit("tournament_reward_gold_" + suffix + ".png", 480, 270);
        window->closeRewardWindow();
        window->OpenFilter();
        ASSERT_TRUE(window->openRewardWindow(150, 8));
        Step(3);
        tarn::test::PictureLit("tournament_reward_bronze_" + suffix + ".png", 480, 270);
        window->closeRewardWindow();
    }
};

TEST_F(TournamentPastView, TheFinishedTournamentScreensInJapanese) {
    if (IsSkipped()) return;
    // The device language code is "ja", while the picture names end in "jp".
    AllScreens("ja", "jp");
}

TEST_F(TournamentPastView, TheFinishedTournamentScreensInEnglish) {
    if (IsSkipped()) return;
    AllScreens("en", "en");
}

}  // namespace
