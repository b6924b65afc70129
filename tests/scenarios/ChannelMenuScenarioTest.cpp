// The channel's menu played by touch, with the desktop's own host answering: the title's tap asks
// for an interstitial and still opens the main menu, whose channel button opens the channel menu;
// the host's settings show its parts, the sign-in panel opens, a press on today's tile pays the day's
// coins and keeps the signed day, and Play goes back to the title with the host's native advert over it.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/sprite/SpriteText.h"
#include "game/ads/channel/ADCanvasInfo.h"
#include "game/ads/channel/SetSignIn.h"
#include "game/ads/channel/SignViewInfo.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/scenes/MenuScenes_Channel.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/MenuFixture.h"

namespace tarn {
namespace {

class ChannelMenuScenario : public test::MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        eng::Host::SetChannel(MakeDesktopHost());
        SignViewInfo::SetToday([] {
            return SignInWeek::Date{std::chrono::year(2026), std::chrono::month(12), std::chrono::day(30)};
        });
    }
    void ToMainMenu() {
        test::InstallMemoryBackend();
        ASSERT_NO_FATAL_FAILURE(ReachMainMenu());
    }
    static eng::GameObject* Menu() { return eng::GameObject::Find("ChannelRoot/ADEvent"); }
};

TEST_F(ChannelMenuScenario, FromTheTitleToADaysReward) {
    eng::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    // The title's tap went through the channel's check: an interstitial asked for, the menu opened.
    EXPECT_TRUE(log.Contains("host call TestADInterstitial()"));
    EXPECT_TRUE(log.Contains("host call onReady()"));

    eng::GameObject* mainMenu = GameGUIManager::Instance()->mMainMenuGUI->gameObject();
    ASSERT_NO_FATAL_FAILURE(Tap(Under(mainMenu, "ChannelButton")));
    ASSERT_TRUE(ArriveAt("Channel", 8.0f))
        << ActiveScene() << gm()->IsSceneChanging() << log.Lines().back().text;
    Step(3);
    // The desktop host's settings show every part and the address.
    eng::GameObject* menu = Menu();
    ASSERT_NE(menu, nullptr);
    for (const char* part : {"YsclBtn", "MoreGame", "ShowLogout", "Email"})
        EXPECT_TRUE(Under(menu, part)->activeSelf()) << part;
    const std::string mail = Under(menu, "Email")->GetComponent<eng::SpriteText>()->text();
    EXPECT_NE(mail.find("support@tarn.example"), std::string::npos);

    // The sign-in panel opens with today, the week's first day, pressable.
    auto* panel = eng::FindObjectOfType<SignViewInfo>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(Under(menu, "SignInButton")));
    Step(15);
    ASSERT_TRUE(panel->GroupView->activeSelf());
    ASSERT_EQ(panel->Tiles().size(), 7u);
    SignInItem* today = panel->Tiles()[0].Get();
    EXPECT_TRUE(today->isClick());
    EXPECT_FALSE(panel->Tiles()[1]->isClick());

    const int coins = gm()->PlayerData().Money();
    const int dayOne = SetSignIn::LoadRewards()[0];
    ASSERT_GT(dayOne, 0);
    ASSERT_NO_FATAL_FAILURE(Tap(today->gameObject()));
    EXPECT_EQ(gm()->PlayerData().Money(), coins + dayOne);
    EXPECT_TRUE(today->isSignIn());
    EXPECT_FALSE(today->isClick());
    EXPECT_TRUE(log.Contains("第 1 天签到成功"));
    const auto stored = SignInWeek::FromJson(eng::PlayerPrefs::GetString(SignInWeek::PrefKey));
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE((*stored)[0].sign);
    // A second press pays nothing more.
    Tap(today->gameObject());
    EXPECT_EQ(gm()->PlayerData().Money(), coins + dayOne);

    ASSERT_NO_FATAL_FAILURE(Tap(Under(panel->GroupView.Get(), "CloseBtn")));
    Step(10);
    EXPECT_FALSE(panel->GroupView->activeSelf());

    // Play: the title again, and the host's native advert over it until it is closed.
    ASSERT_NO_FATAL_FAILURE(Tap(Under(menu, "PlayButton")));
    ASSERT_TRUE(ArriveAt("Title", 8.0f));
    Step(3);
    EXPECT_TRUE(log.Contains("host call ADShowNative(105)"));
    auto* advert = eng::FindObjectOfType<ADCanvasInfo>();
    ASSERT_NE(advert, nullptr);
    ASSERT_TRUE(advert->IsOpen());
    EXPECT_EQ(advert->Shown().title, "Tarn Pro Lures");
    ASSERT_NO_FATAL_FAILURE(Tap(Under(advert->gameObject(), "Panel/Window/CloseButton")));
    EXPECT_FALSE(advert->IsOpen());
}

TEST_F(ChannelMenuScenario, LogoutClearsTheWeekAndTheHostQuitsLater) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    ASSERT_NO_FATAL_FAILURE(
        Tap(Under(GameGUIManager::Instance()->mMainMenuGUI->gameObject(), "ChannelButton")));
    ASSERT_TRUE(ArriveAt("Channel", 8.0f));
    Step(3);
    eng::PlayerPrefs::SetString(SignInWeek::PrefKey, "{}");
    eng::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Tap(Under(Menu(), "ShowLogout")));
    EXPECT_TRUE(log.Contains("host call ADShowTost(数据已清除)"));
    EXPECT_FALSE(eng::PlayerPrefs::HasKey(SignInWeek::PrefKey));
    EXPECT_FALSE(log.Contains("host call ADShowQuit()"));
    Step(95);
    EXPECT_TRUE(log.Contains("host call ADShowQuit()"));
}

TEST_F(ChannelMenuScenario, TheRowUnderTheMenuShowsAnAdvertTheDetailsAndTheGamesPage) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    eng::GameObject* channelButton =
        Under(GameGUIManager::Instance()->mMainMenuGUI->gameObject(), "ChannelButton");
    ASSERT_NO_FATAL_FAILURE(Tap(channelButton));
    ASSERT_TRUE(ArriveAt("Channel", 8.0f));
    Step(3);
    // The relay read the settings as it was made, before the host's first answer: no details yet.
    eng::GameObject* row = eng::GameObject::Find("ChannelRoot/MyADEvent");
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(Under(row, "DetailsButton")->activeSelf());
    EXPECT_FALSE(Under(eng::GameObject::Find("ChannelRoot/JADMask"), "Mask")->activeSelf());

    eng::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Tap(Under(row, "TryGetRandAd")));
    int placements = 0;
    for (const char* id : {"101", "103", "105", "108"})
        placements += log.Contains(std::string("host call ADShowNative(") + id + ")") ? 1 : 0;
    EXPECT_EQ(placements, 1);
    EXPECT_TRUE(log.Contains("host call TestADInterstitial()"));
    auto* advert = eng::FindObjectOfType<ADCanvasInfo>();
    ASSERT_NE(advert, nullptr);
    ASSERT_TRUE(advert->IsOpen());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(advert->gameObject(), "Panel/Window/CloseButton")));

    ASSERT_NO_FATAL_FAILURE(Tap(Under(row, "MoreGameViewButton")));
    auto* browser = dynamic_cast<eng::RecordingBrowser*>(&eng::Host::Browser());
    ASSERT_NE(browser, nullptr);
    // A desktop is neither phone: the page of the other platforms, in the game's language.
    EXPECT_EQ(browser->urls, (std::vector<std::string>{"https://tarn.example/moregames/ipad_jp.html"}));

    // Back to the main menu and in again: now the relay finds the privacy page offered.
    ASSERT_NO_FATAL_FAILURE(Tap(Under(Menu(), "BackButton")));
    ASSERT_TRUE(ArriveAt("MainMenu", 8.0f));
    ASSERT_TRUE(test::SettleBackend());
    Step(3);
    // The way back shows placement 108 over the main menu.
    EXPECT_TRUE(log.Contains("host call ADShowNative(108)"));
    ASSERT_TRUE(advert->IsOpen());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(advert->gameObject(), "Panel/Window/CloseButton")));
    ASSERT_NO_FATAL_FAILURE(
        Tap(Under(GameGUIManager::Instance()->mMainMenuGUI->gameObject(), "ChannelButton")));
    ASSERT_TRUE(ArriveAt("Channel", 8.0f));
    Step(3);
    row = eng::GameObject::Find("ChannelRoot/MyADEvent");
    ASSERT_NO_FATAL_FAILURE(Tap(Under(row, "DetailsButton")));
    EXPECT_TRUE(log.Contains("host call YinSiZhengCe()"));
}

}  // namespace
}  // namespace tarn
