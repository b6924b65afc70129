// The channel bridge: the test form of a request, which callbacks the receiver keeps and how the
// host's answers reach them, the channel settings read key by key, the native advert's sizes
// checked, and a request that nothing could answer.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "game/ads/channel/ADCanvasInfo.h"
#include "game/ads/channel/ChannelJson.h"
#include "game/ads/channel/ClientIdeMessage.h"
#include "game/ads/channel/ClientIdeSystem.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

using HostCalls = std::vector<std::pair<std::string, std::string>>;

class ChannelBridgeTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The recorder has to be in place before the receiver is added, or the receiver's onReady
        // would go unrecorded. The record is deliberately not cleared here, because the first test
        // reads that request.
        host = eng::Host::InstallRecorders().channel;
        receiver = eng::GameObject::Create(ClientIdeMessage::ObjectName)->AddComponent<ClientIdeMessage>();
    }
    // Plays the host's side: the message is addressed by object name and method name, not by
    // pointer. The step gives the engine a frame to deliver it, so callers can check the outcome
    // as soon as this returns.
    void Answer(const char* method, const std::string& text) {
        eng::Host::PostMessage({ClientIdeMessage::ObjectName, method, text});
        Step();
    }
    eng::RecordingHostChannel* host = nullptr;
    ClientIdeMessage* receiver = nullptr;
};

TEST_F(ChannelBridgeTest, TheReceiverSaysItIsReadyAndClearsTheSettingsButTheExitFlag) {
    EXPECT_EQ(host->calls, (HostCalls{{"onReady", ""}}));
    EXPECT_EQ(receiver->initChannel, Channel::Null);
    EXPECT_EQ(receiver->platform, MyPlatform::Null);
    EXPECT_FALSE(receiver->showLogout);
    // A second receiver in a later scene removes itself; the first still answers.
    auto* second = eng::GameObject::Create("Second")->AddComponent<ClientIdeMessage>();
    EXPECT_FALSE(eng::IsAlive(second));
    EXPECT_EQ(ClientIdeMessage::Instance(), receiver);
    // The count is still 1, so the second receiver left without telling the host that it was
    // ready.
    EXPECT_EQ(host->calls.size(), 1u);
}

TEST_F(ChannelBridgeTest, RequestsTakeTheTestPrefixAndLogTheirCell) {
    // Drops the onReady of SetUp, so that the whole record can be compared with the four requests
    // below.
    host->calls.clear();
    eng::LogCapture log;
    // The true flag puts "Test" before the request's name: ADShowNative becomes TestADShowNative.
    // Without the flag, as in the alert below, the name goes out as it is. A request given no text
    // sends an empty one.
    ClientIdeSystem::Control(ClientIde::Native, "105", true);
    ClientIdeSystem::Control(ClientIde::Alert, "hello");
    ClientIdeSystem::Control(ClientIde::Interstitial, true);
    ClientIdeSystem::Control(ClientIde::Quit);
    EXPECT_EQ(host->calls, (HostCalls{{"TestADShowNative", "105"},
                                      {"ADShowAlert", "hello"},
                                      {"TestADInterstitial", ""},
                                      {"ADShowQuit", ""}}));
    // The log shows the name as it was sent, prefix included, so a log line can be matched with
    // what the host received.
    EXPECT_TRUE(log.Contains(
        "<color=#005aff> ============== Cell: TestADShowNative , parame: 105 ============ </color>"));
}

TEST_F(ChannelBridgeTest, AVideoCallbackIsKeptOnlyForTheVideoNamesAndAnsweredOnce) {
    // Every result is kept in order, so a callback that ran twice would show as a second entry.
    std::vector<bool> heard;
    auto record = [&](bool w) { heard.push_back(w); };
    // Any other name keeps no callback and never calls it.
    ClientIdeSystem::Control(ClientIde::Native, "101", false, record);
    // The callback was passed along with a Native request, yet the receiver's single slot stays
    // empty. A caller that waits for an answer to such a request would wait for good.
    EXPECT_FALSE(bool(receiver->Action));
    ClientIdeSystem::Control(ClientIde::Video, "LookEndMovie", true, record);
    EXPECT_EQ(host->calls.back(), (std::pair<std::string, std::string>{"TestADShowVideo", "LookEndMovie"}));
    ASSERT_TRUE(bool(receiver->Action));
    Answer("callMsg", "");  // an empty result answers nothing and keeps the callback
    EXPECT_TRUE(heard.empty());
    Answer("callMsg", "ok");
    // The second "ok" finds the slot empty, because the first answer took the callback out. This
    // is what keeps one video from being counted twice.
    Answer("callMsg", "ok");
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    Answer("callFail", "late");  // nothing waits: only logged
    EXPECT_EQ(heard, (std::vector<bool>{true}));
}

TEST_F(ChannelBridgeTest, ASecondVideoRequestReplacesTheFirstCallback) {
    std::vector<int> heard;
    ClientIdeSystem::Control(ClientIde::Video, "a", [&](bool) { heard.push_back(1); });
    // The values tell both the callback and the result apart: 1 would mean the first callback ran,
    // 2 or -2 the second with true or false. The lone -2 shows that the first was dropped unheard,
    // that callFail hands on false, and that the later "ok" found nobody waiting.
    ClientIdeSystem::Control(ClientIde::Video, "b", [&](bool w) { heard.push_back(w ? 2 : -2); });
    Answer("callFail", "no fill");
    Answer("callMsg", "ok");
    EXPECT_EQ(heard, (std::vector<int>{-2}));
}

TEST_F(ChannelBridgeTest, WithoutAReceiverAVideoIsNotSentAndHearsFalseAtOnce) {
    // No step follows, so the requests below already have to treat the receiver as gone.
    eng::Destroy(receiver->gameObject());
    host->calls.clear();
    std::vector<bool> heard;
    // The answer comes inside the call itself, since no step runs before the check. A game that
    // pauses for the video therefore gets its false even when nothing was sent.
    ClientIdeSystem::Control(ClientIde::Video, "LookEndMovie", true, [&](bool w) { heard.push_back(w); });
    EXPECT_EQ(heard, (std::vector<bool>{false}));
    // Settings requests behave differently from videos here: nothing is sent, and the callback is
    // not called at all, so the caller gets no sign of it.
    int settingsHeard = 0;
    ClientIdeSystem::Control(ClientIde::ChannelInfo,
                             ClientIdeSystem::ChannelCallback([&](const ChannelObj&) { ++settingsHeard; }));
    EXPECT_TRUE(host->calls.empty());
    EXPECT_EQ(settingsHeard, 0);
}

TEST_F(ChannelBridgeTest, ChannelAnswersGoToTheOldestRequestOneEach) {
    // Settings requests wait in a line, while a video request replaces the one before it. Both
    // callbacks below are kept, and each answer serves one of them.
    std::vector<std::string> heard;
    ClientIdeSystem::Control(
        ClientIde::ChannelInfo,
        ClientIdeSystem::ChannelCallback([&](const ChannelObj& s) { heard.push_back("first:" + s.mail); }));
    ClientIdeSystem::Control(
        ClientIde::ChannelInfo,
        ClientIdeSystem::ChannelCallback([&](const ChannelObj& s) { heard.push_back("second:" + s.mail); }));
    EXPECT_EQ(host->calls.back(), (std::pair<std::string, std::string>{"onChannelInfo", ""}));
    // The text goes into the receiver's settings first and the callback is handed those settings.
    // That is why the second request, answered with an empty text, hears the same "a@b".
    Answer("callChannel", R"({"mail":"a@b"})");
    EXPECT_EQ(heard, (std::vector<std::string>{"first:a@b"}));
    // An empty text keeps the settings and still answers the next in line.
    Answer("callChannel", "");
    EXPECT_EQ(heard, (std::vector<std::string>{"first:a@b", "second:a@b"}));
    // Two requests and two answers leave nobody in line; a third answer would update the settings
    // without a callback to run.
    EXPECT_TRUE(receiver->ActionCh.empty());
}

TEST_F(ChannelBridgeTest, APartlyBadSettingsTextKeepsTheKeysBeforeItAndAnswersNoOne) {
    int heard = 0;
    // One request is put in line so that the test can see whether a stopped reading uses it up.
    ClientIdeSystem::Control(ClientIde::ChannelInfo,
                             ClientIdeSystem::ChannelCallback([&](const ChannelObj&) { ++heard; }));
    // "ysclBtn" comes after "mail" and "moreGames": those two stand, the rest is not read.
    Answer("callChannel",
           R"({"channelName":"vivo","mail":"m","moreGames":true,"ysclBtn":"yes","showLogout":true})");
    EXPECT_EQ(receiver->initChannel, Channel::vivo);
    EXPECT_EQ(receiver->mail, "m");
    EXPECT_TRUE(receiver->moreGames);
    // The text does say true for showLogout, but that key is read after the bad "ysclBtn", so the
    // value stays as it was.
    EXPECT_FALSE(receiver->showLogout);
    EXPECT_EQ(heard, 0);
    // The request keeps its place, so the next text that reads through to the end can still answer
    // it.
    EXPECT_EQ(receiver->ActionCh.size(), 1u);
}

// The settings text read on its own, key by key, over settings that were all set before.
TEST(ChannelJsonTest, SettingsAreReadInTheirOrderWithStrictTypes) {
    // Each field starts with a value other than its default. In the results a key left alone
    // ("old", Ios, true) can then be told from a key that was read as absent and reset ("", Null,
    // false).
    ChannelObj all;
    all.initChannel = Channel::wx;
    all.mail = "old";
    all.moreGames = all.ysclBtn = all.showMail = all.showAdIcon = all.showLogout = all.showExit = true;
    // The field has the same name as its type; within ChannelObj the plain name means the field.
    all.MyPlatform = MyPlatform::Ios;
    struct Case {
        const char* text;
        ChannelJson::SettingsResult result;
        Channel channel;
        std::string mail;
        bool showLogout, moreGames;
        MyPlatform platform;
    };
    using R = ChannelJson::SettingsResult;
    // The reading order belongs to the reader and not to the text. In {"mail":"n","moreGames":1}
    // the absent channelName is reset to Null, mail becomes "n", the number at moreGames stops the
    // reading, and showLogout and the platform keep their old values. A text that is empty or no
    // object changes nothing, not even the first key.
    const Case kCases[] = {
        // Every absent key takes its default.
        {R"({"channelName":"oppo","showLogout":true})", R::Applied, Channel::oppo, "", true, false,
         MyPlatform::Null},
        // A member by its number in decimal text.
        {R"({"channelName":"7","platform":"5"})", R::Applied, Channel::oppo, "", false, false,
         MyPlatform::Pc},
        // Letter case counts: "Oppo" is no member, and the reading stops before "mail".
        {R"({"channelName":"Oppo","mail":"x"})", R::Stopped, Channel::wx, "old", true, true, MyPlatform::Ios},
        // Out of range, signed, or a JSON number: refused at the key.
        {R"({"channelName":"18"})", R::Stopped, Channel::wx, "old", true, true, MyPlatform::Ios},
        {R"({"channelName":"-1"})", R::Stopped, Channel::wx, "old", true, true, MyPlatform::Ios},
        {R"({"channelName":7})", R::Stopped, Channel::wx, "old", true, true, MyPlatform::Ios},
        // A flag of the wrong kind stops at its key; the keys before it are set.
        {R"({"mail":"n","moreGames":1})", R::Stopped, Channel::Null, "n", true, true, MyPlatform::Ios},
        {R"({"platform":"WebGL","showLogout":false})", R::Applied, Channel::Null, "", false, false,
         MyPlatform::WebGL},
        {"[1,2]", R::NotAnObject, Channel::wx, "old", true, true, MyPlatform::Ios},
        {"{not json", R::NotAnObject, Channel::wx, "old", true, true, MyPlatform::Ios},
        {"", R::KeptForEmpty, Channel::wx, "old", true, true, MyPlatform::Ios},
    };
    eng::LogCapture quiet;
    for (const Case& c : kCases) {
        // A fresh copy for each case, since a stopped reading leaves its target half changed and
        // the next case would start from that.
        ChannelObj s = all;
        EXPECT_EQ(ChannelJson::ReadSettings(c.text, s), c.result) << c.text;
        EXPECT_EQ(s.initChannel, c.channel) << c.text;
        EXPECT_EQ(s.mail, c.mail) << c.text;
        EXPECT_EQ(s.showLogout, c.showLogout) << c.text;
        EXPECT_EQ(s.moreGames, c.moreGames) << c.text;
        EXPECT_EQ(s.MyPlatform, c.platform) << c.text;
    }
}

TEST(ChannelJsonTest, NativeAdvertLayoutsCheckTheirListsBeforeUse) {
    struct Case {
        // The cases go through two stages: ReadNativeAd turns the text into data, and
        // NativeAdLayout::For decides from the data what can be shown. A field of the wrong kind
        // does not fail the first stage; it shows up as a poorer layout in the second.
        const char* text;
        NativeAdLayout::Kind kind;
        // How many pictures the layout uses, not how many the text holds: the first case lists two
        // and the large layout takes one.
        size_t pictures;
    };
    using K = NativeAdLayout::Kind;
    // The code has to be the number 200, so the text "200" gives Nothing although the advert
    // itself is complete. In the last case 2.5 is not taken as type 2 and the 3 is not taken as an
    // address, which leaves an item without a picture.
    const Case kCases[] = {
        {R"({"code":200,"adList":[{"title":"t","creativeType":2,"imgUrlList":["a","b"]}]})", K::LargePicture,
         1},
        {R"({"code":200,"adList":[{"creativeType":109,"imgUrlList":["a"]}]})", K::Video, 1},
        {R"({"code":200,"adList":[{"creativeType":107,"imgUrlList":["a"]}]})", K::SmallPicture, 1},
        {R"({"code":200,"adList":[{"creativeType":8,"imgUrlList":["a","b","c"]}]})", K::ThreePictures, 3},
        // The pictures a layout needs are missing: shown without a picture, never read past the list.
        {R"({"code":200,"adList":[{"creativeType":8,"imgUrlList":[]}]})", K::NoPicture, 0},
        {R"({"code":200,"adList":[{"creativeType":2}]})", K::NoPicture, 0},
        {R"({"code":200,"adList":[{"creativeType":5,"imgUrlList":["a"]}]})", K::NoPicture, 0},
        // No item, or no advert delivered: nothing at all.
        {R"({"code":200,"adList":[]})", K::Nothing, 0},
        {R"({"code":200})", K::Nothing, 0},
        {R"({"code":404,"adList":[{"creativeType":2,"imgUrlList":["a"]}]})", K::Nothing, 0},
        // Fields of the wrong kind stay empty.
        {R"({"code":"200","adList":[{"creativeType":2,"imgUrlList":["a"]}]})", K::Nothing, 0},
        {R"({"code":200,"adList":[{"creativeType":2.5,"imgUrlList":[3]}]})", K::NoPicture, 0},
    };
    eng::LogCapture quiet;
    for (const Case& c : kCases) {
        const std::optional<QbrNaviteAdData> data = ChannelJson::ReadNativeAd(c.text);
        // An ASSERT, because the next line reads through the optional and that is undefined when
        // it is empty.
        ASSERT_TRUE(data.has_value()) << c.text;
        const NativeAdLayout layout = NativeAdLayout::For(*data);
        EXPECT_EQ(layout.kind, c.kind) << c.text;
        EXPECT_EQ(layout.pictures.size(), c.pictures) << c.text;
    }
    // An empty optional is kept for texts that are no JSON object. A proper object without adverts
    // still gives data, and its layout is Nothing.
    EXPECT_FALSE(ChannelJson::ReadNativeAd("not json").has_value());
    EXPECT_FALSE(ChannelJson::ReadNativeAd("[]").has_value());
    // A long list is cut to its most.
    std::string many = R"({"code":200,"adList":[{"imgUrlList":[)";
    // The comma is left out before the first item, which keeps the text valid JSON. Forty items
    // are more than the list may hold, so the size read back is the limit and not the number sent.
    for (int i = 0; i < 40; ++i) many += std::string(i ? "," : "") + "\"p\"";
    many += "]}]}";
    EXPECT_EQ(ChannelJson::ReadNativeAd(many)->adList[0].imgUrlList.size(), ChannelJson::MaxListItems);
}

TEST_F(ChannelBridgeTest, NativeAdvertsReachTheirScreensOrAreLogged) {
    // No advert screen exists during the first three answers, so each ends as a log line. The
    // screens are added further down, and the same messages then act on them.
    eng::LogCapture log;
    Answer("callNaviteData", R"({"code":200,"adList":[{"title":"Reels"}]})");
    EXPECT_TRUE(log.Contains("请添加广告预制体"));
    Answer("callNaviteData", "garbage");
    EXPECT_TRUE(log.Contains("原生加载失败"));
    Answer("hideIconNavite", "");
    EXPECT_TRUE(log.Contains("请添加ICON广告预制体"));

    auto* screenGo = eng::GameObject::Create("ADCanvasInfo");
    auto* screen = screenGo->AddComponent<ADCanvasInfo>();
    screen->mPanel = eng::GameObject::Create("Panel", screenGo->transform());
    // New objects start active, so the panel is switched off first; otherwise IsOpen could be true
    // without the answer having done anything.
    screen->mPanel->SetActive(false);
    Answer("callNaviteData",
           R"({"code":200,"adList":[{"title":"Reels","source":"Host","clickBtnTxt":"Go"}]})");
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_EQ(screen->Shown().title, "Reels");
    // The label comes from the key "clickBtnTxt", which has another name on the screen's side.
    EXPECT_EQ(screen->Shown().buttonText, "Go");
    Answer("hideNavite", "");
    EXPECT_FALSE(screen->IsOpen());

    auto* iconGo = eng::GameObject::Create("ADCanvasIconInfo");
    auto* icon = iconGo->AddComponent<ADCanvasIconInfo>();
    icon->mIcon = eng::GameObject::Create("Icon", iconGo->transform());
    // Just the exact text "true" shows the icon; "True" and "1" hide it. A "true" stands before
    // each of the two, so that hiding is a change that can be seen and not a state left from the
    // case before.
    for (const auto& [text, shown] :
         {std::pair{"true", true}, {"True", false}, {"true", true}, {"1", false}}) {
        Answer("IconSetActive", text);
        EXPECT_EQ(icon->mIcon->activeSelf(), shown) << text;
    }
}

TEST_F(ChannelBridgeTest, AssetPathsAnswerTheirRequestOnce) {
    std::vector<std::string> heard;
    ClientIdeSystem::Control(ClientIde::ABPath, ClientIdeSystem::PathCallback(
                                                    [&](const std::vector<std::string>& p) { heard = p; }));
    eng::LogCapture log;
    // One wrong item spoils the whole list: the good "a" is not handed on by itself. The request
    // stays waiting, which is why the next answer still reaches it.
    Answer("callAbPath", R"(["a",1])");  // not a list of texts: ignored
    EXPECT_TRUE(heard.empty());
    Answer("callAbPath", R"(["a","b"])");
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace tarn
