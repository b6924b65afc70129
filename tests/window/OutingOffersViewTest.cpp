// The outing's end-of-chance screens drawn for real at 1280 x 720, in Japanese and in English, each
// reached as a player reaches it: the hook-off retry offer of the busiest outing (a tournament on
// the biggest course, its fish lost to the hook gauge from a script of touches), and the time-up
// banner of a mission whose clock runs out. The pictures (retry_offer_*.png, mission_time_up_*.png)
// go through the screen check; scripts/pictures gathers them.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/host/DeviceInfo.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/sprite/SpriteText.h"
#include "game/ads/AdmobRewardManager.h"
#include "game/fish/Fish.h"
#include "game/fish/FishManager.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/TimeManage.h"
#include "game/hud/TimeUpAlphaAnime.h"
#include "game/language/AutoTextSetter.h"
#include "game/language/LanguageManager.h"
#include "game/scenes/MenuScenes_Channel.h"
#include "tests/support/RivalsFixture.h"
#include "tests/window/WindowFixture.h"

namespace tarn {
namespace {

class OutingOffersView : public test::RivalsFixture, public ::testing::WithParamInterface<const char*> {
  protected:
    static constexpr int kW = 1280, kH = 720;  // the size the outing script's positions are for

    void SetUp() override {
        // The engine keeps the scenarios' headless settings, so the outing plays as it does there;
        // only the drawing goes to a real window.
        GameSceneFixture::SetUp();
        if (!m_Window.Open(kW, kH)) GTEST_SKIP() << test::kNoWindow;
        eng::Host::SetDevice(std::make_unique<eng::DesktopDeviceInfo>(GetParam()));
        LanguageManager::Reset();
        Boot();
    }
    void TearDown() override {
        if (m_Hook >= 0) engine().RemoveHook(m_Hook);
        m_Hook = -1;
        m_Script.reset();
        eng::Input::Reset();
        AdmobRewardManager::Instance().SetisReward(0);
        m_Window.Close();
        RivalsFixture::TearDown();
        LanguageManager::Reset();
    }

    bool Japanese() const { return std::string(GetParam()) == "ja"; }
    // The picture of a screen: <screen>_<jp|en>.png, with a few frames drawn before it.
    eng::Image Take(const std::string& screen) {
        Draw(true);
        Step(3);
        return test::Picture(screen + "_" + (Japanese() ? "jp" : "en") + ".png");
    }

    // Until a picture is due the frames go to no renderer.
    void Draw(bool on) { m_Window.Draw(on); }

    static bool Shown(const eng::Ref<eng::GameObject>& go) { return go.Get() && go->activeInHierarchy(); }

    test::OutingWindow m_Window;
    std::optional<eng::InputScript> m_Script;
    int m_Hook = -1;
};

TEST_P(OutingOffersView, TheRetryOfferAfterTheHookIsThrown) {
    if (IsSkipped()) return;
    Draw(false);
    // The busiest outing as the replay scenario plays it: its script hooks a fish at about 33 s and
    // lets the hook gauge fill until the hook is thrown at about 65 s.
    eng::Random::InitState(1);
    Record(Status::Tournament, 8, 0, Weather::Sunny, CourseType::SouthWetland);
    // The day's end time, for the clock's end to read as a player's tournament does.
    gm()->m_TournamentConditionInfo.rows[0].endTimeHour = 17;
    gm()->SetTournamentInfo(0, 0);
    gm()->SetTournamentData(0, 0);
    *gm()->TournamentReplayDataNpc()[0] = Entry({2, 9}, "Rival A");
    *gm()->TournamentReplayDataNpc()[1] = Entry({5}, "Rival B");
    gm()->NpcAId = 0;
    gm()->NpcBId = 1;
    Enter();
    Step(2);
    eng::Host::SetChannel(MakeDesktopHost());
    std::string error;
    m_Script = eng::InputScript::Load(std::string(TARN_TEST_FIXTURES "/scripts/busiest_outing.txt"), error);
    ASSERT_TRUE(m_Script) << error;
    const double start = Now();
    m_Hook = engine().AddHook(eng::Engine::Phase::Input, [this, start] { m_Script->Apply(Now() - start); });
    ASSERT_TRUE(RunUntil([] { return Shown(hud()->mHookOffReward); }, 75.0f)) << "no retry offer came up";
    engine().RemoveHook(m_Hook);
    m_Hook = -1;
    Fish* fish = FishManager::Instance()->FightFishGameObject();
    ASSERT_NE(fish, nullptr);
    EXPECT_TRUE(fish->HookOffFlag());

    const eng::Image offer = Take("retry_offer");
    ASSERT_TRUE(offer.valid());
    ASSERT_TRUE(Shown(hud()->mHookOffReward)) << "the offer went before its picture";
    // The fish that got away: its name, and its length in the language's unit.
    const eng::SpriteText* name = hud()->mHookOffFishName->GetComponent<eng::SpriteText>();
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->text().empty());
    EXPECT_EQ(hud()->mHookOffFishSize->text(),
              InGameGUIManager::HookOffSizeText(fish->HookOffLength(), !Japanese()));
    const eng::Transform* unit = hud()->mHookOffReward->transform()->Find("FishSizeUnit");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->gameObject()->GetComponent<eng::SpriteText>()->text(), Japanese() ? "cm" : "in");
    Draw(false);

    // The watch button, as the script's player taps it: the desktop answers the video as watched
    // and the same fish fights again.
    m_Script = eng::InputScript::Parse("0.1 tap 520 240\n", error);
    ASSERT_TRUE(m_Script) << error;
    const double offered = Now();
    m_Hook =
        engine().AddHook(eng::Engine::Phase::Input, [this, offered] { m_Script->Apply(Now() - offered); });
    ASSERT_TRUE(RunUntil([] { return hud()->ReStartFightNum == 1; }, 2.0f))
        << "the watch tap granted no retry";
    EXPECT_FALSE(Shown(hud()->mHookOffReward));
    EXPECT_EQ(FishManager::Instance()->FightFishGameObject(), fish);
}

TEST_P(OutingOffersView, TheMissionTimeUpBanner) {
    if (IsSkipped()) return;
    Draw(false);
    // A solo mission whose clock ends one game minute after the outing starts.
    Record(Status::Mission, 9, 0, Weather::Sunny);
    for (auto& table : gm()->m_MissionInfo) {
        MissionInfoTbl::MissionInfo& row = table.rows[0];
        row.missionType = GameManager::MissionType::Solo_Mission;
        row.conditionType = Condition::Solo_FishNum;
        row.targetFishName = FishType::Any;
        row.necessaryFishNum = 1;
        row.endTimeHour = 9;
        row.endTimeMinute = 1;
    }
    gm()->SetmissionInfo();
    Enter();
    Step(2);
    ASSERT_TRUE(RunUntil([] { return gm()->IsTimeUpFlag; }, 10.0f)) << "no time-up";
    const eng::Ref<eng::GameObject> banner = TimeManage::Instance()->m_TimeUpScreen;
    ASSERT_TRUE(Shown(banner));
    TimeUpAlphaAnime* fade = banner->GetComponent<TimeUpAlphaAnime>();
    ASSERT_NE(fade, nullptr);
    // At the end of its fade-in, before the fade-out starts.
    ASSERT_TRUE(RunUntil([&] { return fade->alpha > 0.9f || fade->m_EndAnimeFlag; }, 5.0f));
    const eng::Image frame = Take("mission_time_up");
    ASSERT_TRUE(frame.valid());

    // The banner leads on: it fades out and the unmet solo mission shows its failed sign.
    Draw(false);
    ASSERT_TRUE(RunUntil([&] { return Shown(fade->mMissionFailed); }, 8.0f)) << "no failed sign";
    EXPECT_FALSE(Shown(fade->mMissionClear));
}

INSTANTIATE_TEST_SUITE_P(Languages, OutingOffersView, ::testing::Values("ja", "en"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "ja" ? std::string("Japanese")
                                                                    : std::string("English");
                         });

}  // namespace
}  // namespace tarn
