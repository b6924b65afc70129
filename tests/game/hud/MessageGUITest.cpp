// The fish-on and hook-off messages: the fish-on message restarts from full scale and opacity, its
// end matters only in the tutorial; the hook-off message hides the fight HUD, sends the camera into
// its hook-off move and, when it ends, ends the lost fight and brings back the mode's displays. The
// pause menu's buttons open and close their windows.
#include <gtest/gtest.h>

#include "engine/sprite/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/hud/BoatMoveGUI.h"
#include "game/hud/MessageGUI.h"
#include "game/hud/NpcGetFishIconGUI.h"
#include "game/hud/PauseMenu.h"
#include "game/hud/VirtualPad.h"
#include "game/modes/MissionMoveGUI.h"
#include "game/modes/SoloMissionGUI.h"
#include "tests/game/fish/FightTestSupport.h"
#include "tests/support/CountingRetrieveGUI.h"

namespace tarn {
namespace {

// Adds the message panel, its two sprites and the displays it hides or brings back to the fight
// scene. The tests start messages through the HUD, the fish or the panel itself, and then step
// frames until the hold and the fade are over.
class MessageGUITest : public test::FightFixture {
  protected:
    // The base set-up has to run first, because the camera manager and the HUD used below come
    // from it. The underwater fight camera is chosen here because the hook-off message later
    // changes that camera's phase.
    void SetUp() override {
        FightFixture::SetUp();
        StageCameraManager::Instance()->ChangeCamera(StageCameraManager::CameraType::UnderwaterFightCamera);
        // Stays open until the end of SetUp, so the panel's fields are filled in while the scene
        // is still being built.
        eng::BuildScope scope;
        messages = eng::GameObject::Create("MessageGUI")->AddComponent<MessageGUI>();
        fishOn = eng::GameObject::Create("FishOn")->AddComponent<eng::Sprite>("Hud", "e_message_fishon");
        hookOff = eng::GameObject::Create("HookOff")->AddComponent<eng::Sprite>("Hud", "e_message_hookoff");
        // Only the hook-off sprite is hidden by hand. The fish-on sprite stays active so that the
        // first test can see the panel hide it when it starts.
        hookOff->gameObject()->SetActive(false);
        messages->m_FishOnMessage = fishOn->gameObject();
        messages->m_HookOffMessage = hookOff->gameObject();
        // Half a second of hold and half a second of fade make a message last about one second,
        // well inside the two and three seconds the tests wait at most.
        messages->FishOnHoldTime = 0.5f;
        messages->HookOffHoldTime = 0.5f;
        messages->FadeTime = 0.5f;
        // A retrieve panel that counts its cancelled casts. It is added to the HUD's list so that
        // the end of a lost fight can be checked by that count.
        retrieve = eng::GameObject::Create("RetrieveGUI")->AddComponent<test::CountingRetrieveGUI>();
        retrieve->GUI = eng::GameObject::Create("RetrieveGUIRoot", retrieve->transform());
        hud()->guiArray.push_back(retrieve);
        hud()->mFightGUI = eng::GameObject::Create("FightHud");
        hud()->mLineLength = eng::GameObject::Create("LineLength");
        pad = eng::GameObject::Create("VirtualPad")->AddComponent<VirtualPad>();
        board = eng::GameObject::Create("MissionMoveGUI")->AddComponent<MissionMoveGUI>();
        icons = eng::GameObject::Create("NpcGetFishIconGUI")->AddComponent<NpcGetFishIconGUI>();
        solo = eng::GameObject::Create("SoloMissionGUI")->AddComponent<SoloMissionGUI>();
    }
    // Puts all three displays in a known hidden state, so one that is shown afterwards can only
    // have been brought back by the message's end.
    void HideModeDisplays() {
        board->RenderEnabled(false);
        icons->HideSprite(false);
        solo->HideSoloMissionUi(false);
    }
    // Every mission table gets the same single row, so SetmissionInfo finds this mission whichever
    // table it reads. The status and the rows must be in place before that call.
    void MissionOf(GameManagerTypes::MissionType type) {
        GameManager* g = GameManager::Instance();
        g->GameStatus(GameManager::GameStatusNum::Mission);
        MissionInfoTbl::MissionInfo mission;
        mission.missionType = type;
        for (auto& table : g->m_MissionInfo) table.rows = {mission};
        g->SetmissionInfo();
    }

    MessageGUI* messages = nullptr;
    eng::Sprite* fishOn = nullptr;
    eng::Sprite* hookOff = nullptr;
    test::CountingRetrieveGUI* retrieve = nullptr;
    VirtualPad* pad = nullptr;
    MissionMoveGUI* board = nullptr;
    NpcGetFishIconGUI* icons = nullptr;
    SoloMissionGUI* solo = nullptr;
};

// The second start comes in the middle of the fade, when both alpha and scale have moved. Both
// must be back at full at once, and a step later alpha must still be 1, which fails if the old
// fade goes on running.
TEST_F(MessageGUITest, FishOnStartsHiddenAndRestartsFromFullScaleAndOpacity) {
    Step();
    EXPECT_FALSE(fishOn->gameObject()->activeSelf());  // shown while waking, hidden at start
    pad->SetAxes(0.5f, 0.5f);
    hud()->startFishOnMessage();
    EXPECT_TRUE(fishOn->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(pad->getAxisX(), 0.0f);  // the stick is let go
    // Part way through its fade.
    ASSERT_TRUE(RunUntil([&] { return fishOn->color().a < 0.8f; }, 2.0f));
    EXPECT_NE(fishOn->transform()->localScale(), eng::Vector3(1, 1, 1));
    hud()->startFishOnMessage();
    EXPECT_FLOAT_EQ(fishOn->color().a, 1.0f);
    EXPECT_EQ(fishOn->transform()->localScale(), eng::Vector3(1, 1, 1));
    Step();
    EXPECT_FLOAT_EQ(fishOn->color().a, 1.0f);  // the fade waits its hold time again
}

// The same message is played to its end in both modes, and only the tutorial may raise the flag.
TEST_F(MessageGUITest, EndOfTheFishOnMessageLetsOnlyTheTutorialGoOn) {
    struct Case {
        GameManager::GameStatusNum mode;
        bool ended;
    };
    const Case kCases[] = {{GameManager::GameStatusNum::Tutorial, true},
                           {GameManager::GameStatusNum::FreeFishing, false}};
    // The panel hides the fish-on sprite when it starts, so that must be over before the first
    // message is shown.
    Step();  // the panel has started
    for (const Case& c : kCases) {
        SCOPED_TRACE(int(c.mode));
        GameManager::Instance()->GameStatus(c.mode);
        // The tutorial row leaves the flag up, so without this the free fishing row would fail on
        // the old value.
        hud()->IsFishOnMessageEnd = false;
        hud()->startFishOnMessage();
        // The message is over when no tween is left on its sprite. One more step follows before
        // the flag is read, to leave a frame for whatever the end triggers.
        ASSERT_TRUE(RunUntil([&] { return eng::Tween::Count(fishOn->gameObject()) == 0; }, 3.0f));
        Step();
        EXPECT_EQ(hud()->IsFishOnMessageEnd, c.ended);
    }
}

// Follows a lost fight from the tension that shakes the hook to the end of the message. The fight
// HUD goes away and comes back, while the mode displays stay hidden because free fishing has none
// to restore.
TEST_F(MessageGUITest, HookOffMessageInFreeFishingEndsTheFightOnly) {
    GameManager::Instance()->GameStatus(GameManager::GameStatusNum::FreeFishing);
    Fish* fish = Hooked();
    // Hidden once the displays have set themselves up (their start shows the catch icons).
    HideModeDisplays();
    fish->TensionGaugeValue(1000.0f);
    fish->AddTensionGauge(1.0f);  // shakes the hook: the fish starts the message
    ASSERT_TRUE(fish->HookOffFlag());
    EXPECT_TRUE(hookOff->gameObject()->activeSelf());
    EXPECT_FALSE(hud()->mFightGUI->activeSelf());
    EXPECT_FALSE(hud()->mLineLength->activeSelf());
    // Stops the test here if the camera is missing, since the next check reads its phase through
    // the pointer.
    ASSERT_NE(StageCameraManager::Instance()->RewardsUnderwaterFightCamera(), nullptr);
    EXPECT_EQ(StageCameraManager::Instance()->RewardsUnderwaterFightCamera()->GetPhase(),
              UnderwaterFightCamera::Phase::HookOffMove);
    EXPECT_TRUE(hud()->FightEndTouchFlag);
    // The fish's flag drops only when the message ends, so the checks below see the finished
    // state. The cast must have been cancelled exactly once and no fish may be left in the fight.
    ASSERT_TRUE(RunUntil([&] { return !fish->HookOffFlag(); }, 3.0f));
    EXPECT_EQ(retrieve->castingCancelCount, 1);
    EXPECT_EQ(fm()->FightFish(), nullptr);
    EXPECT_TRUE(hud()->mFightGUI->activeSelf());
    EXPECT_FALSE(board->IsShown());
    EXPECT_FALSE(icons->IsShown());
    EXPECT_FALSE(solo->IsShown());
}

// Calls the end of the message directly, without waiting for one to play. Versus missions and
// tournaments bring back the board and the catch icons, solo missions only their own display.
TEST_F(MessageGUITest, EndOfTheHookOffMessageBringsBackTheModesDisplays) {
    struct Case {
        GameManagerTypes::MissionType type;
        bool board, icons, solo;
    };
    const Case kCases[] = {{GameManagerTypes::MissionType::VS_Mission, true, true, false},
                           {GameManagerTypes::MissionType::Solo_Mission, false, false, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(int(c.type));
        MissionOf(c.type);
        // Needed before each call, otherwise a display brought back by the row before would still
        // be showing.
        HideModeDisplays();
        messages->endHookOffMessage();
        EXPECT_EQ(board->IsShown(), c.board);
        EXPECT_EQ(icons->IsShown(), c.icons);
        EXPECT_EQ(solo->IsShown(), c.solo);
    }
    GameManager::Instance()->GameStatus(GameManager::GameStatusNum::Tournament);
    HideModeDisplays();
    messages->endHookOffMessage();
    EXPECT_TRUE(board->IsShown());
    EXPECT_TRUE(icons->IsShown());
    EXPECT_FALSE(solo->IsShown());
}

// Both windows are checked after each button, so a button that also moves the other window fails
// the test.
TEST_F(MessageGUITest, PauseMenuButtonsOpenAndCloseTheirWindows) {
    auto* menu = eng::GameObject::Create("PauseMenu")->AddComponent<PauseMenu>();
    menu->retryWindow = eng::GameObject::Create("Retry");
    menu->retireWindow = eng::GameObject::Create("Retire");
    menu->retryWindow->SetActive(false);
    menu->retireWindow->SetActive(false);
    struct Case {
        const char* button;
        bool retry, retire;
    };
    // The rows run in order on one menu and each builds on the last. Opening the retire window
    // leaves the retry window open, and closing one leaves the other as it was.
    const Case kCases[] = {{"OpenRetryWindow", true, false},
                           {"OpenRetireWindow", true, true},
                           {"CloseRetryWindow", false, true},
                           {"CloseRetireWindow", false, false}};
    for (const Case& c : kCases) {
        menu->gameObject()->SendMessage(c.button);  // as the buttons call them, by name
        EXPECT_EQ(menu->retryWindow->activeSelf(), c.retry) << c.button;
        EXPECT_EQ(menu->retireWindow->activeSelf(), c.retire) << c.button;
    }
}

}  // namespace
}  // namespace tarn

namespace tarn {
namespace {

// The button is pressed by its method name, so renaming the method breaks it without a compile
// error. The window starts closed and the two HUD objects start active, so all three checks show a
// real change.
TEST_F(MessageGUITest, BoatPanelsItemButtonHidesTheDrivingHudAndOpensTheWindow) {
    auto* panel = eng::GameObject::Create("BoatMoveGUI")->AddComponent<BoatMoveGUI>();
    eng::GameObject* sonar = eng::GameObject::Create("Sonar");
    eng::GameObject* map = eng::GameObject::Create("Map");
    panel->m_HideGUI = {sonar, map};
    panel->m_ItemWindow = eng::GameObject::Create("ItemWindow");
    panel->m_ItemWindow->SetActive(false);
    panel->gameObject()->SendMessage("PressItemButton");
    EXPECT_FALSE(sonar->activeSelf());
    EXPECT_FALSE(map->activeSelf());
    EXPECT_TRUE(panel->m_ItemWindow->activeSelf());
}

}  // namespace
}  // namespace tarn
