// The options and the profile card played from the main menu as a player reaches them: the volumes
// keep their value across reopening and launches, the home course changes under a fade, the switch,
// the web pages and the tutorial restart; the own card renames, another player's card is held to
// what a game can show and returns to its opener.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/host/Browser.h"
#include "engine/host/Vibrator.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/save/SaveData_SystemData.h"
#include "game/core/types/cTournamentParams.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/menus/OptionGUI.h"
#include "game/menus/OptionSlider.h"
#include "game/menus/ProfileGUI.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/MenuFixture.h"

namespace tarn {
namespace {

// Plays the option screen and the profile card by taps on the real main menu, then compares three
// places: the widgets, the running game's values and the data folder. ToMainMenu has to come first
// in each test, because it fills the pointers that OpenOptions and the test bodies dereference.
// Stored gives the third view by loading a separate SaveData, so a value that was changed only in
// memory does not pass as saved.
class PlayerScreensScenario : public test::MenuFixture {
  protected:
    // A fatal assertion returns only from the function it stands in. The helpers that tap or
    // travel are therefore wrapped in ASSERT_NO_FATAL_FAILURE here and again by the callers, or a
    // test would go on with null pointers.
    void ToMainMenu() {
        host.vibrator->hasVibrator = true;
        test::InstallMemoryBackend();
        ASSERT_NO_FATAL_FAILURE(ReachMainMenu());
        manager = GameGUIManager::Instance();
        menu = manager->mMainMenuGUI->gameObject();
        options = manager->mOptionGUI->GetComponent<OptionGUI>();
    }
    void OpenOptions() { ASSERT_NO_FATAL_FAILURE(Tap(Under(menu, "OptionButton"))); }
    // What the next launch reads from the data folder.
    static std::unique_ptr<SaveData> Stored() {
        // Without this wait the load could run before a pending save has reached the disk and read
        // the old values.
        gm()->GetSaveData().WaitForSave();
        auto s = std::make_unique<SaveData>();
        s->Load();
        return s;
    }

    // Borrowed from the scene, not owned, and null until ToMainMenu has run.
    GameGUIManager* manager = nullptr;
    eng::GameObject* menu = nullptr;
    OptionGUI* options = nullptr;
};

TEST_F(PlayerScreensScenario, EveryVolumeKeepsItsPercentAcrossReopeningAndLaunches) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    MainMenuGUI* menuGui = manager->mMainMenuGUI.Get();
    // Opening reads the stored percent into the slider and the update writes the slider back every
    // frame: each of the 101 values must come back as itself.
    for (int n = 0; n <= 100; ++n) {
        // The two volumes run in opposite directions, for example 30 and 70, so mixing them up
        // fails at every n but 50.
        gm()->GetSaveData().systemData->BGMVolume(n);
        gm()->GetSaveData().systemData->SEVolume(100 - n);
        // Opened and closed by direct calls here, not by taps; the cases further down go through
        // the buttons.
        menuGui->openOptionGUI();
        Step(2);
        options->closeOptionGUI();
        Step();
        ASSERT_EQ(gm()->GetSaveData().systemData->BGMVolume(), n);
        ASSERT_EQ(gm()->GetSaveData().systemData->SEVolume(), 100 - n);
    }
    struct Case {
        float slider;
        int stored;
    };
    // These pin how a slider position becomes a percent. 0.999 must give 99, so rounding to the
    // nearest is ruled out. 0.53f is really about 0.52999997, and a bare cut of a hundred times
    // that gives 52, so the conversion must also absorb the float error to reach 53.
    const Case cases[] = {{0.999f, 99}, {1.0f, 100}, {0.53f, 53}, {0.0f, 0}};
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(OpenOptions());
        options->m_SliderBGM->set_value(c.slider);
        Step();
        // The playing volume follows the whole percent and not the raw slider: at 0.999 it is
        // 0.99. It is already in force after one frame, before the screen is closed.
        EXPECT_NEAR(SoundManager::Instance()->BGMVolume(), float(c.stored) / 100.0f, 1e-6f) << c.slider;
        ASSERT_NO_FATAL_FAILURE(Tap(Under(options->gameObject(), "BackButton")));
        EXPECT_EQ(Stored()->systemData->BGMVolume(), c.stored) << c.slider;
    }
    // While the back key's window is open a slider holds its value.
    ASSERT_NO_FATAL_FAILURE(OpenOptions());
    // The step lets 0.4 be taken over as the current value; it is what the slider must return to
    // when 0.9 is set under the open window.
    options->m_SliderSE->set_value(0.4f);
    Step();
    gm()->IsOpenBackKeyWindowFlag = true;
    options->m_SliderSE->set_value(0.9f);
    Step();
    EXPECT_FLOAT_EQ(options->m_SliderSE->value(), 0.4f);
    gm()->IsOpenBackKeyWindowFlag = false;
}

TEST_F(PlayerScreensScenario, TheHomeCourseChangesUnderAFadeAndIsSavedAtOnce) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    // Set before the options open, so that the screen starts with course 0 as home. The collider
    // and transform arrays share one index, in which 0 is ThunderLake and 2 is NorthWetland.
    gm()->PlayerData().CourseType(CourseType::ThunderLake);
    ASSERT_NO_FATAL_FAILURE(OpenOptions());
    EXPECT_FALSE(options->m_CourseCollider[0]->enabled()) << "the home course's button takes no touch";
    EXPECT_TRUE(options->m_CourseCollider[2]->enabled());
    ASSERT_NO_FATAL_FAILURE(Tap(options->m_CourseTrans[2].Get()));
    for (const auto& c : options->m_CourseCollider) EXPECT_FALSE(c->enabled()) << "none during the fade";
    ASSERT_TRUE(RunUntil([] { return gm()->PlayerData().CourseType() == CourseType::NorthWetland; }, 2.0f));
    // Read while the options are still open, so the save cannot depend on the back button.
    EXPECT_EQ(Stored()->playerData->CourseType(), CourseType::NorthWetland);
    EXPECT_EQ(options->m_UseMark->transform()->parent(), options->m_CourseTrans[2]->transform());
    // The old home course's button must take touches again, and only the new one is off.
    for (int c = 0; c < OptionGUI::CourseNum; ++c)
        EXPECT_EQ(options->m_CourseCollider[size_t(c)]->enabled(), c != 2) << c;
    ASSERT_TRUE(RunUntil(SceneSettled, 2.0f)) << "the fade comes back in";
}

TEST_F(PlayerScreensScenario, TheSwitchThePagesAndTheTutorial) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    ASSERT_NO_FATAL_FAILURE(OpenOptions());
    EXPECT_FALSE(options->m_RestoreButton->activeSelf()) << "debug only";
    eng::GameObject* vibration = Under(options->gameObject(), "VibrationButton");
    // The button toggles, so the checks below hold only when vibration starts switched on.
    ASSERT_TRUE(gm()->IsVibration());
    ASSERT_NO_FATAL_FAILURE(Tap(vibration));
    EXPECT_FALSE(gm()->IsVibration());
    EXPECT_TRUE(host.vibrator->calls.empty()) << "switching off does not buzz";
    EXPECT_EQ(vibration->GetComponent<eng::Sprite>()->CurrentSpriteName(), "op_button00_vibration_off_jp");
    ASSERT_NO_FATAL_FAILURE(Tap(vibration));
    EXPECT_TRUE(gm()->IsVibration());
    // The call list is not cleared between the two taps, so a count of one covers both: none for
    // off, one for on.
    EXPECT_EQ(host.vibrator->calls.size(), 1u);
    EXPECT_TRUE(Stored()->commonSaveData != nullptr);

    // The three legal links reach the host application instead of their pages.
    struct Case {
        const char* button;
        const char* hostCall;
    };
    const Case pages[] = {
        {"PrivacyButton", "YinSiZhengCe"}, {"LawButton", "ADShowQuit"}, {"TermsButton", "onLogout"}};
    for (const Case& c : pages) {
        // Cleared for each button, so a call left by the previous one cannot satisfy this case.
        // The browser's list is never cleared and must stay empty through all three.
        host.channel->calls.clear();
        ASSERT_NO_FATAL_FAILURE(Tap(Under(options->gameObject(), c.button)));
        EXPECT_TRUE(host.browser->urls.empty()) << c.button;
        bool asked = false;
        for (const auto& call : host.channel->calls) asked = asked || call.first == c.hostCall;
        EXPECT_TRUE(asked) << c.button << " should ask the host for " << c.hostCall;
    }

    ASSERT_NO_FATAL_FAILURE(Tap(Under(options->gameObject(), "TutorialButton")));
    eng::GameObject* question = options->m_StartTutorialConfirmationGUI.Get();
    ASSERT_TRUE(question->activeSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(question, "Window/NoButton")));
    EXPECT_FALSE(question->activeSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(options->gameObject(), "TutorialButton")));
    ASSERT_NO_FATAL_FAILURE(Tap(Under(question, "Window/YesButton")));
    // The status changes with the tap itself, before the Game scene has been reached.
    EXPECT_EQ(gm()->GameStatus(), GameManager::GameStatusNum::Tutorial);
    EXPECT_FALSE(gm()->StartPlaceTutorialFlag) << "begun from the options";
    ASSERT_TRUE(ArriveAt("Game", 10.0f));
    EXPECT_EQ(gm()->getCourseType(), CourseType::CircleLake);
}

TEST_F(PlayerScreensScenario, TheOwnCardRenamesAndAnotherPlayersCardIsASnapshot) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    // Set before the card opens, with values that differ from each other, so that each text
    // checked below can be traced to its source.
    gm()->PlayerData().Name("Aki");
    gm()->PlayerData().LV(12);
    gm()->setGoldTrophyNum(3, 4);
    ASSERT_NO_FATAL_FAILURE(Tap(Under(menu, "ProfileButton")));
    ProfileGUI* profile = manager->mMainMenuGUI->m_ProfileGUI->GetComponent<ProfileGUI>();
    ASSERT_TRUE(profile->gameObject()->activeSelf());
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_EQ(profile->m_PlayerName->text(), "Aki");
    EXPECT_EQ(profile->m_RankLv->text(), "LV 12");
    EXPECT_EQ(profile->m_GoldTrophyNum[3]->text(), "4");
    ASSERT_TRUE(profile->m_ButtonNameEdit->activeSelf());

    // A rename through the field and its filter.
    ASSERT_NO_FATAL_FAILURE(Tap(profile->m_ButtonNameEdit.Get()));
    // The typed text becomes the whole name: the result is Kenta, with nothing left of Aki.
    feed->Type("Kenta");
    Step();
    feed->Key(eng::KeyCode::Return);
    Step(3);
    EXPECT_EQ(gm()->PlayerName(), "Kenta");
    EXPECT_EQ(profile->m_PlayerName->text(), "Kenta");
    ASSERT_NO_FATAL_FAILURE(Tap(profile->m_ButtonNameEdit.Get()));
    feed->Type("K");  // too short
    Step();
    feed->Key(eng::KeyCode::Return);
    Step(3);
    EXPECT_EQ(gm()->PlayerName(), "Kenta") << "a refused name changes nothing";
    eng::GameObject* popUp = Under(profile->gameObject(), "NameErrorPopUp");
    ASSERT_TRUE(popUp && popUp->activeSelf()) << "and says why";
    ASSERT_NO_FATAL_FAILURE(Tap(Under(popUp, "Window/OKButton")));
    EXPECT_FALSE(popUp->activeSelf());

    // Another player's card from a listed row: values no game can have are held, the name is plain.
    auto peer = std::make_unique<cTournamentParams>();
    peer->mName = std::string("Mal\x1b[31mory");
    peer->mLv = 40;
    peer->mRank = 9;
    peer->mAvatarID = 25;
    peer->mAvatarClothes = -1;
    // One number carries three trophy counts in groups of three decimal digits. 2003001 splits
    // into 2 gold, 003 silver and 001 bronze, while 999 is bronze alone, the largest count that
    // fits its group.
    peer->mTournamentTrophyNum[0] = 2003001;
    peer->mTournamentTrophyNum[1] = 999;
    peer->mLMBmaxWeight = 1000.0f;
    peer->mMissionClearNum = -5;
    // The row takes ownership and peer is empty afterwards. The index 3 must match the one passed
    // to openProfileGUI.
    gm()->SelectProfile()[3] = std::move(peer);
    bool returned = false;
    profile->openProfileGUI(3, ProfileGUI::OpenProfileNum::MissionRanking);
    // The callback captures a local by reference, so it must not run after the test body has
    // ended.
    profile->mCloseProfile = [&] { returned = true; };
    Step();
    EXPECT_EQ(profile->m_PlayerName->text().find('\x1b'), std::string::npos);
    EXPECT_EQ(profile->m_RankLv->text(), "Lv 40");
    EXPECT_EQ(profile->m_GoldTrophyNum[0]->text(), "2");
    EXPECT_EQ(profile->m_SilverTrophyNum[0]->text(), "3");
    EXPECT_EQ(profile->m_BronzeTrophyNum[0]->text(), "1");
    EXPECT_EQ(profile->m_BronzeTrophyNum[1]->text(), "999");
    EXPECT_EQ(profile->m_LargeBassMaxWeightText->text(), "1000.00");
    EXPECT_EQ(profile->m_MissionClearNum->text(), "0");
    // Avatar 25 and clothes -1 both fall back to picture 000, just as the -5 cleared missions show
    // as 0.
    EXPECT_EQ(profile->m_ProfilePlayerIcon->CurrentSpriteName(), "icon_character000");
    EXPECT_EQ(profile->m_ClothesIcon->CurrentSpriteName(), "icon_character_body000");
    EXPECT_FALSE(profile->m_ButtonNameEdit->activeSelf());
    EXPECT_EQ(gm()->PlayerName(), "Kenta") << "the other card leaves the own name alone";
    ASSERT_NO_FATAL_FAILURE(Tap(Under(profile->gameObject(), "BackButton")));
    EXPECT_TRUE(returned) << "back to the board that opened it";
    // The main menu stays hidden, since the card was opened for a ranking and not from the menu.
    EXPECT_FALSE(menu->activeSelf());

    // The own row (25) of a board opens the own card, which still returns to that board.
    returned = false;
    profile->openProfileGUI(ProfileGUI::OwnIndex, ProfileGUI::OpenProfileNum::MissionRanking);
    profile->mCloseProfile = [&] { returned = true; };
    Step();
    EXPECT_TRUE(profile->m_ButtonNameEdit->activeSelf());
    EXPECT_EQ(profile->m_PlayerName->text(), "Kenta");
    profile->closeProfileGUI();
    EXPECT_TRUE(returned);
}

}  // namespace
}  // namespace tarn
