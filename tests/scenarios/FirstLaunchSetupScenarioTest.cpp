// A first launch played by touches from the boot scene on a new data folder: the title's touch opens
// the setup (fade, +1000 coins shown), the face and clothes lists with their camera poses, the
// walk-through texts, the name window with the keyboard (a refused name, then an accepted one cut to
// ten letters), the tutorial prompt and the lesson. A kill at each step before the prompt's answer,
// and a relaunch, grant nothing twice and lose nothing the record held.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/language/AutoTextSetter.h"
#include "game/language/LanguageManager.h"
#include "game/menus/FirstStartDressListGUI.h"
#include "game/menus/FirstStartShopGUIManager.h"
#include "game/menus/NameEditGUI.h"
#include "game/menus/TextInput.h"
#include "tests/support/MenuFixture.h"

namespace tarn {
namespace {

using Phase = FirstStartShopGUIManager::CameraMovePhase;

// The steps of the setup, in the order a player takes them.
enum class SetupStep {
    TouchTitle,
    FirstText,
    EquipFace,
    EquipClothes,
    SetupOk,
    FirstAdvance,
    SecondAdvance,
    TypeName,
    NameOk,
    ThirdAdvance,
    Count
};

class FirstLaunchSetupScenario : public test::MenuFixture {
  protected:
    static constexpr int kFace = 5, kClothes = 9;

    // A relaunch on an empty data folder: a new installation.
    void NewDataFolder() {
        TearDown();
        for (const auto& entry : std::filesystem::directory_iterator(data().Path()))
            std::filesystem::remove_all(entry.path());
        SetUp();
    }
    static std::unique_ptr<SaveData> Reread() {
        auto save = std::make_unique<SaveData>();
        save->Load();
        return save;
    }
    static FirstStartShopGUIManager* Manager() { return FirstStartShopGUIManager::Find(); }
    static eng::GameObject* Item(const char* list, int index) {
        eng::GameObject* panel = eng::GameObject::Find(list);
        FirstStartDressListGUI* dress = panel ? panel->GetComponent<FirstStartDressListGUI>() : nullptr;
        return dress ? dress->mContent->GetChild(index)->gameObject() : nullptr;
    }
    static eng::Vector3 CameraAt() { return Manager()->m_MainCamera->transform()->position(); }
    static SettingMenuTransTbl::SettingMenuTrans Row() {
        return Manager()->m_SettingMenuTransTbl->getSettingMenuTransTbl(FirstStartShopGUIManager::PoseRow);
    }
    bool PoseEnds() {
        return RunUntil([] { return Manager()->m_CameraMovePhase == Phase::End; }, 3.0f);
    }
    void TypeName(const std::string& name) {
        Tap(eng::GameObject::Find("NameField"));
        feed->Type(name);
        feed->Key(eng::KeyCode::Return);
        Step(3);
    }
    static std::string ShownName() {
        TextInput* field = eng::FindObjectOfType<TextInput>();
        return field ? field->nameText->text() : std::string("(no name field)");
    }

    // Plays one step as a player does; false when what it needs is not on screen.
    void Play(SetupStep step) {
        switch (step) {
            case SetupStep::TouchTitle:
                TapScreen();
                ASSERT_TRUE(RunUntil([] { return eng::GameObject::Find("FastText") != nullptr; }, 3.0f));
                break;
            case SetupStep::FirstText:
                ASSERT_TRUE(PoseEnds());
                TapScreen();
                ASSERT_NE(eng::GameObject::Find("FaceList"), nullptr);
                break;
            case SetupStep::EquipFace:
                Tap(Item("FaceList", kFace));
                break;
            case SetupStep::EquipClothes:
                Tap(eng::GameObject::Find("ClothesCategory"));
                Tap(Item("ClothesList", kClothes));
                break;
            case SetupStep::SetupOk:
                Tap(eng::GameObject::Find("SetupOKButton"));
                break;
            case SetupStep::FirstAdvance:
            case SetupStep::SecondAdvance:
            case SetupStep::ThirdAdvance:
                TapScreen();
                Step();
                break;
            case SetupStep::TypeName:
                TypeName("Bassmaster99");
                break;
            case SetupStep::NameOk:
                Tap(eng::GameObject::Find("NameOKButton"));
                break;
            case SetupStep::Count:
                break;
        }
    }
    void PlayThrough(SetupStep last) {
        for (int s = 0; s <= int(last); ++s) {
            ASSERT_NO_FATAL_FAILURE(Play(SetupStep(s))) << "step " << s;
        }
    }
};

TEST_F(FirstLaunchSetupScenario, ANewPlayerIsDressedNamedAndHandedToTheTutorial) {
    for (SystemLanguage language : {SystemLanguage::Japanese, SystemLanguage::English}) {
        SCOPED_TRACE(language == SystemLanguage::Japanese ? "Japanese" : "English");
        if (language == SystemLanguage::English) NewDataFolder();
        LanguageManager::Instance().SetLanguage(language);
        ASSERT_NO_FATAL_FAILURE(Boot());
        SaveData::PlayerData& player = gm()->PlayerData();
        ASSERT_FALSE(player.FirstStart());
        const int money = player.Money();
        const std::string oldName = player.Name();

        ASSERT_NO_FATAL_FAILURE(Play(SetupStep::TouchTitle));
        // The coins are shown with the gift and held beside the record.
        EXPECT_EQ(Manager()->Setup().ShownMoney(player), money + 1000);
        EXPECT_EQ(player.Money(), money);
        // The face category opens first and frames the face.
        ASSERT_TRUE(PoseEnds());
        EXPECT_EQ(Manager()->m_CurrentCameraType, FirstStartShopGUIManager::CameraType::FaceCamera);
        EXPECT_LT((CameraAt() - Row().CameraFacePos).magnitude(), 0.01f);
        ASSERT_NO_FATAL_FAILURE(Play(SetupStep::FirstText));
        ASSERT_NO_FATAL_FAILURE(Play(SetupStep::EquipFace));
        EXPECT_EQ(player.getEquipFace(), kFace);
        // The clothes category snaps the camera back to the normal pose, which it keeps.
        Tap(eng::GameObject::Find("ClothesCategory"));
        EXPECT_EQ(Manager()->m_CurrentCameraType, FirstStartShopGUIManager::CameraType::NormalCamera);
        ASSERT_TRUE(PoseEnds());
        EXPECT_LT((CameraAt() - Row().CameraNormalPos).magnitude(), 0.01f);
        Tap(Item("ClothesList", kClothes));
        EXPECT_EQ(player.getEquipClothes(), kClothes);
        // Back to faces: the camera moves to the face again.
        Tap(eng::GameObject::Find("FaceCategory"));
        ASSERT_TRUE(PoseEnds());
        EXPECT_LT((CameraAt() - Row().CameraFacePos).magnitude(), 0.01f);

        ASSERT_NO_FATAL_FAILURE(Play(SetupStep::SetupOk));
        NameEditGUI* walk = eng::FindObjectOfType<NameEditGUI>();
        ASSERT_NE(walk, nullptr);
        EXPECT_FALSE(eng::GameObject::Find("FirstStartShopGUIManager"));
        // The walk-through's move: the angler turns once and the camera reaches the next pose.
        ASSERT_TRUE(
            RunUntil([&] { return walk->m_CameraMovePhase == NameEditGUI::CameraMovePhase::End; }, 3.0f));
        EXPECT_LT((CameraAt() - walk->NextCameraPos).magnitude(), 0.01f);
        ASSERT_NO_FATAL_FAILURE(Play(SetupStep::FirstAdvance));
        EXPECT_EQ(walk->mTouchCount, 1);
        EXPECT_EQ(walk->mText->textFileName, "firststart/setting_text01");
        ASSERT_NO_FATAL_FAILURE(Play(SetupStep::SecondAdvance));
        ASSERT_NE(eng::GameObject::Find("NameEditWindow"), nullptr);
        // No third advance while the name window is open: its filter is hidden.
        TapScreen();
        EXPECT_EQ(walk->mTouchCount, 2);

        // A refused name: the pop-up opens with the space text, the name stays.
        TypeName("Bass Pro");
        ASSERT_NE(eng::GameObject::Find("NameErrorPopUp"), nullptr);
        EXPECT_EQ(player.Name(), oldName);
        EXPECT_EQ(ShownName(), oldName);
        Tap(eng::GameObject::Find("NameErrorOKButton"));
        EXPECT_EQ(eng::GameObject::Find("NameErrorPopUp"), nullptr);
        ASSERT_NO_FATAL_FAILURE(Play(SetupStep::TypeName));
        EXPECT_EQ(player.Name(), "Bassmaster");
        EXPECT_EQ(ShownName(), "Bassmaster");
        ASSERT_NO_FATAL_FAILURE(Play(SetupStep::NameOk));
        EXPECT_EQ(walk->mText->textFileName, "firststart/setting_text02");
        ASSERT_NO_FATAL_FAILURE(Play(SetupStep::ThirdAdvance));
        ASSERT_NE(eng::GameObject::Find("TitleTutorialGUI"), nullptr);
        // Nothing reached the file before the answer.
        EXPECT_EQ(Reread()->playerData->Money(), money);

        Tap(eng::GameObject::Find("YesButton"));
        auto saved = Reread();
        EXPECT_TRUE(saved->playerData->FirstStart());
        EXPECT_EQ(saved->playerData->Money(), money + 1000);
        EXPECT_EQ(saved->playerData->Name(), "Bassmaster");
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(saved->playerData->getFacePurchased(i), i == kFace) << "face " << i;
            EXPECT_EQ(saved->playerData->getClothesPurchased(i), i == kClothes) << "clothes " << i;
        }
        ASSERT_TRUE(ArriveAt("Game", 8.0f));
        EXPECT_EQ(gm()->GameStatus(), GameManager::GameStatusNum::Tutorial);
    }
}

TEST_F(FirstLaunchSetupScenario, AKillAtAnyStepAndARelaunchGrantNothingTwice) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    const int money = gm()->PlayerData().Money();
    std::array<bool, 20> faces{}, clothes{};
    for (int i = 0; i < 20; ++i) {
        faces[size_t(i)] = gm()->PlayerData().getFacePurchased(i);
        clothes[size_t(i)] = gm()->PlayerData().getClothesPurchased(i);
    }
    for (int kill = 0; kill < int(SetupStep::Count); ++kill) {
        SCOPED_TRACE("killed after step " + std::to_string(kill));
        RestartAt(30);
        ASSERT_NO_FATAL_FAILURE(Boot());
        ASSERT_NO_FATAL_FAILURE(PlayThrough(SetupStep(kill)));
        // A kill: the engine goes without a save of its own; the file holds what was saved so far.
        RestartAt(30);
        auto saved = Reread();
        EXPECT_FALSE(saved->playerData->FirstStart());
        EXPECT_EQ(saved->playerData->Money(), money);
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(saved->playerData->getFacePurchased(i), faces[size_t(i)]) << "face " << i;
            EXPECT_EQ(saved->playerData->getClothesPurchased(i), clothes[size_t(i)]) << "clothes " << i;
        }
    }
    // The relaunch runs the whole setup again; its end grants the coins once.
    ASSERT_NO_FATAL_FAILURE(Boot());
    EXPECT_FALSE(gm()->PlayerData().FirstStart());
    ASSERT_NO_FATAL_FAILURE(PlayThrough(SetupStep::ThirdAdvance));
    Tap(eng::GameObject::Find("SkipButton"));
    auto saved = Reread();
    EXPECT_TRUE(saved->playerData->FirstStart());
    EXPECT_EQ(saved->playerData->Money(), money + 1000);
    int owned = 0;
    for (int i = 0; i < 20; ++i) owned += saved->playerData->getFacePurchased(i);
    EXPECT_EQ(owned, 1);
    EXPECT_TRUE(saved->playerData->getFacePurchased(kFace));
    ASSERT_TRUE(ArriveAt("MainMenu", 8.0f));
}

}  // namespace
}  // namespace tarn
