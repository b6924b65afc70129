// Two installations, each with its own data folder, share one embedded store file: the old one
// issues a takeover through the options, the new one receives it by typing the id and password,
// and the old one confirms and starts over. Wrong passwords in a row hold the id.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/net/Installation.h"
#include "engine/net/SqliteBackend.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/menus/DataTakeoverGUI.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/online/BackendSchema.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/OnceADayWindows.h"
#include "tests/support/TakeoverRecords.h"
#include "tests/support/TempDir.h"

namespace tarn {
namespace {

class DataTakeoverScenario : public test::MenuFixture {
  protected:
    void Configure(eng::EngineConfig& config) override {
        config.dataFolder = device == 0 ? oldFolder.Path() : newFolder.Path();
    }
    // Launches the installation `which` (0 the old device, 1 the new) and walks to the takeover
    // screen's start panel.
    void Launch(int which) {
        if (GameManager::IsCreateAlive()) gm()->GetSaveData().WaitForSave();
        TearDown();
        device = which;
        SetUp();
        const std::string folder = which == 0 ? oldFolder.Path() : newFolder.Path();
        eng::net::SqliteBackend::Options o;
        o.path = shared.File("backend.db");
        o.installation = eng::net::LoadOrCreateInstallationId(folder);
        o.seed = [] { return BackendSchema::SeedRecords(); };
        eng::net::Net::Install(std::make_shared<eng::net::SqliteBackend>(BackendSchema::Schema(), o));
        eng::SceneManager::LoadSceneImmediate("Boot");
        // A pending takeover skips the title.
        ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Title" || ActiveScene() == "MainMenu"; }, 5.0f));
        if (!gm()->NiftyCloudData().DataTakeoverFlag()) {
            ASSERT_TRUE(ArriveAt("Title", 3.0f));
            gm()->PlayerData().FirstStart(true);
            ASSERT_TRUE(test::SettleBackendInFrames(engine()));
            TapScreen();
        }
        ASSERT_TRUE(ArriveAt("MainMenu", 8.0f));
        ASSERT_TRUE(test::SettleBackendInFrames(engine()));
        for (int i = 0; i < 10; ++i) {
            test::AnswerOnceADayWindow();
            Step();
        }
    }
    void OpenTakeover() {
        GameGUIManager* manager = GameGUIManager::Instance();
        ASSERT_NO_FATAL_FAILURE(Tap(Under(manager->mMainMenuGUI->gameObject(), "OptionButton")));
        ASSERT_NO_FATAL_FAILURE(Tap(Under(manager->mOptionGUI.Get(), "DataTakeoverButton")));
        ASSERT_TRUE(gui()->gameObject()->activeSelf());
    }
    static DataTakeoverGUI* gui() { return DataTakeoverGUI::Instance(); }
    bool Wait(const eng::Ref<eng::GameObject>& panel) {
        return RunUntil(
            [&] {
                test::SettleBackendInFrames(engine());
                return panel && panel->activeSelf();
            },
            5.0f);
    }
    void TypeInto(const char* field, const std::string& text) {
        ASSERT_NO_FATAL_FAILURE(Tap(Under(gui()->m_DataTakeover.Get(), field)));
        feed->Type(text);
        Step();
        feed->Key(eng::KeyCode::Return);
        Step(3);
    }
    // On the receive panel: types both and checks; true when the data arrived.
    bool Receive(const std::string& id, const std::string& password) {
        TypeInto("InputId", id);
        TypeInto("InputPassword", password);
        Tap(Under(gui()->m_DataTakeover.Get(), "CheckButton"));
        return RunUntil(
                   [&] {
                       test::SettleBackendInFrames(engine());
                       return gui()->m_DataTakeoverEnd->activeSelf() ||
                              gui()->m_DataTakeoverError->activeSelf();
                   },
                   5.0f) &&
               gui()->m_DataTakeoverEnd->activeSelf();
    }
    // The old device issues: the id and password as the screen shows them.
    void Issue(std::string& id, std::string& password) {
        ASSERT_NO_FATAL_FAILURE(Tap(Under(gui()->m_DataTakeoverBase.Get(), "IssueButton")));
        ASSERT_NO_FATAL_FAILURE(Tap(Under(gui()->m_DataTakeoverSave.Get(), "IssueButton")));
        ASSERT_TRUE(Wait(gui()->m_DataTakeoverSaveEnd));
        id = gui()->mDisplayId->text();
        password = gui()->mDisplayPassword->text();
        ASSERT_EQ(id.size(), 8u);
        ASSERT_EQ(password.size(), 4u);
    }

    test::TempDir oldFolder, newFolder, shared;
    int device = 0;
};

TEST_F(DataTakeoverScenario, TheGameMovesToTheNewDeviceAndTheOldOneStartsOver) {
    ASSERT_NO_FATAL_FAILURE(Launch(0));
    test::FillProgress(gm()->GetSaveData());
    gm()->Save();
    for (int i = 0; i < 10; ++i) {
        test::AnswerOnceADayWindow();
        Step();
    }
    ASSERT_NO_FATAL_FAILURE(OpenTakeover());
    // What the issue sends: the save as it stands when the button is pressed.
    const test::Carried progress = test::CarriedOf(gm()->GetSaveData());
    std::string id, password;
    ASSERT_NO_FATAL_FAILURE(Issue(id, password));

    // The old device is launched again: the pending takeover opens at once, with the same pair.
    ASSERT_NO_FATAL_FAILURE(Launch(0));
    ASSERT_TRUE(gui()->gameObject()->activeSelf());
    ASSERT_TRUE(Wait(gui()->m_DataTakeoverSaveEnd));
    EXPECT_EQ(gui()->mDisplayId->text(), id);
    EXPECT_EQ(gui()->mDisplayPassword->text(), password);

    ASSERT_NO_FATAL_FAILURE(Launch(1));
    ASSERT_NO_FATAL_FAILURE(OpenTakeover());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(gui()->m_DataTakeoverBase.Get(), "ReceiveButton")));
    ASSERT_TRUE(Receive(id, password));
    test::ExpectCarried(test::CarriedOf(gm()->GetSaveData()), progress);
    ASSERT_NO_FATAL_FAILURE(Tap(Under(gui()->m_DataTakeoverEnd.Get(), "OKButton")));
    EXPECT_TRUE(GameGUIManager::Instance()->IsMainMenuShown());

    // The new device keeps its progress across a launch.
    ASSERT_NO_FATAL_FAILURE(Launch(1));
    test::ExpectCarried(test::CarriedOf(gm()->GetSaveData()), progress, false);

    // The old device confirms: the store's record goes and a new game begins at the title.
    ASSERT_NO_FATAL_FAILURE(Launch(0));
    ASSERT_TRUE(Wait(gui()->m_DataTakeoverSaveEnd));
    ASSERT_NO_FATAL_FAILURE(Tap(Under(gui()->m_DataTakeoverSaveEnd.Get(), "ConfirmButton")));
    ASSERT_TRUE(Wait(gui()->m_DataTakeoverEndBase));
    ASSERT_NO_FATAL_FAILURE(Tap(Under(gui()->m_DataTakeoverEndBase.Get(), "OKButton")));
    ASSERT_TRUE(ArriveAt("Title", 5.0f));
    EXPECT_EQ(gm()->PlayerData().money, SaveData::PlayerData().money) << "a new game's coins";
    EXPECT_FALSE(gm()->PlayerData().FirstStart());
    EXPECT_FALSE(gm()->NiftyCloudData().DataTakeoverFlag());
    ASSERT_TRUE(test::SettleBackendInFrames(engine()));
    EXPECT_EQ(gm()->NiftyCloudData().DataMigrationId(), std::string());
}

TEST_F(DataTakeoverScenario, FiveWrongPasswordsHoldTheId) {
    ASSERT_NO_FATAL_FAILURE(Launch(0));
    ASSERT_NO_FATAL_FAILURE(OpenTakeover());
    std::string id, password;
    ASSERT_NO_FATAL_FAILURE(Issue(id, password));
    ASSERT_NO_FATAL_FAILURE(Launch(1));
    gm()->PlayerData().money = 77;
    ASSERT_NO_FATAL_FAILURE(OpenTakeover());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(gui()->m_DataTakeoverBase.Get(), "ReceiveButton")));
    const std::string wrong = password == "0000" ? "1111" : "0000";
    for (int attempt = 0; attempt < 5; ++attempt) {
        EXPECT_FALSE(Receive(id, wrong));
        EXPECT_EQ(gm()->ReceiveDataTakeoverSendState, NCMBEventManager::PASSWORD_ERROR) << attempt;
        ASSERT_NO_FATAL_FAILURE(Tap(Under(gui()->m_DataTakeoverError.Get(), "OKButton")));
    }
    // The right password is refused while the id is held: nothing is restored.
    EXPECT_FALSE(Receive(id, password));
    EXPECT_EQ(gm()->ReceiveDataTakeoverSendState, NCMBEventManager::CONNECT_ERROR);
    EXPECT_EQ(gm()->PlayerData().money, 77);
}

}  // namespace
}  // namespace tarn
