// Two installations, each with its own data folder, on one store: the old one issues a takeover
// through the options, the new one receives it by typing the id and password, and the old one
// confirms and starts over. The store is the embedded one unless a fixture installs another.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/net/Installation.h"
#include "engine/net/SqliteBackend.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/menus/DataTakeoverGUI.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/online/BackendSchema.h"
#include "game/online/NCMBEventManager.h"
#include "game/rankings/ExpRankingGUI.h"
#include "game/rankings/LeaderBoardIndexGUI.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/OnceADayWindows.h"
#include "tests/support/TakeoverRecords.h"
#include "tests/support/TempDir.h"

namespace tarn::test {

class DataTakeoverScenario : public MenuFixture {
  protected:
    void Configure(eng::EngineConfig& config) override {
        config.dataFolder = device == 0 ? oldFolder.Path() : newFolder.Path();
    }
    // The store both devices share, for the installation of `folder`: one embedded store file.
    virtual void InstallStore(const std::string& folder) {
        eng::net::SqliteBackend::Options o;
        o.path = shared.File("backend.db");
        o.installation = eng::net::LoadOrCreateInstallationId(folder);
        o.seed = [] { return BackendSchema::SeedRecords(); };
        eng::net::Net::Install(std::make_shared<eng::net::SqliteBackend>(BackendSchema::Schema(), o));
    }
    // Launches the installation `which` (0 the old device, 1 the new) and walks to the takeover
    // screen's start panel.
    void Launch(int which) {
        if (GameManager::IsCreateAlive()) gm()->GetSaveData().WaitForSave();
        TearDown();
        device = which;
        SetUp();
        ASSERT_NO_FATAL_FAILURE(InstallStore(which == 0 ? oldFolder.Path() : newFolder.Path()));
        eng::SceneManager::LoadSceneImmediate("Boot");
        // A pending takeover skips the title.
        ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Title" || ActiveScene() == "MainMenu"; }, 5.0f));
        if (!gm()->NiftyCloudData().DataTakeoverFlag()) {
            ASSERT_TRUE(ArriveAt("Title", 3.0f));
            ASSERT_NO_FATAL_FAILURE(LeaveTitle());
        }
        ASSERT_NO_FATAL_FAILURE(SettleInMainMenu());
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

    // The all-time experience board lists the player once, first, with `exp`.
    void ExpectOnTheExpBoard(int exp) {
        GameGUIManager* manager = GameGUIManager::Instance();
        ASSERT_NO_FATAL_FAILURE(Tap(Under(manager->mMainMenuGUI->gameObject(), "RankingButton")));
        LeaderBoardIndexGUI* index = manager->m_LeaderBoardIndexGUI->GetComponent<LeaderBoardIndexGUI>();
        ASSERT_NO_FATAL_FAILURE(Tap(Under(index->gameObject(), "ExpRankingButton")));
        ExpRankingGUI* boards = index->mExpRanking.Get();
        ASSERT_TRUE(RunUntil(
            [&] {
                test::SettleBackendInFrames(engine());
                return boards->m_GUI->activeSelf();
            },
            5.0f));
        LeaderBoardGUI& all = *boards->m_ExpAllRankingGUI;
        auto text = [](eng::GameObject* row, const char* path) {
            eng::GameObject* go = row ? Under(row, path) : nullptr;
            auto* t = go ? go->GetComponent<eng::SpriteText>() : nullptr;
            return t ? t->text() : std::string("(none)");
        };
        int named = 0;
        for (int i = 0; i < int(all.DrawnRows().size()); ++i)
            named += text(all.RowObject(i), "Name") == gm()->PlayerName();
        EXPECT_EQ(named, 1) << "the upload updated the old record and made no second one";
        EXPECT_EQ(text(all.RowObject(0), "Name"), gm()->PlayerName());
        EXPECT_EQ(text(all.RowObject(0), "Exp"), std::to_string(exp));
        EXPECT_EQ(all.OwnPlace(), 1);
    }

    // The old device issues and relaunches, the new one receives, uploads its profile and reads the
    // board, and the old one confirms and starts over.
    void MoveToTheNewDevice() {
        ASSERT_NO_FATAL_FAILURE(Launch(0));
        // The progress goes with the profile record the store made at the first start, uploaded.
        const std::optional<std::string> ownProfile = gm()->NiftyCloudData().ProfileId();
        ASSERT_FALSE(NCMBEventManager::IsMissingId(ownProfile));
        test::FillProgress(gm()->GetSaveData());
        gm()->NiftyCloudData().ProfileId(*ownProfile);
        gm()->Save();
        NCMBEventManager::Instance()->SetProfileData(false);
        ASSERT_TRUE(test::SettleBackendInFrames(engine()));
        ASSERT_TRUE(NCMBEventManager::Instance()->SendCheck(NCMBEventManager::SEND_CHECK_NUM::PROFILE));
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
        // It goes on with the old device's profile record: its upload is taken and the board shows it.
        const int exp = gm()->PlayerEXP() + 1000;
        gm()->PlayerEXP(exp);
        NCMBEventManager::Instance()->SetProfileData(false);
        ASSERT_TRUE(test::SettleBackendInFrames(engine()));
        EXPECT_TRUE(NCMBEventManager::Instance()->SendCheck(NCMBEventManager::SEND_CHECK_NUM::PROFILE));
        ASSERT_NO_FATAL_FAILURE(ExpectOnTheExpBoard(exp));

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

    test::TempDir oldFolder, newFolder, shared;
    int device = 0;
};

}  // namespace tarn::test
