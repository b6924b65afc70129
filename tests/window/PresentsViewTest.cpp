// The reward table over the tournament lobby and the outing's not-enough-coins window drawn for real
// in both languages; the frames are written beside the test binary (reward_table_jp.png,
// reward_table_en.png, coin_shortage_jp.png, coin_shortage_en.png) for a look by eye.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/host/Host.h"
#include "game/core/GameManager.h"
#include "game/hud/TimeManage.h"
#include "game/language/LanguageManager.h"
#include "game/menus/GameGUIManager.h"
#include "game/modes/tournaments/TournamentGUI.h"
#include "game/scenes/GameScenes.h"
#include "game/shop/DailyBonusGUI.h"
#include "game/shop/ReleaseMemorialGUI.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/OnceADayWindows.h"
#include "tests/window/WindowFixture.h"

namespace {

// Pictures two windows of the game, each in Japanese and in English. Each test only picks a
// language and a file name; the shared helpers set the device language, load the scene, let it run
// some frames, open the window and take the picture. There is one assertion, that the coin window
// exists, so how the windows look is judged from the images.
class PresentsView : public tarn::test::WindowFixture {
  protected:
    PresentsView() : WindowFixture(960, 540) {}
    static void Language(const char* lang) {
        // The device goes in before the reset, so whatever the language manager reads after it
        // comes from this device.
        eng::Host::SetDevice(std::make_unique<eng::DesktopDeviceInfo>(lang));
        tarn::LanguageManager::Reset();
        tarn::RegisterGameScenes();
    }
    void RewardTable(const char* lang, const std::string& file) {
        Language(lang);
        // The memory backend has to be in place before the scene loads, since the menu starts
        // running in the frames right after.
        tarn::test::InstallMemoryBackend();
        eng::SceneManager::LoadSceneImmediate("MainMenu");
        Step(10);
        tarn::test::SettleBackend();
        Step(30);
        tarn::GameGUIManager* manager = tarn::GameGUIManager::Instance();
        // The first visit's windows are answered.
        for (int i = 0; i < 10; ++i) {
            // One answer and one frame per round, so a window that appears only after the one
            // before it closed still gets its turn.
            tarn::test::AnswerOnceADayWindow();
            Step();
        }
        // The lobby is opened and settled first because the reward table is pictured over it.
        manager->m_TournamentGUI->openTournamentGUI(false);
        tarn::test::SettleBackend();
        Step(2);
        manager->m_TournamentGUI->openRewardConfirmationGUI();
        Step(3);
        tarn::test::PictureLit(file, 480, 270 + 60);
    }
    void CoinShortage(const char* lang, const std::string& file) {
        Language(lang);
        eng::SceneManager::LoadSceneImmediate("Game");
        Step(40);
        eng::GameObject* window = tarn::TimeManage::Instance()->mCoinShortageWindow.Get();
        // A failed assertion returns from this helper at once, so a null window is not touched
        // below.
        ASSERT_NE(window, nullptr);
        window->SetActive(true);
        Step(3);
        tarn::test::PictureLit(file, 480, 270 + 60);
    }
};

TEST_F(PresentsView, TheRewardTableInJapanese) {
    if (IsSkipped()) return;
    RewardTable("ja", "reward_table_jp.png");
}

TEST_F(PresentsView, TheRewardTableInEnglish) {
    if (IsSkipped()) return;
    RewardTable("en", "reward_table_en.png");
}

TEST_F(PresentsView, TheCoinShortageWindowInJapanese) {
    if (IsSkipped()) return;
    CoinShortage("ja", "coin_shortage_jp.png");
}

TEST_F(PresentsView, TheCoinShortageWindowInEnglish) {
    if (IsSkipped()) return;
    CoinShortage("en", "coin_shortage_en.png");
}

}  // namespace
