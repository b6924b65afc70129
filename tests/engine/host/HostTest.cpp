/*
 * Checks the Host registry, through which the game reaches the browser, quitting, vibration,
 * analytics, sharing and a message channel. Messages come back the other way: PostMessage or a
 * prepared channel answer names an object, a method and a text, and a later Step delivers it. A
 * headless engine gets recording services, and what a test installs ends with its engine. The last
 * tests check the desktop's rules for locales, addresses and log lines without an engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/Analytics.h"
#include "engine/host/Host.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Host;
using eng::HostMessage;

// Stands in for the scene object that takes the host's answers.
class AdReceiver : public eng::Behaviour {
  public:
    void callMsg(const std::string& arg) { received.push_back("callMsg " + arg); }
    void callFail(const std::string& arg) { received.push_back("callFail " + arg); }
    // Method and argument are stored as one text, so a single comparison shows what was called,
    // with what and in which order.
    std::vector<std::string> received;
    TARN_METHODS(AdReceiver, callMsg, callFail);
};

class HostTest : public tarn::test::EngineFixture {};

TEST_F(HostTest, HeadlessEnginesRecordInsteadOfReachingTheDesktop) {
    // A bot run must never open a browser or stop on a quit.
    EXPECT_NE(dynamic_cast<eng::RecordingBrowser*>(&Host::Browser()), nullptr);
    EXPECT_NE(dynamic_cast<eng::RecordingQuitService*>(&Host::Quitter()), nullptr);
    EXPECT_FALSE(Host::Vibrator().HasVibrator());
    // The recorder takes the call, so the application's own quit flag stays down.
    Host::Quitter().Quit();
    EXPECT_FALSE(eng::Application::QuitRequested());
}

TEST(HostRegistryTest, ANewEngineStartsFromTheDefaults) {
    {
        // The block ends this engine before the second is made; the vibrator and the event set
        // here must not reach the next one.
        eng::Engine first;
        auto rec = Host::InstallRecorders();
        rec.vibrator->hasVibrator = true;
        Host::Analytics().LogEvent("First", "TutorialComplete", "Label", 0);
        ASSERT_EQ(rec.analytics->events.size(), 1u);
        EXPECT_EQ(rec.analytics->events[0], (eng::AnalyticsEvent{"First", "TutorialComplete", "Label", 0}));
        EXPECT_TRUE(Host::Vibrator().HasVibrator());
    }
    eng::Engine second;
    EXPECT_FALSE(Host::Vibrator().HasVibrator());
    // The second engine records too, but into a recorder of its own with no events. The assert
    // guards the dereference below.
    auto* analytics = dynamic_cast<eng::RecordingAnalytics*>(&Host::Analytics());
    ASSERT_NE(analytics, nullptr);
    EXPECT_TRUE(analytics->events.empty());
    // Null puts the default back.
    Host::SetShareSheet(nullptr);
    // No expectation follows: that the call can be made at all shows a sheet is in place after the
    // null.
    Host::ShareSheet().Share({"Tarnwade \n", "https://example.invalid/store \n", "shareimage.png"});
}

TEST_F(HostTest, ChannelAnswersArriveAtTheNextFrameByName) {
    auto rec = Host::InstallRecorders();
    auto* receiver = eng::GameObject::Create("MyADManager")->AddComponent<AdReceiver>();
    // Two answers are prepared for one call, both to the same object: one names a method the
    // receiver lists, the other a method it lacks.
    rec.channel->AnswerWith("ShowAD", {"MyADManager", "callMsg", "LookEndMovie"});
    rec.channel->AnswerWith("ShowAD", {"MyADManager", "unknownToTheGame", ""});

    Host::Channel().Call("ShowAD", "LookEndMovie");
    ASSERT_EQ(rec.channel->calls.size(), 1u);
    EXPECT_EQ(rec.channel->calls[0], (std::pair<std::string, std::string>{"ShowAD", "LookEndMovie"}));
    EXPECT_TRUE(receiver->received.empty());  // between frames, never inside the call
    // Capture has to start before the Step, since delivery and anything it logs happen there.
    eng::LogCapture log;
    Step();
    EXPECT_EQ(receiver->received, (std::vector<std::string>{"callMsg LookEndMovie"}));
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "unknownToTheGame"));  // ignored quietly

    // A missing object, unlike a missing method, leaves a warning that names it.
    Host::PostMessage({"NoSuchObject", "callFail", "x"});
    Step();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "NoSuchObject"));
}

// The result of PostMessage tells whether a message was accepted. Of the five posted here four are
// refused, each with a log line, and one reaches the receiver.
TEST_F(HostTest, MessagesWithBadNamesOrHugeTextsAreRefused) {
    auto* receiver = eng::GameObject::Create("Target")->AddComponent<AdReceiver>();
    eng::LogCapture log;
    EXPECT_FALSE(Host::PostMessage({"", "callMsg", "x"}));
    EXPECT_FALSE(Host::PostMessage({"Target", "", "x"}));
    EXPECT_FALSE(Host::PostMessage({std::string(Host::kMaxNameBytes + 1, 'a'), "callMsg", ""}));
    EXPECT_FALSE(Host::PostMessage({"Target", "callMsg", std::string(Host::kMaxArgBytes + 1, 'a')}));
    EXPECT_EQ(log.Count("host message refused"), 4u);
    // The limit is inclusive: a text of exactly kMaxArgBytes passes, one byte more was refused
    // above.
    EXPECT_TRUE(Host::PostMessage({"Target", "callMsg", std::string(Host::kMaxArgBytes, 'a')}));
    Step();
    EXPECT_EQ(receiver->received.size(), 1u);
}

TEST(HostMessagesTest, OnesPostedBetweenRunsWaitForTheNextAndARunTakesItsOwnAlong) {
    // No engine exists yet, so the message has to wait for the first one.
    Host::PostMessage({"Target", "callMsg", "between"});
    {
        eng::Engine engine;
        auto* receiver = eng::GameObject::Create("Target")->AddComponent<AdReceiver>();
        (void)Host::Vibrator();  // the run's first use of the host joins its frame
        engine.Step();
        EXPECT_EQ(receiver->received, (std::vector<std::string>{"callMsg between"}));
        Host::PostMessage({"Target", "callMsg", "late"});  // never delivered: the run ends first
    }
    eng::Engine next;
    // The same name is used again on purpose: had "late" outlived its run, it would find a
    // receiver here.
    auto* receiver = eng::GameObject::Create("Target")->AddComponent<AdReceiver>();
    (void)Host::Vibrator();
    next.Step();
    EXPECT_TRUE(receiver->received.empty());
}

TEST(DeviceInfoTest, LanguageOfALocale) {
    struct Case {
        const char* locale;
        const char* want;
    };
    // The language is what stands before the first '_', '.' or '@', in lower case: "ja_JP.UTF-8"
    // gives "ja". C, POSIX, an empty text and one without letters fall back to "en".
    const Case kCases[] = {{"ja_JP.UTF-8", "ja"}, {"ja", "ja"},      {"JA", "ja"},    {"en_US.UTF-8", "en"},
                           {"C", "en"},           {"C.UTF-8", "en"}, {"POSIX", "en"}, {"", "en"},
                           {"fr_FR@euro", "fr"},  {"1234", "en"}};
    for (const Case& c : kCases)
        EXPECT_EQ(eng::DesktopDeviceInfo::LanguageOfLocale(c.locale), c.want) << c.locale;
    EXPECT_TRUE(eng::DesktopDeviceInfo("ja").isJapanese());
    EXPECT_FALSE(eng::DesktopDeviceInfo("en").isJapanese());
    EXPECT_EQ(eng::DesktopDeviceInfo("en", "1.2.3").appVersion(), "1.2.3");
}

TEST(BrowserTest, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case kCases[] = {
        {"https://example.invalid/more_android_jp.html", true},
        {"http://example.invalid/?a=1&b=2", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.invalid/a b", false},
        {"https://example.invalid/\n--help", false},
        {"-https://example.invalid", false},
        {"", false},
    };
    for (const Case& c : kCases) EXPECT_EQ(eng::DesktopBrowser::IsOpenable(c.url), c.ok) << c.url;
}

TEST(DesktopAnalyticsTest, AnEventIsADebugLineOffANormalTerminal) {
    eng::LogCapture log;
    eng::DesktopAnalytics().LogEvent("First", "FirstTitle", "Label", 0);
    // Guards the two reads of Lines()[0] and shows that one event makes one line.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, eng::LogLevel::Debug);
    EXPECT_EQ(log.Lines()[0].text, "analytics: First / FirstTitle / Label / 0");
}

}  // namespace
