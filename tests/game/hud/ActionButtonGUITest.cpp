// The lure-action buttons: the level lock, the action lock, the reel button's looks, the lure level's
// digits, the button without an action, and a press through a real touch.
#include <gtest/gtest.h>

#include <string>

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteCamera.h"
#include "engine/sprite/SpriteText.h"
#include "game/angler/LureInfoTbl.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/hud/ActionButtonGUI.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/game/angler/LureActionTestSupport.h"

namespace tarn {
namespace {

// Builds the five-button panel by hand around the lure action of the base fixture, with two lures
// whose buttons are released at known levels. The tests set the level, lock and current action,
// then read the sprites, colliders and labels back.
class ActionButtonGUITest : public test::LureActionFixture {
  protected:
    void SetUp() override {
        LureActionFixture::SetUp();
        table = LureInfoTbl::Instance();
        // The minnow: reel-and-pause, twitch (level 1), jerk (2), dancing (4), and a button without one.
        LureInfoTbl::LureInfo& minnow = table->m_LureInfo[2];
        // The position in the list is the button: entry 0 belongs to the first button and entry 4
        // to the fifth. ActionTexture runs in the same order and supplies the middle of the sprite
        // name, so "jerk" gives button_action_jerk.
        minnow.m_ActionType = {Action::LeeRingAndPause, Action::Twitch, Action::Jerk, Action::Dancing,
                               Action::None};
        minnow.ActionTexture = {"fast", "twitch", "jerk", "dancing", "none"};
        // The entry at index n holds what level n + 1 releases: twitch at index 0 is there from
        // level 1, jerk at index 1 comes with level 2 and dancing at index 3 with level 4. The
        // other levels release nothing. This is where the labels Lv.2 and Lv.4 in the cases come
        // from.
        minnow.ActionCommand.assign(10, {});
        minnow.ActionCommand[0].m_ReleaseActionType = {Action::LeeRingAndPause, Action::Twitch, Action::None};
        minnow.ActionCommand[1].m_ReleaseActionType = {Action::Jerk};
        minnow.ActionCommand[3].m_ReleaseActionType = {Action::Dancing};
        // This is a copy, so it has to come after the minnow is filled in completely; later
        // changes to one lure would not reach the other.
        table->m_LureInfo[5] = minnow;  // the spinner bait, a fall lure, with the same buttons

        eng::GameObject* root = eng::GameObject::Create("ActionButtonGUI");
        // The panel stays inactive while it is put together, so that the component doesn't start
        // with empty references. It is switched on at the end, when the fields and the lure level
        // are set.
        root->SetActive(false);
        gui = root->AddComponent<ActionButtonGUI>();
        gui->m_LureAction = action;
        for (int b = 0; b < ActionButtonGUI::ButtonNum; ++b) {
            eng::GameObject* button = eng::GameObject::Create("Button", root->transform());
            // The buttons stand 120 apart from x = -240 to 240, all at y = -200. Their touch boxes
            // are 112 wide, which leaves a gap of 8, so a touch at the centre of one button can't
            // reach its neighbour.
            button->transform()->set_position({-240.0f + 120.0f * float(b), -200.0f, 0.0f});
            gui->m_ActionButton[size_t(b)] =
                button->AddComponent<eng::Sprite>("Common", "button_action_none");
            button->AddComponent<eng::BoxCollider>()->set_size({112.0f, 112.0f, 1.0f});
            auto* press = button->AddComponent<eng::SpriteButton>();
            // The button sends its press to the root by method name, where ActionButtonGUI
            // receives it. The names count from 1 and the index from 0, so button 0 calls
            // pressActionButton1.
            press->set_targetObject(root);
            press->set_messageName("pressActionButton" + std::to_string(b + 1));
            eng::GameObject* lock = eng::GameObject::Create("Lock", button->transform());
            gui->m_ActionButtonLock[size_t(b)] =
                lock->AddComponent<eng::Sprite>("Common", "button_action_none");
            eng::GameObject* text = eng::GameObject::Create("Text", button->transform());
            gui->m_ActionLvText[size_t(b)] = text->AddComponent<eng::SpriteText>();
        }
        for (int d = 0; d < 3; ++d)
            gui->m_ActionLureLv[size_t(d)] = eng::GameObject::Create("Digit", root->transform())
                                                 ->AddComponent<eng::Sprite>("Common", "num_a_0");
        // The level is set before the panel is switched on, so its first look is already that of a
        // level 1 minnow.
        Level(2, 1);
        root->SetActive(true);
        Step();
    }
    static void Level(int lure, int level) { GameManager::Instance()->PlayerData().setLureLv(lure, level); }
    // A sprite without a name gives "?", which matches no expected name, so the comparison fails
    // with a readable message.
    std::string SpriteOf(int b) const {
        return gui->m_ActionButton[size_t(b)]->CurrentSpriteName().value_or("?");
    }
    // A button is closed to touch by switching off its collider; its object stays active and
    // visible.
    bool Touchable(int b) const {
        return gui->m_ActionButton[size_t(b)]->GetComponent<eng::BoxCollider>()->enabled();
    }
    bool LockShown(int b) const { return gui->m_ActionButtonLock[size_t(b)]->gameObject()->activeSelf(); }
    // A hidden label reads as "", so the cases can use the empty string for a button that shows no
    // level.
    std::string LvText(int b) const {
        const eng::SpriteText* t = gui->m_ActionLvText[size_t(b)].Get();
        return t->gameObject()->activeSelf() ? t->text() : "";
    }

    LureInfoTbl* table = nullptr;
    ActionButtonGUI* gui = nullptr;
};

TEST_F(ActionButtonGUITest, EachButtonByLevelAndLock) {
    struct Case {
        const char* what;
        int lure, level;
        bool locked, reelIn;
        Action current;
        const char* sprites[5];
        bool touch[5];
        const char* lvText[5];
    };
    // Three things decide a button. A level that is too low wins over the rest: exclamation mark,
    // needed level, no touch, locked or not. A released button under the action lock takes the _n
    // sprite and loses its touch. The reel button also changes while reeling and pausing: pose for
    // the minnow and slow for the fall lure. Under the lock the minnow goes back to fast_n, but
    // the fall lure keeps slow_n.
    const Case cases[] = {
        {"level 1, free",
         2,
         1,
         false,
         false,
         Action::None,
         {"button_action_fast", "button_action_twitch", "button_action_exclamation",
          "button_action_exclamation", "button_action_none"},
         {true, true, false, false, false},
         {"", "", "Lv.2", "Lv.4", ""}},
        {"level 4, free",
         2,
         4,
         false,
         false,
         Action::None,
         {"button_action_fast", "button_action_twitch", "button_action_jerk", "button_action_dancing",
          "button_action_none"},
         {true, true, true, true, false},
         {"", "", "", "", ""}},
        {"level 4, locked",
         2,
         4,
         true,
         false,
         Action::None,
         {"button_action_fast_n", "button_action_twitch_n", "button_action_jerk_n", "button_action_dancing_n",
          "button_action_none"},
         {false, false, false, false, false},
         {"", "", "", "", ""}},
        {"reeling and pausing",
         2,
         1,
         false,
         true,
         Action::LeeRingAndPause,
         {"button_action_pose", "button_action_twitch", "button_action_exclamation",
          "button_action_exclamation", "button_action_none"},
         {true, true, false, false, false},
         {"", "", "Lv.2", "Lv.4", ""}},
        {"reeling and pausing, locked",
         2,
         1,
         true,
         true,
         Action::LeeRingAndPause,
         {"button_action_fast_n", "button_action_twitch_n", "button_action_exclamation",
          "button_action_exclamation", "button_action_none"},
         {false, false, false, false, false},
         {"", "", "Lv.2", "Lv.4", ""}},
        {"fall lure reeling and pausing",
         5,
         1,
         false,
         true,
         Action::LeeRingAndPause,
         {"button_action_slow", "button_action_twitch", "button_action_exclamation",
          "button_action_exclamation", "button_action_none"},
         {true, true, false, false, false},
         {"", "", "Lv.2", "Lv.4", ""}},
        {"fall lure reeling and pausing, locked",
         5,
         1,
         true,
         true,
         Action::LeeRingAndPause,
         {"button_action_slow_n", "button_action_twitch_n", "button_action_exclamation",
          "button_action_exclamation", "button_action_none"},
         {false, false, false, false, false},
         {"", "", "Lv.2", "Lv.4", ""}},
        {"fall lure reeling another action",
         5,
         1,
         false,
         true,
         Action::Twitch,
         {"button_action_fast", "button_action_twitch", "button_action_exclamation",
          "button_action_exclamation", "button_action_none"},
         {true, true, false, false, false},
         {"", "", "Lv.2", "Lv.4", ""}},
    };
    for (const Case& c : cases) {
        player->CurrentEquipBassLure = c.lure;
        // Levels are kept for each lure, so the level has to be set for the lure that this case
        // equips.
        Level(c.lure, c.level);
        player->ReelIn = c.reelIn;
        action->setCurrentLureAction(c.current);
        action->setIsActionButtonLock(c.locked);
        // The buttons are refreshed directly, without a step, so each case sees just the state
        // written above.
        gui->RefreshButtons();
        for (int b = 0; b < 5; ++b) {
            EXPECT_EQ(SpriteOf(b), c.sprites[b]) << c.what << " button " << b;
            EXPECT_EQ(Touchable(b), c.touch[b]) << c.what << " button " << b;
            EXPECT_EQ(LvText(b), c.lvText[b]) << c.what << " button " << b;
            // An empty label in an unlocked case means that the button is released or has no
            // action, and neither may show the lock picture.
            if (std::string(c.lvText[b]).empty() && !c.locked) {
                EXPECT_FALSE(LockShown(b)) << c.what << " " << b;
            }
        }
    }
}

TEST_F(ActionButtonGUITest, TheLureLevelShowsAsOneOrTwoDigits) {
    struct Case {
        int level;
        bool single, ones, tens;
        const char* singleName;
        const char* onesName;
        const char* tensName;
    };
    // A level below 10 uses one sprite of its own; from 10 on the pair takes over, with 10 % 10 =
    // 0 as the ones and 10 / 10 = 1 as the tens. Level 1 comes after 10 on purpose: the pair must
    // be hidden again when the level has a single digit.
    const Case cases[] = {
        {9, true, false, false, "num_a_9", "", ""},
        {10, false, true, true, "", "num_a_0", "num_a_1"},
        {1, true, false, false, "num_a_1", "", ""},
    };
    for (const Case& c : cases) {
        Level(2, c.level);
        gui->ShowLureLevel();
        // The order is that of m_ActionLureLv: the single digit first, then the ones, then the
        // tens.
        const bool shown[3] = {c.single, c.ones, c.tens};
        const char* names[3] = {c.singleName, c.onesName, c.tensName};
        for (int d = 0; d < 3; ++d) {
            eng::Sprite* s = gui->m_ActionLureLv[size_t(d)].Get();
            EXPECT_EQ(s->gameObject()->activeSelf(), shown[d]) << c.level << " digit " << d;
            // The name of a hidden digit is not compared, as it may still hold the figure of an
            // earlier level.
            if (shown[d]) {
                EXPECT_EQ(s->CurrentSpriteName().value_or("?"), names[d]) << c.level;
            }
        }
    }
}

TEST_F(ActionButtonGUITest, APressHandsTheActionOverAndTheReelButtonFlipsTheToggle) {
    // The handlers are called directly, so colliders and touches play no part here. The reel
    // button turns the toggle on with the first press and off with the second.
    gui->pressActionButton1();
    EXPECT_EQ(action->getCurrentLureAction(), Action::LeeRingAndPause);
    EXPECT_TRUE(action->getIsReelInButton());
    gui->pressActionButton1();
    EXPECT_FALSE(action->getIsReelInButton());
    gui->pressActionButton2();
    EXPECT_EQ(action->getCurrentLureAction(), Action::Twitch);
    // Another action's button replaces the current action but must leave the reel toggle as it
    // was, here off.
    EXPECT_FALSE(action->getIsReelInButton());
}

TEST_F(ActionButtonGUITest, ALockedButtonTakesNoTouch) {
    // The lure is put in the state that waits for a button, so that the action stays None below
    // because of the button and not because of the lure's state.
    action->mBassLureState = State::InputButtonWait;
    eng::GameObject::Create("GUICamera")->AddComponent<eng::SpriteCamera>();
    auto feed = std::make_unique<test::TouchFeed>(engine());
    // Adds the button's position to the middle of the screen: button 2 is at 640 - 240 + 240 = 640
    // and button 1 at 520, both at a height of 360 - 200 = 160. These numbers follow the layout in
    // SetUp and have to change with it.
    const auto tap = [&](int b) {
        // Screen pixels from the lower left of 1280 x 720; the 2D view is centred, one unit a pixel.
        feed->Down(1, 640.0f - 240.0f + 120.0f * float(b), 360.0f - 200.0f);
        // A step after the touch and another after the release let the panel see them in separate
        // frames, as with a real finger.
        Step();
        feed->Up(1);
        Step();
    };
    tap(2);  // jerk, not yet released at level 1
    EXPECT_EQ(action->getCurrentLureAction(), Action::None);
    // The same kind of tap on a released button must work. Without this check, touches that never
    // reached the panel would also leave the action at None and the first half would pass.
    tap(1);  // twitch
    EXPECT_EQ(action->getCurrentLureAction(), Action::Twitch);
}

}  // namespace
}  // namespace tarn
