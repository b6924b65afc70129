// The gauges and the common HUD: the hook gauge's bands, bar and marker; the life bar's colours and
// rampage look; the appeal's segments and fade; the line meter's digits and units and its shortening
// during a fight; the catch-log button in every mode; a mission with no clock; the target button.
#include <gtest/gtest.h>

#include "game/hud/AppealGauge.h"
#include "game/hud/CommonGUI.h"
#include "game/hud/FishLifeGauge.h"
#include "game/hud/TensionGauge.h"
#include "game/language/LanguageManager.h"
#include "game/outing/CastPointCamera.h"
#include "game/outing/StageCameraManager.h"
#include "game/shop/ItemManager.h"
#include "tests/game/fish/FightTestSupport.h"

namespace tarn {
namespace {

using Motion = TensionGauge::MotionIndex;
using Band = FishLifeGauge::ColorBarState;

// The cases are written in gauge points from 0 to 1000 and divided by 1000, because Motion takes a
// fraction. The pairs on either side of each edge pin where it belongs: 329 is still without
// motion and 330 already has Yure00, while 660 is still Yure00 and 661 is Yure01.
TEST(GaugeRules, HookSpriteMotionBands) {
    struct Case {
        float value;
        Motion want;
    };
    const Case kCases[] = {{0, Motion::NoMotion}, {329, Motion::NoMotion}, {330, Motion::Yure00},
                           {660, Motion::Yure00}, {661, Motion::Yure01},   {1000, Motion::Yure01}};
    for (const auto& c : kCases) EXPECT_EQ(TensionGauge::Motion(c.value / 1000.0f), c.want) << c.value;
}

// An edge belongs to the band below it: exactly half is Yellow and exactly a quarter is Red, so
// Green needs more than 0.5 and Yellow more than 0.25.
TEST(GaugeRules, LifeBands) {
    struct Case {
        float r;
        Band want;
    };
    const Case kCases[] = {{1.0f, Band::Green},   {0.51f, Band::Green}, {0.5f, Band::Yellow},
                           {0.26f, Band::Yellow}, {0.25f, Band::Red},   {0.0f, Band::Red}};
    for (const auto& c : kCases) EXPECT_EQ(FishLifeGauge::State(c.r), c.want) << c.r;
    EXPECT_FLOAT_EQ(FishLifeGauge::Ratio(30.0f, 60.0f), 0.5f);
    EXPECT_FLOAT_EQ(FishLifeGauge::Ratio(10.0f, 0.0f), 1.0f);  // a maximum of 0 is a full bar
}

// Ten segments share 20 points, so segment i starts at 2 x i points and is lit only when the
// appeal is above that start. At 4.5 segment 2 (from 4) is lit and segment 3 (from 6) stays grey.
TEST(GaugeRules, AppealSegmentsWithTenSegments) {
    const eng::Color yellow(253 / 255.0f, 1.0f, 0.0f, 1.0f), orange(1.0f, 192 / 255.0f, 0.0f, 1.0f);
    const eng::Color grey(198 / 255.0f, 198 / 255.0f, 198 / 255.0f, 1.0f);
    // A = 4.5: segments 0, 2 and 4 points are below it.
    EXPECT_EQ(AppealGauge::SegmentColor(0, 10, 4.5f), yellow);
    EXPECT_EQ(AppealGauge::SegmentColor(1, 10, 4.5f), yellow);
    EXPECT_EQ(AppealGauge::SegmentColor(2, 10, 4.5f), orange);
    EXPECT_EQ(AppealGauge::SegmentColor(3, 10, 4.5f), grey);
    // Segment 0 starts at 0 points, so an appeal of 0 must leave it grey. With "at least" in place
    // of "above" an empty gauge would show one lit segment.
    EXPECT_EQ(AppealGauge::SegmentColor(0, 10, 0.0f), grey);
    EXPECT_EQ(AppealGauge::SegmentColor(9, 10, 20.0f), eng::Color(1, 0, 0, 1));
}

// The fade has two regimes: a share of the value while the appeal is high, and a fixed amount per
// second when it is low. The steps are frames of a thirtieth of a second, and the frame counts
// below hold for that step only.
TEST(GaugeRules, AppealFades) {
    const float dt = 1.0f / 30.0f;
    // From 20 it loses 2 % a frame: 0.98^34 = 0.503, 0.98^35 = 0.493, so it halves in the 35th frame.
    float a = 20.0f;
    int frames = 0;
    // The limit of 100 ends the loop even if the value stops shrinking, so a broken fade shows up
    // as a wrong count and not as a hang.
    while (a > 10.0f && frames < 100) {
        a = AppealGauge::Decay(a, dt);
        ++frames;
    }
    EXPECT_EQ(frames, 35);
    // From 9 it loses 4 a second: 67 frames leave 0.067, the 68th reaches 0 and it stays there.
    a = 9.0f;
    for (int i = 0; i < 67; ++i) a = AppealGauge::Decay(a, dt);
    // The tolerance allows for the rounding that 67 single float steps add up.
    EXPECT_NEAR(a, 9.0f - 67.0f * 4.0f / 30.0f, 1e-4f);
    a = AppealGauge::Decay(a, dt);
    // A frame takes 4 / 30 = 0.133 and only 0.067 is left, so plain subtraction would end below
    // zero. The result has to stop at exactly 0.
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FLOAT_EQ(AppealGauge::Decay(0.0f, dt), 0.0f);
    // With no time passed there is no fade, so the drop from 30 to 20 comes from the upper limit
    // alone.
    EXPECT_FLOAT_EQ(AppealGauge::Decay(30.0f, 0.0f), 20.0f);
}

// The meter cuts its digits off and does not round them: 12.345 shows as 12 and 34. A negative
// length reads 0 in both parts, so -0.5 does not turn up as 50 hundredths.
TEST(GaugeRules, MeterDigits) {
    EXPECT_EQ(CommonGUI::WholePart(12.345f), 12);
    EXPECT_EQ(CommonGUI::Hundredths(12.345f), 34);
    const float feet = 12.345f * CommonGUI::FeetPerMetre;  // 40.5014
    EXPECT_EQ(CommonGUI::WholePart(feet), 40);
    EXPECT_EQ(CommonGUI::Hundredths(feet), 50);
    EXPECT_EQ(CommonGUI::WholePart(-0.5f), 0);
    EXPECT_EQ(CommonGUI::Hundredths(-0.5f), 0);
}

// One frame's shortening is applied to two lengths at once: display is in the unit on screen,
// metres is always metric. The two must lose the same distance, so in feet the display loses
// 3.28084 times what metres loses.
TEST(GaugeRules, FightShortening) {
    struct Case {
        const char* what;
        float display, metres;
        bool english, reelOut, lifeZero;
        float wantDisplay, wantMetres;
    };
    // Speed 1, one second.
    const Case kCases[] = {
        {"far", 10, 10, false, false, false, 9, 9},
        {"within 3 m: a hundredth", 2, 2, false, false, false, 1.99f, 1.99f},
        {"at 3 m exactly: a hundredth", 3, 3, false, false, false, 2.99f, 2.99f},
        {"letting line out: full", 2, 2, false, true, false, 1, 1},
        {"no life left: four more", 10, 10, false, false, true, 5, 5},
        {"feet far", 20, 6, true, false, false, 20 - 3.28084f, 5},
        {"feet within 9.84", 9, 3, true, false, false, 9 - 0.0328084f, 2.99f},
        {"feet no life", 20, 6, true, false, true, 20 - 5 * 3.28084f, 1},
    };
    // The step is speed x time = 1 m. It shrinks to 0.01 m at or within 3 m unless line is being
    // let out, and no life left adds 4 m. So 10 becomes 10 - (1 + 4) = 5, and 20 feet become 20 -
    // 5 x 3.28084 = 3.5958 while the metres go from 6 to 1.
    for (const auto& c : kCases) {
        const CommonGUI::Lengths l =
            CommonGUI::FightShortening(c.display, c.metres, 1.0f, 1.0f, c.english, c.reelOut, c.lifeZero);
        EXPECT_NEAR(l.display, c.wantDisplay, 1e-4f) << c.what;
        EXPECT_NEAR(l.metres, c.wantMetres, 1e-4f) << c.what;
    }
}

// Scene tests with a fish already on the hook. The fish's component is switched off, so that its
// own step does not alter the life and flags that the tests set by hand. Japanese is chosen
// because the meter test expects metric lengths.
class GaugeScene : public test::FightFixture {
  protected:
    void SetUp() override {
        FightFixture::SetUp();
        LanguageManager::Instance().SetLanguage(SystemLanguage::Japanese);
        fish = Hooked();
        fish->set_enabled(false);
    }
    Fish* fish = nullptr;
};

// The gauge is added and wired while its object is inactive, so that it finds its bar, marker and
// sprite in place when it is switched on. The marker's start of -100 has to be set before that
// too, as its whole travel is derived from it.
TEST_F(GaugeScene, TensionBarAndMarkerFollowTheGauge) {
    eng::GameObject* go = eng::GameObject::Create("TensionGauge");
    eng::GameObject* black = eng::GameObject::Create("Black", go->transform());
    eng::GameObject* hook = eng::GameObject::Create("Hook", go->transform());
    hook->transform()->set_position({-100, 50, 0});
    eng::GameObject* sprite = eng::GameObject::Create("HookSprite", hook->transform());
    go->SetActive(false);
    auto* gauge = go->AddComponent<TensionGauge>();
    gauge->m_BlackBar = black;
    gauge->m_HookAnimation = hook;
    gauge->m_HookSprite = sprite;
    go->SetActive(true);
    // At 250 of 1000 the black bar covers the remaining 1 - 0.25 = 0.75, and the marker stands at
    // -100 + 0.25 x 200 = -50.
    struct Case {
        float value, blackScale, hookX;
        Motion motion;
    };
    // The marker travels -2 x its start: from -100 to +100.
    const Case kCases[] = {{0, 1, -100, Motion::NoMotion},
                           {250, 0.75f, -50, Motion::NoMotion},
                           {500, 0.5f, 0, Motion::Yure00},
                           {1000, 0, 100, Motion::Yure01}};
    for (const auto& c : kCases) {
        fm()->setTensionGaugeValue(c.value);
        Step();
        EXPECT_NEAR(black->transform()->localScale().x, c.blackScale, 1e-5f) << c.value;
        EXPECT_NEAR(hook->transform()->position().x, c.hookX, 1e-3f) << c.value;
        // Only x follows the gauge; the height given at the start must survive each frame.
        EXPECT_FLOAT_EQ(hook->transform()->position().y, 50.0f);
        EXPECT_EQ(gauge->CurrentMotion(), c.motion) << c.value;
    }
}

// The gauge reads the hooked fish every frame, so each change of life or rampage needs a Step
// before it can be seen. The fish's full life is 100 here, which makes 50 and 25 the exact edges
// of the bands.
TEST_F(GaugeScene, LifeBarColoursAndRampageLook) {
    eng::GameObject* go = eng::GameObject::Create("LifeGauge");
    auto* bar = eng::GameObject::Create("Bar", go->transform())->AddComponent<eng::Sprite>();
    auto* frame = eng::GameObject::Create("Frame", go->transform())->AddComponent<eng::Sprite>();
    auto* icon = eng::GameObject::Create("Icon", go->transform())->AddComponent<eng::Sprite>();
    auto* sign = eng::GameObject::Create("DontReel", go->transform())->AddComponent<eng::Sprite>();
    auto* gauge = go->AddComponent<FishLifeGauge>();
    gauge->m_FishLifeGaugeBar = bar;
    gauge->m_FishLifeGaugeFrame = frame;
    gauge->m_FishLifeGaugeFishIcon = icon;
    gauge->m_DontReel = sign;
    struct Case {
        float life;
        Band band;
    };
    const Case kCases[] = {{100, Band::Green}, {50, Band::Yellow}, {25, Band::Red}};
    for (const auto& c : kCases) {
        fish->FishCurrentLife(c.life);
        Step();
        EXPECT_NEAR(bar->transform()->localScale().x, c.life / 100.0f, 1e-5f);
        EXPECT_EQ(gauge->CurrentState(), c.band) << c.life;
        // The colour table is indexed by the band's enum value, so the order of the table and of
        // the enum have to agree.
        EXPECT_EQ(bar->color(), FishLifeGauge::ColorTable[size_t(c.band)]) << c.life;
        EXPECT_FALSE(sign->gameObject()->activeSelf());
        EXPECT_EQ(frame->color(), eng::Color::white());
    }
    // A rampage: the sign shows and the bar turns red whatever its band; when it ends, all is back.
    fish->FishCurrentLife(100);
    // Life was put back to 100 first, which makes the band Green: the red expected below can then
    // come from the rampage alone.
    fish->RampageFlag(true);
    Step();
    EXPECT_TRUE(sign->gameObject()->activeSelf());
    EXPECT_EQ(bar->color(), eng::Color(1, 0, 0, 1));
    fish->RampageFlag(false);
    Step();
    EXPECT_FALSE(sign->gameObject()->activeSelf());
    EXPECT_EQ(bar->color(), FishLifeGauge::ColorTable[0]);
    EXPECT_EQ(frame->color(), eng::Color::white());
    EXPECT_EQ(gauge->IconFrame(), 0);
    // Without a hooked fish both lives read -1: a full green bar.
    fm()->FightFish(nullptr);
    Step();
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 1.0f);
    EXPECT_EQ(gauge->CurrentState(), Band::Green);
}

// The fade is driven by the gauge, though the points belong to the player. Fifteen frames are half
// a second, which takes 9 to 9 - 0.5 x 4 = 7. Once the gauge's object is inactive, another fifteen
// frames change nothing, so hiding the gauge also holds the player's appeal.
TEST_F(GaugeScene, AppealFadesOnlyWhileTheGaugeIsShown) {
    eng::GameObject* go = eng::GameObject::Create("AppealGauge");
    go->AddComponent<AppealGauge>();
    player->AppealPoint = 9.0f;
    Step(15);
    EXPECT_NEAR(player->AppealPoint, 7.0f, 1e-3f);
    go->SetActive(false);
    Step(15);
    EXPECT_NEAR(player->AppealPoint, 7.0f, 1e-3f);
}

// The line starts at 10 m and stays beyond 3 m throughout, so the full retrieve speed applies: 10
// - 1.5 x 1 = 8.5.
TEST_F(GaugeScene, MeterFallsDuringAFightAndFreezesWhileTheHookComesOff) {
    CommonGUI* common = CommonGUI::Instance();
    eng::GameObject* meter = eng::GameObject::Create("Meter");
    common->m_LineLengthGUI = meter;
    PlayerManager::Instance()->CastingInfo().retrieveSpeed = 1.5f;
    player->CurrentPhase = Player::Phase::CastPoint;  // the reel step holds still
    Line(10.0f);
    Step(30);
    // 1.5 m a second for one second.
    EXPECT_NEAR(common->FishDistanceMeter(), 8.5f, 1e-3f);
    EXPECT_NEAR(common->FishDistance(), 8.5f, 1e-3f);
    // While the hook is coming off the meter must hold its last value, although the retrieve speed
    // is still 1.5 and the fish is still set.
    fish->HookOffFlag(true);
    Step(30);
    EXPECT_NEAR(common->FishDistanceMeter(), 8.5f, 1e-3f);
}

// The mode and the mission type together choose the window: only a Mission of the VS kind opens
// the versus list. In every mode the clock must be stopped once a window is open.
TEST_F(GaugeScene, CatchLogButtonOpensAWindowInEveryMode) {
    using Status = GameManager::GameStatusNum;
    CommonGUI* common = CommonGUI::Instance();
    struct Case {
        Status mode;
        GameManagerTypes::MissionType missionType;
        bool battleLog;
    };
    const Case kCases[] = {
        {Status::FreeFishing, GameManagerTypes::MissionType::Solo_Mission, false},
        {Status::Tournament, GameManagerTypes::MissionType::Solo_Mission, false},
        {Status::Mission, GameManagerTypes::MissionType::Solo_Mission, false},
        {Status::Mission, GameManagerTypes::MissionType::VS_Mission, true},
        // Any other mode opens the catch list too, whose back button starts the clock again.
        {Status::Tutorial, GameManagerTypes::MissionType::Solo_Mission, false},
        {Status::Event, GameManagerTypes::MissionType::Solo_Mission, false},
    };
    GameManager* gm = GameManager::Instance();
    // Both windows are made anew in each pass, so one left open by the case before cannot be taken
    // for the result.
    for (const auto& c : kCases) {
        auto* list = eng::GameObject::Create("FishLogGUI")->AddComponent<FishLogGUI>();
        list->gameObject()->SetActive(false);  // the list window starts closed
        auto* battle = eng::GameObject::Create("BattleMissionLogGUI")->AddComponent<BattleMissionLogGUI>();
        battle->gameObject()->SetActive(false);  // the versus list starts closed too
        common->m_FishiLogGUI = list;
        common->m_BattleMissionLogGUI = battle;
        MissionInfoTbl::MissionInfo m;
        m.missionType = c.missionType;
        // The row goes into every mission table, so that the lookup finds it whichever table is in
        // use. The tables and the mission number have to be set before SetmissionInfo picks the
        // current mission.
        for (auto& t : gm->m_MissionInfo) t.rows = {m};
        gm->MissionNum(0);
        gm->SetmissionInfo();
        gm->GameStatus(c.mode);
        // The clock is set running first, so that a stopped clock below can only be the work of
        // OpenFishLog.
        StageFlow::Instance()->IsTimeTimer(true);
        common->OpenFishLog();
        EXPECT_FALSE(StageFlow::Instance()->IsTimeTimer()) << int(c.mode);
        EXPECT_EQ(battle->IsOpened(), c.battleLog) << int(c.mode);
        EXPECT_EQ(list->gameObject()->activeSelf(), !c.battleLog) << int(c.mode);
    }
    // With no window to open nothing is left stopped.
    common->m_FishiLogGUI = nullptr;
    // Tutorial uses the catch list, which is now null, while the versus list is still assigned.
    // The clock has to go on, since no window is there whose back button could start it again.
    gm->GameStatus(Status::Tutorial);
    StageFlow::Instance()->IsTimeTimer(true);
    common->OpenFishLog();
    EXPECT_TRUE(StageFlow::Instance()->IsTimeTimer());
    gm->GameStatus(Status::FreeFishing);
}

// The button needs both conditions, so each is withheld in turn: first the item is missing while
// the view shows, then the view is hidden with the item held. In both passes startTargetMode and
// targetItemUpdate are both called, to prove that neither shows the button by itself.
TEST_F(GaugeScene, TheTargetButtonNeedsTheTargetItemAndTheCastPointView) {
    CommonGUI* common = CommonGUI::Instance();
    auto* button = eng::GameObject::Create("TargetButton")->AddComponent<eng::Sprite>();
    button->gameObject()->SetActive(false);
    common->m_TargetButton = button;
    eng::GameObject* view = eng::GameObject::Create("CastPointCamera");
    StageCameraManager::Instance()->m_CastPointCamera = view->AddComponent<CastPointCamera>();
    common->startTargetMode();
    common->targetItemUpdate();
    EXPECT_FALSE(button->gameObject()->activeSelf());
    EXPECT_FALSE(common->IsTargetItem());
    // TargetItem is a bit number and FlagOn takes a mask, hence the shift.
    ItemManager::Instance()->FlagOn(1 << CommonGUI::TargetItem);
    // With the item but the view hidden (the angler seated), the button waits.
    view->SetActive(false);
    common->startTargetMode();
    common->targetItemUpdate();
    EXPECT_FALSE(button->gameObject()->activeSelf());
    EXPECT_FALSE(common->IsTargetItem());
    view->SetActive(true);
    common->startTargetMode();
    EXPECT_TRUE(common->IsTargetItem());
    EXPECT_TRUE(button->gameObject()->activeSelf());
    ItemManager::Instance()->FlagOff(1 << CommonGUI::TargetItem);
    common->endTargetMode();
    EXPECT_FALSE(button->gameObject()->activeSelf());
    EXPECT_FALSE(common->IsTargetItem());
}

// A start time of 0:00 stands for "no clock", but only in a mission and only when hour and minute
// are both 0. At 0:30 the clock runs, and in free fishing the same 0:00 row has no effect.
TEST_F(GaugeScene, AMissionStartingAtMidnightHasNoClock) {
    using Status = GameManager::GameStatusNum;
    GameManager* gm = GameManager::Instance();
    CommonGUI* common = CommonGUI::Instance();
    eng::GameObject* clock = eng::GameObject::Create("TimeParent");
    common->m_TimeParent = clock;
    struct Case {
        Status mode;
        int hour, minute;
        bool clockRuns;
    };
    const Case kCases[] = {{Status::Mission, 0, 0, false},
                           {Status::Mission, 0, 30, true},
                           {Status::Mission, 6, 0, true},
                           {Status::FreeFishing, 0, 0, true}};
    for (const auto& c : kCases) {
        MissionInfoTbl::MissionInfo m;
        m.startTimeHour = c.hour;
        m.startTimeMinute = c.minute;
        for (auto& t : gm->m_MissionInfo) t.rows = {m};
        gm->MissionNum(0);
        gm->SetmissionInfo();
        gm->GameStatus(c.mode);
        // The clock's object and the timer are both switched on before each Start. Otherwise the
        // first case, which turns them off, would carry over into the next ones.
        clock->SetActive(true);
        StageFlow::Instance()->IsTimeTimer(true);
        common->Start();
        EXPECT_EQ(StageFlow::Instance()->IsTimeTimer(), c.clockRuns) << c.hour << ":" << c.minute;
        EXPECT_EQ(clock->activeSelf(), c.clockRuns) << c.hour << ":" << c.minute;
    }
    gm->GameStatus(Status::FreeFishing);
}

}  // namespace
}  // namespace tarn
