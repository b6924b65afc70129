// The channel menu's smaller pieces: the random-advert button, the advert-button relay, the privacy
// details, the advert mask and the more-games page address.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Random.h"
#include "engine/host/Host.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/ads/MyADEvent.h"
#include "game/ads/TryGetRandAd.h"
#include "game/ads/channel/ClientIdeMessage.h"
#include "game/ads/channel/JADMask.h"
#include "game/ads/channel/JPPDetails.h"
#include "game/ads/channel/MoreGameView.h"
#include "game/language/LanguageManager.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

using PiecesHostCalls = std::vector<std::pair<std::string, std::string>>;

// Showing one placement makes three host requests in this order: the native advert under its plain
// name, the same under the test name, then the test interstitial, which takes no id. Tests compare
// the full list, so a change of order or a repeated request fails them.
PiecesHostCalls PlacementCalls(const char* id) {
    return {{"ADShowNative", id}, {"TestADShowNative", id}, {"TestADInterstitial", ""}};
}

class ChannelMenuPiecesTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The whole set of recorders is kept, not just the channel, because the more-games test
        // also sets the device and reads the browser.
        recorders = eng::Host::InstallRecorders();
        host = recorders.channel;
        receiver = eng::GameObject::Create(ClientIdeMessage::ObjectName)->AddComponent<ClientIdeMessage>();
        // Drops the onReady that the receiver sent when it was added.
        host->calls.clear();
    }
    eng::Host::Recorders recorders{};
    eng::RecordingHostChannel* host = nullptr;
    ClientIdeMessage* receiver = nullptr;
};

TEST_F(ChannelMenuPiecesTest, TheRandomButtonShowsThePlacementOfItsDrawOnEachPressWhileEnabled) {
    test::TouchFeed feed(engine());
    eng::GameObject::Create("GUICamera")->AddComponent<eng::SpriteCamera>();
    eng::GameObject* go = eng::GameObject::Create("RandAdButton");
    go->AddComponent<eng::BoxCollider>()->set_size({200, 200, 1});
    // The button goes on before TryGetRandAd, which has its _button filled as soon as it has been
    // added.
    go->AddComponent<eng::SpriteButton>();
    auto* rand = go->AddComponent<TryGetRandAd>();
    ASSERT_NE(rand->_button.Get(), nullptr);

    auto scripted = std::make_unique<eng::ScriptedRandom>();
    // Ownership of the source moves to Random on the next line, so this plain pointer is how the
    // test goes on feeding it draws. It is good until the previous source is put back at the end.
    eng::ScriptedRandom* draws = scripted.get();
    auto previous = eng::Random::SetSource(std::move(scripted));
    const struct {
        int draw;
        const char* id;
    } kCases[] = {{0, "101"}, {1, "103"}, {2, "105"}, {3, "105"}, {4, "108"}};
    // Draws 2 and 3 both lead to placement 105, so five draws cover four placements and 105 comes
    // up twice as often when draws are even.
    for (const auto& c : kCases) {
        host->calls.clear();
        // The draw is queued before the touch, since the press takes it at once.
        draws->PushInt(c.draw);
        feed.Down(0, 640, 360);
        Step();
        // The placement goes out as the button goes down, not on release.
        EXPECT_EQ(host->calls, PlacementCalls(c.id)) << c.draw;
        feed.Up(0);
        Step();
        // Still three requests after the release, so letting go adds nothing.
        EXPECT_EQ(host->calls.size(), 3u) << c.draw;
    }
    // Disabled, it stops listening; enabled again, it listens once, not twice.
    host->calls.clear();
    // No draw is queued for this press: a disabled button should not get as far as drawing.
    rand->set_enabled(false);
    feed.Down(0, 640, 360);
    Step();
    feed.Up(0);
    Step();
    EXPECT_TRUE(host->calls.empty());
    rand->set_enabled(true);
    draws->PushInt(4);
    feed.Down(0, 640, 360);
    Step();
    // Comparing the exact list proves the single listener, since two would have sent six requests
    // for one press.
    EXPECT_EQ(host->calls, PlacementCalls("108"));
    eng::Random::SetSource(std::move(previous));
}

TEST_F(ChannelMenuPiecesTest, TheRelayShowsItsButtonsByTheSettingsOfItsMakingAndCallsTheDispatcher) {
    struct Case {
        bool yscl, logout;
    };
    for (const Case c : {Case{true, false}, Case{false, true}, Case{false, false}, Case{true, true}}) {
        receiver->ysclBtn = c.yscl;
        receiver->showLogout = c.logout;
        MyADEvent* relay = nullptr;
        {
            // The buttons can be assigned just after the relay has been added, yet the relay reads
            // them when it starts. The scope holds that start back until its closing brace, where
            // both buttons are set; the checks below then pass without a step.
            eng::BuildScope scope;
            relay = eng::GameObject::Create("MyADEvent")->AddComponent<MyADEvent>();
            relay->yszcBtn = eng::GameObject::Create("yszcBtn");
            relay->logoutBtn = eng::GameObject::Create("logoutBtn");
        }
        EXPECT_EQ(relay->yszcBtn->activeSelf(), c.yscl);
        EXPECT_EQ(relay->logoutBtn->activeSelf(), c.logout);
        // Read once: a later change of the settings leaves them.
        receiver->ysclBtn = !c.yscl;
        Step();
        EXPECT_EQ(relay->yszcBtn->activeSelf(), c.yscl);
    }
    // No receiver: both hidden; unset buttons are skipped.
    eng::DestroyImmediate(receiver->gameObject());
    MyADEvent* lone = nullptr;
    {
        eng::BuildScope scope;
        // logoutBtn is left unset here, so starting also goes through the case of a missing
        // button.
        lone = eng::GameObject::Create("Lone")->AddComponent<MyADEvent>();
        lone->yszcBtn = eng::GameObject::Create("yszcBtn");
    }
    EXPECT_FALSE(lone->yszcBtn->activeSelf());

    struct Call {
        // A pointer to the method, so that one loop can press each of the relay's buttons and
        // compare what the host was asked.
        void (MyADEvent::*press)();
        PiecesHostCalls calls;
    };
    const Call kCalls[] = {
        {&MyADEvent::ShowQuit, {{"ADShowQuit", ""}}},
        {&MyADEvent::ShowYszc, {{"YinSiZhengCe", ""}}},
        {&MyADEvent::ShowADInterstitialTest, {{"TestADInterstitial", ""}}},
        {&MyADEvent::ShowADLogout, {{"onLogout", ""}}},
        {&MyADEvent::ShowAd101, PlacementCalls("101")},
        {&MyADEvent::ShowAd103, PlacementCalls("103")},
        {&MyADEvent::ShowAd105, PlacementCalls("105")},
        {&MyADEvent::ShowAd106, PlacementCalls("106")},
        {&MyADEvent::ShowAd108, PlacementCalls("108")},
    };
    for (const Call& c : kCalls) {
        // Cleared for each press, so the list compared holds the requests of that press alone.
        host->calls.clear();
        (lone->*c.press)();
        EXPECT_EQ(host->calls, c.calls) << c.calls.front().first;
    }
    auto scripted = std::make_unique<eng::ScriptedRandom>();
    // The relay does not share the random button's mapping: there 2 and 3 stand for placement 105,
    // here a draw of 40 does.
    scripted->PushInt(40);
    auto previous = eng::Random::SetSource(std::move(scripted));
    host->calls.clear();
    lone->RandAd();
    EXPECT_EQ(host->calls, PlacementCalls("105"));
    // Puts the earlier source back, so that later draws do not come from the scripted one.
    eng::Random::SetSource(std::move(previous));
}

TEST_F(ChannelMenuPiecesTest, ThePrivacyDetailsAskTheHostAndCloseTheirView) {
    auto* details = eng::GameObject::Create("JPPDetails")->AddComponent<JPPDetails>();
    details->View = eng::GameObject::Create("View");
    // Showing goes out to the host as a request for the policy; hiding works on the view alone and
    // asks the host for nothing.
    details->show();
    EXPECT_EQ(host->calls, (PiecesHostCalls{{"YinSiZhengCe", ""}}));
    EXPECT_TRUE(details->View->activeSelf());
    details->hide();
    EXPECT_FALSE(details->View->activeSelf());
    // Without a view, closing does nothing.
    eng::GameObject::Create("Bare")->AddComponent<JPPDetails>()->hide();
}

TEST_F(ChannelMenuPiecesTest, TheAdvertMaskHidesItsViewAtStartAndOnShow) {
    auto* mask = eng::GameObject::Create("JADMask")->AddComponent<JADMask>();
    mask->View = eng::GameObject::Create("View");
    // Adding the mask leaves the view as it is. The hiding comes with the first step, which is
    // also why View can still be assigned after the component was added.
    EXPECT_TRUE(mask->View->activeSelf());
    Step();
    EXPECT_FALSE(mask->View->activeSelf());
    // Switched on by hand, so that the next check sees the effect of Show and not what the start
    // left behind.
    mask->View->SetActive(true);
    mask->Show("anything");
    EXPECT_FALSE(mask->View->activeSelf());
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(ChannelMenuPiecesTest, TheMoreGamesAddressIsTheStartThePlatformAndTheLanguage) {
    using P = eng::Application::Platform;
    struct Case {
        P platform;
        bool japanese;
        const char* url;
    };
    // The address is the start, then the platform's word, "_jp" or "_en", and ".html": IPhone in
    // Japanese gives "iphone" + "_jp" + ".html". Desktop gets the iPad page, so a platform without
    // a page of its own still has an address.
    const Case kCases[] = {
        {P::Android, true, "https://g.example/more/android_jp.html"},
        {P::Android, false, "https://g.example/more/android_en.html"},
        {P::IPhone, true, "https://g.example/more/iphone_jp.html"},
        {P::Desktop, false, "https://g.example/more/ipad_en.html"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(MoreGameView::PageURL("https://g.example/more/", c.platform, c.japanese), c.url);

    // Through the device and the game's language to the browser.
    recorders.device->platformValue = P::Android;
    recorders.device->lang = "ja";
    LanguageManager::Reset();
    auto* view = eng::GameObject::Create("MoreGameView")->AddComponent<MoreGameView>();
    view->targetURL = "https://g.example/more/";
    view->OpenURL();
    recorders.device->lang = "en";
    // Reset follows each change of the device's language so that the language is worked out again.
    // Without it the second address could still be the Japanese one.
    LanguageManager::Reset();
    view->OpenURL();
    EXPECT_EQ(recorders.browser->urls, (std::vector<std::string>{"https://g.example/more/android_jp.html",
                                                                 "https://g.example/more/android_en.html"}));
}

}  // namespace
}  // namespace tarn
