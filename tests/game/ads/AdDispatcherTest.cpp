// The advert dispatcher: each request type's host call, the placements and the random choices among
// them, and the video flow with its failure alert.
#include <gtest/gtest.h>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/host/Host.h"
#include "game/ads/MyADManager.h"
#include "game/ads/channel/ClientIdeMessage.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

using HostCalls = std::vector<std::pair<std::string, std::string>>;

// Every test drives the manager through ads and reads what reached the host from the recorder's
// call list, as pairs of call name and argument in the order they were made.
class AdDispatcherTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The recorders go in before the message object and the manager are fetched, so a host
        // call made during setup lands in the recorder, and the clear at the end drops it.
        host = eng::Host::InstallRecorders().channel;
        // The object carries the name that posted host messages are addressed to; the video test's
        // callFail and callMsg need it to arrive.
        eng::GameObject::Create(ClientIdeMessage::ObjectName)->AddComponent<ClientIdeMessage>();
        ads = MyADManager::Instance();
        host->calls.clear();
    }
    eng::RecordingHostChannel* host = nullptr;
    MyADManager* ads = nullptr;
};

TEST_F(AdDispatcherTest, EachTypeMakesItsHostCall) {
    using T = MyADManager::MyAdType;
    struct Case {
        T type;
        MyADManager::Parms parms;
        HostCalls calls;
    };
    // The arguments go by position: the text becomes the host call's argument, empty when left
    // out, and a true after it picks the Test form of the call. So 103 with true gives
    // TestADShowNative with 103.
    const Case kCases[] = {
        // The interstitial is always asked for in its test form, whatever the arguments.
        {T::ADInterstitial, {}, {{"TestADInterstitial", ""}}},
        {T::ADInterstitial, {std::string("x"), false}, {{"TestADInterstitial", ""}}},
        {T::ADShowNative, {std::string("101")}, {{"ADShowNative", "101"}}},
        {T::ADShowNative, {std::string("103"), true}, {{"TestADShowNative", "103"}}},
        {T::ADShowNative, {}, {{"ADShowNative", ""}}},
        {T::ADShowQuit, {}, {{"ADShowQuit", ""}}},
        {T::YinSiZhengCe, {}, {{"YinSiZhengCe", ""}}},
        {T::ADLogout, {}, {{"onLogout", ""}}},
        {T::Alert, {}, {{"ADShowAlert", ""}}},
        {T::Alert, {std::string("hi")}, {{"ADShowAlert", "hi"}}},
        {T::MoreExciting, {}, {{"ADShowMoreExciting", ""}}},
        {T::ADShowVideo, {}, {{"ADShowVideo", ""}}},
    };
    for (const Case& c : kCases) {
        // Cleared for each case because the whole list is compared, so a surplus call fails the
        // case just as a missing one does.
        host->calls.clear();
        ads->ShowAD(c.type, c.parms);
        EXPECT_EQ(host->calls, c.calls) << MyADManager::TypeName(int(c.type));
        EXPECT_EQ(ads->CurrentAdType, int(c.type));
    }
}

TEST_F(AdDispatcherTest, ATypeOutsideTheTableIsLoggedAndRecordedAndSendsNothing) {
    eng::LogCapture log;
    // A number without a type is logged as its digits, a known type by its name. CurrentAdType
    // takes the number even though no host call follows.
    ads->ShowAD(8);
    EXPECT_TRUE(log.Contains("ShowAd:8"));
    EXPECT_EQ(ads->CurrentAdType, 8);
    EXPECT_TRUE(host->calls.empty());
    ads->ShowAD(MyADManager::MyAdType::ADLogout);
    EXPECT_TRUE(log.Contains("ShowAd:ADLogout"));
}

TEST_F(AdDispatcherTest, APlacementIsTheNativeTheTestNativeAndTheInterstitial) {
    struct Case {
        std::function<void(MyADManager&)> show;
        const char* id;
    };
    // Each entry wraps its own method, since the placements are separate methods and not one that
    // takes an id. The interstitial at the end carries no id.
    const Case kCases[] = {{[](MyADManager& m) { m.ShowAd101(); }, "101"},
                           {[](MyADManager& m) { m.ShowAd103(); }, "103"},
                           {[](MyADManager& m) { m.ShowAd105(); }, "105"},
                           {[](MyADManager& m) { m.ShowAd106(); }, "106"},
                           {[](MyADManager& m) { m.ShowAd108(); }, "108"}};
    for (const Case& c : kCases) {
        host->calls.clear();
        c.show(*ads);
        EXPECT_EQ(host->calls,
                  (HostCalls{{"ADShowNative", c.id}, {"TestADShowNative", c.id}, {"TestADInterstitial", ""}}))
            << c.id;
    }
}

TEST_F(AdDispatcherTest, RandomChoicesUseTheGamesGenerator) {
    // 41 chances in 100: a draw of 40 shows placement 105, 41 nothing.
    auto scripted = std::make_unique<eng::ScriptedRandom>();
    // SetSource takes over the generator, so this raw pointer is the only way left to queue draws.
    // It must not be used once the previous source is put back, because the scripted one is
    // destroyed there.
    eng::ScriptedRandom* draws = scripted.get();
    auto previous = eng::Random::SetSource(std::move(scripted));
    // The two draws sit on either side of the limit: 0 to 40 are the 41 values that show the
    // advert, and 41 is the first that does not.
    draws->PushInt(40);
    ads->ShowAdByRandom();
    // Three calls, because the chosen placement sends its whole sequence of native, test native
    // and interstitial.
    EXPECT_EQ(host->calls.size(), 3u);
    EXPECT_EQ(host->calls[0], (std::pair<std::string, std::string>{"ADShowNative", "105"}));
    host->calls.clear();
    draws->PushInt(41);
    ads->ShowAdByRandom();
    EXPECT_TRUE(host->calls.empty());
    // Put back so that later tests do not draw from the script. RandomPlacement gets its draw as
    // an argument, so the loop below needs no source.
    eng::Random::SetSource(std::move(previous));
    // The button's five draws.
    const int kPlacements[] = {101, 103, 105, 105, 108};
    // 105 stands for two of the five draws, so it comes up twice as often as the others, and 106
    // is not among them.
    for (int draw = 0; draw < 5; ++draw)
        EXPECT_EQ(MyADManager::RandomPlacement(draw), kPlacements[draw]) << draw;
}

TEST_F(AdDispatcherTest, AFailedVideoTellsTheCallerFirstAndThenAlerts) {
    std::vector<std::string> order;
    ads->ShowAD(MyADManager::MyAdType::ADShowVideo,
                {std::string("LookEndMovie"), true, ClientIdeSystem::BoolCallback([&](bool w) {
                     // The callback notes its result and how many host calls existed at that
                     // moment. A count of 1 means only the video request had gone out, which
                     // proves the alert came after the caller was told.
                     order.push_back(w ? "watched" : "refused");
                     order.push_back("calls:" + std::to_string(host->calls.size()));
                 })});
    EXPECT_EQ(host->calls, (HostCalls{{"TestADShowVideo", "LookEndMovie"}}));
    // The host's answer comes as a message naming the object and the method; Step runs before the
    // results are checked.
    eng::Host::PostMessage({ClientIdeMessage::ObjectName, "callFail", "no fill"});
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"refused", "calls:1"}));
    EXPECT_EQ(host->calls.back(),
              (std::pair<std::string, std::string>{"ADShowAlert", MyADManager::FailAlert}));

    // A watched one brings no alert.
    host->calls.clear();
    // The callback does nothing here, as only the host's calls matter.
    ads->ShowAD(MyADManager::MyAdType::ADShowVideo,
                {std::string("LookEndMovie"), true, ClientIdeSystem::BoolCallback([&](bool) {})});
    eng::Host::PostMessage({ClientIdeMessage::ObjectName, "callMsg", "done"});
    Step();
    // The one call is the video request itself; an alert would make it two.
    EXPECT_EQ(host->calls.size(), 1u);
}

}  // namespace
}  // namespace tarn
