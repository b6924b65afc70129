// The channel menu, its sign-in panel and the desktop host's native advert drawn for real in both
// languages, and the main menu with its button to them; the frames are written beside the test
// binary (main_menu_jp.png, channel_menu_jp.png, sign_in_jp.png,
// signed_in_jp.png, native_ad_jp.png, channel_menu_again_jp.png and their _en twins) for a look by eye.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/host/Host.h"
#include "game/ads/MyADManager.h"
#include "game/ads/channel/ADCanvasInfo.h"
#include "game/ads/channel/SignViewInfo.h"
#include "game/language/LanguageManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MenuScenes_Channel.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/OnceADayWindows.h"
#include "tests/window/WindowFixture.h"

namespace {

class ChannelMenuView : public tarn::test::WindowFixture {
  protected:
    ChannelMenuView() : WindowFixture(960, 540) {}
    void Screens(const char* lang, const std::string& suffix) {
        eng::Host::SetDevice(std::make_unique<eng::DesktopDeviceInfo>(lang));
        tarn::LanguageManager::Reset();
        tarn::RegisterGameScenes();
        eng::Host::SetChannel(tarn::MakeDesktopHost());
        tarn::test::InstallMemoryBackend();
        // The way there: the main menu's channel button, to the right of the event.
        eng::SceneManager::LoadSceneImmediate("MainMenu");
        Step(10);
        tarn::test::SettleBackend();
        Step(30);
        for (int i = 0; i < 10; ++i) {
            tarn::test::AnswerOnceADayWindow();
            Step();
        }
        tarn::test::PictureLit("main_menu_" + suffix + ".png", 480, 270);
        eng::SceneManager::LoadSceneImmediate("Channel");
        Step(20);
        tarn::test::SettleBackend();
        Step(10);
        tarn::test::PictureLit("channel_menu_" + suffix + ".png", 480, 270);
        auto* panel = eng::FindObjectOfType<tarn::SignViewInfo>();
        ASSERT_NE(panel, nullptr);
        panel->Show();
        Step(20);
        tarn::test::PictureLit("sign_in_" + suffix + ".png", 480, 270);
        panel->Press(0);
        Step(2);
        tarn::test::PictureLit("signed_in_" + suffix + ".png", 480, 270);
        panel->Hide();
        Step(10);
        tarn::MyADManager::Instance()->ShowAd105();
        Step(3);
        auto* advert = eng::FindObjectOfType<tarn::ADCanvasInfo>();
        ASSERT_NE(advert, nullptr);
        EXPECT_TRUE(advert->IsOpen());
        tarn::test::PictureLit("native_ad_" + suffix + ".png", 480, 270);
        // A second visit: the row's relay now finds the privacy page offered.
        advert->onCallNativeClose();
        eng::SceneManager::LoadSceneImmediate("Channel");
        Step(20);
        tarn::test::PictureLit("channel_menu_again_" + suffix + ".png", 480, 270);
    }
};

TEST_F(ChannelMenuView, TheChannelScreensInJapanese) {
    if (IsSkipped()) return;
    Screens("ja", "jp");
}

TEST_F(ChannelMenuView, TheChannelScreensInEnglish) {
    if (IsSkipped()) return;
    Screens("en", "en");
}

}  // namespace
