// The boot scene's fit, the channel menu's parts by the host's settings, its logout in order, the
// channel's scene names, the panels' zoom, and the channel's check on button presses.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/sprite/SpriteText.h"
#include "game/ads/channel/ADEvent.h"
#include "game/ads/channel/ChannelScenes.h"
#include "game/ads/channel/ChannelTakeover.h"
#include "game/ads/channel/ClientIdeMessage.h"
#include "game/ads/channel/JPrivacyPolicy.h"
#include "game/ads/channel/UIManagerQbr.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

using HostCalls = std::vector<std::pair<std::string, std::string>>;

class ChannelMenuTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        host = eng::Host::InstallRecorders().channel;
        receiver = eng::GameObject::Create(ClientIdeMessage::ObjectName)->AddComponent<ClientIdeMessage>();
        host->calls.clear();
    }
    // The scope holds the menu's start back until the function returns, when all its parts are
    // set. Starting sends the onChannelInfo request, so a test that looks at other requests has to
    // clear the record after calling this.
    ADEvent* Menu() {
        eng::BuildScope scope;
        auto* menu = eng::GameObject::Create("ADEvent")->AddComponent<ADEvent>();
        menu->YsclBtn = eng::GameObject::Create("YsclBtn");
        menu->MoreGame = eng::GameObject::Create("MoreGame");
        menu->ShowLogout = eng::GameObject::Create("ShowLogout");
        menu->EmailText = eng::GameObject::Create("Email")->AddComponent<eng::SpriteText>();
        // Email is the object that carries the text component, so hiding the address hides the
        // whole object while its text can still be set.
        menu->Email = menu->EmailText->gameObject();
        return menu;
    }
    // Delivers a host message by object and method name, then runs a step so that it has arrived
    // before the checks.
    void Answer(const char* method, const std::string& text) {
        eng::Host::PostMessage({ClientIdeMessage::ObjectName, method, text});
        Step();
    }
    eng::RecordingHostChannel* host = nullptr;
    ClientIdeMessage* receiver = nullptr;
};

TEST(JPrivacyPolicyTest, TheCanvasMatchesTheScreensShape) {
    struct Case {
        int w, h;
        float match;
        eng::Vector2 reference;
    };
    // A screen wider than it is high fits by 1 against 1280x720, any other by 0 against 720x1280.
    // The square 800x800 counts as upright, and a single pixel more in width, 801x800, turns it
    // over.
    const Case kCases[] = {{1280, 720, 1, {1280, 720}},
                           {720, 1280, 0, {720, 1280}},
                           {800, 800, 0, {720, 1280}},
                           {801, 800, 1, {1280, 720}}};
    for (const Case& c : kCases) {
        const JPrivacyPolicy::Fit fit = JPrivacyPolicy::FitFor(c.w, c.h);
        // Exact comparison is fine for these floats, as the match is either 0 or 1 and not a
        // computed fraction.
        EXPECT_EQ(fit.match, c.match) << c.w << "x" << c.h;
        EXPECT_EQ(fit.reference, c.reference) << c.w << "x" << c.h;
    }
}

TEST_F(ChannelMenuTest, TheMenuAsksOnceAndShowsItsPartsByTheAnswer) {
    ADEvent* menu = Menu();
    EXPECT_EQ(host->calls, (HostCalls{{"onChannelInfo", ""}}));
    // The address is hidden yet its text is set.
    Answer("callChannel", R"({"mail":"help@tarn","ysclBtn":true,"showMail":false,"showLogout":true})");
    EXPECT_TRUE(menu->YsclBtn->activeSelf());
    // The answer does not mention moreGames. An absent key reads as false, so the part is hidden
    // although it began active.
    EXPECT_FALSE(menu->MoreGame->activeSelf());
    EXPECT_FALSE(menu->Email->activeSelf());
    EXPECT_TRUE(menu->ShowLogout->activeSelf());
    EXPECT_EQ(menu->EmailText->text(), "客服邮箱:help@tarn");
    // A later answer is nobody's: the menu keeps the first.
    Answer("callChannel", R"({"ysclBtn":false})");
    // The request was used up by the first answer, so this text changes the receiver's settings
    // and reaches no callback of the menu.
    EXPECT_TRUE(menu->YsclBtn->activeSelf());
}

TEST_F(ChannelMenuTest, NoAnswerLeavesTheScenesOwnStates) {
    ADEvent* menu = Menu();
    // One part off and the others on, so that a menu that showed or hid everything by default
    // would be noticed either way.
    menu->MoreGame->SetActive(false);
    Step(30);
    EXPECT_TRUE(menu->YsclBtn->activeSelf());
    EXPECT_FALSE(menu->MoreGame->activeSelf());
    EXPECT_EQ(menu->EmailText->text(), "");
}

TEST_F(ChannelMenuTest, LogoutToastsClearsThePreferencesAndQuitsThreeSecondsLater) {
    ADEvent* menu = Menu();
    eng::PlayerPrefs::SetString("SignInArr", "{}");
    // A second key with no tie to the channel shows that logging out clears the preferences as a
    // whole and not a chosen list.
    eng::PlayerPrefs::SetInt("Other", 3);
    host->calls.clear();
    menu->Logout();
    EXPECT_EQ(host->calls, (HostCalls{{"ADShowTost", "数据已清除"}}));
    // The preferences are gone as soon as Logout returns; the wait is for the quit alone.
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("SignInArr"));
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("Other"));
    Step(85);  // 2.83 s
    EXPECT_EQ(host->calls.size(), 1u);
    // A step is a thirtieth of a second: 85 steps stop short of the three seconds, and 95 make
    // 3.17 s, just past them.
    Step(10);
    EXPECT_EQ(host->calls, (HostCalls{{"ADShowTost", "数据已清除"}, {"ADShowQuit", ""}}));
}

TEST_F(ChannelMenuTest, TheChannelsSceneNamesAreMappedOrRefused) {
    EXPECT_EQ(ChannelScenes::Map("StartScene"), std::optional<std::string>("Title"));
    EXPECT_EQ(ChannelScenes::Map("Menu"), std::optional<std::string>("MainMenu"));
    EXPECT_EQ(ChannelScenes::Map("StageSelect"), std::nullopt);
    // Names are matched with their letter case, so "menu" is refused although "Menu" is known. A
    // refused name gives no value instead of being passed through.
    EXPECT_EQ(ChannelScenes::Map("menu"), std::nullopt);
    eng::LogCapture log;
    // Load reports a refused name by returning false and logging an error that holds the name, so
    // the caller has to look at the result.
    EXPECT_FALSE(ChannelScenes::Load("StageSelect"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "StageSelect"));
}

TEST_F(ChannelMenuTest, AZoomedOutPanelIsHiddenAtFullSizeForItsNextOpening) {
    auto* go = eng::GameObject::Create("Panel");
    auto* panel = go->AddComponent<UIManagerQbr>();
    auto* view = eng::GameObject::Create("View", go->transform());
    auto* mask = eng::GameObject::Create("Mask", go->transform());
    panel->Init(view, mask);
    panel->Show(Jtran::Zoom);
    EXPECT_TRUE(view->activeSelf());
    EXPECT_TRUE(mask->activeSelf());
    // The view is active at once but starts from size zero, so the panel grows into sight.
    EXPECT_EQ(view->transform()->localScale().x, 0.0f);
    Step(15);  // the three steps take 0.35 s
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 1.0f);
    panel->Hide(Jtran::Zoom);
    // Ten steps are a third of a second, enough for the zoom out to finish. Both parts are
    // switched off at its end, and the size is then back at 1, so a later opening without a zoom
    // would not show a view shrunk to nothing.
    Step(10);
    EXPECT_FALSE(view->activeSelf());
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 1.0f);
    // A panel without its parts does nothing.
    auto* empty = eng::GameObject::Create("Empty")->AddComponent<UIManagerQbr>();
    // Init was not called on this one, so Show and Hide both meet an unset view and mask.
    empty->Show(Jtran::Zoom);
    empty->Hide(Jtran::Move);
}

TEST_F(ChannelMenuTest, FourButtonMessagesAreTakenOverByExactName) {
    struct Case {
        const char* message;
        // What CheckAD returns: true lets the message go on to the button's own handler, false
        // means the channel has dealt with it.
        bool sent;
        HostCalls calls;
    };
    // Three names are replaced by a host request and go no further. TouchDisplay is the mixed
    // case: it asks for an interstitial and is still sent on. A change of letter case, as in
    // "touchDisplay", is enough for the message to pass with no request at all.
    const Case kCases[] = {
        {"openSpecifiedCommercialTransactionLawURL", false, {{"ADShowQuit", ""}}},
        {"openTermsOfServiceURL", false, {{"onLogout", ""}}},
        {"OpenPrivacyPolicyURL", false, {{"YinSiZhengCe", ""}}},
        {"TouchDisplay", true, {{"TestADInterstitial", ""}}},
        {"touchDisplay", true, {}},
        {"openprivacypolicyurl", true, {}},
        {"TouchFreeFishing", true, {}},
    };
    eng::LogCapture log;
    for (const Case& c : kCases) {
        host->calls.clear();
        EXPECT_EQ(ChannelTakeover::CheckAD(c.message), c.sent) << c.message;
        EXPECT_EQ(host->calls, c.calls) << c.message;
        // Each press is logged, whether or not the channel takes it over.
        EXPECT_TRUE(log.Contains(std::string("点击了按钮:") + c.message)) << c.message;
    }
}

}  // namespace
}  // namespace tarn
