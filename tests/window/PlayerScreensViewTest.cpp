// The profile card, the options and the takeover panels drawn for real at the design size, in
// Japanese and in English. The pictures are written beside the test binary
// (player_<screen>_<lang>.png) to look at.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/language/AutoTextSetter.h"
#include "game/language/LanguageManager.h"
#include "game/menus/DataTakeoverGUI.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/menus/ProfileGUI.h"
#include "game/online/NCMBEventManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/window/WindowFixture.h"

namespace {

// Walks the main menu's panels by hand, one full pass per language, and takes a picture at each
// stop. A pass sets the language, loads the menu scene, fills in the player's data, then opens,
// photographs and puts away one panel after another, so the order of the calls decides what each
// picture shows. The panels are switched through their own methods where the test calls one, and
// by SetActive elsewhere.
class PlayerScreensView : public tarn::test::WindowFixture {
  protected:
    PlayerScreensView() : WindowFixture(960, 540) {}
    // Hides the fixture's one-argument Shot, hence the qualified call inside. Shot("profile",
    // "jp") writes player_profile_jp.png.
    void Shot(const std::string& screen, const char* lang) {
        WindowFixture::Shot("player_" + screen + "_" + lang + ".png");
    }
    // ErrorWindow is touched only while the error check is active; otherwise this does nothing.
    static void AnswerNetworkWindow() {
        tarn::NCMBEventManager* backend = tarn::NCMBEventManager::Instance();
        if (backend->ErrorLogCheckActive()) backend->ErrorWindow()->closeDialog();
    }
};

TEST_F(PlayerScreensView, TheScreensInBothLanguages) {
    if (IsSkipped()) return;
    tarn::RegisterGameScenes();
    // The language manager is shared by the whole process, so its language is kept here and put
    // back after the loop for whatever test runs next.
    const tarn::SystemLanguage before = tarn::LanguageManager::Instance().inLanguage;
    for (const char* lang : {"jp", "en"}) {
        SCOPED_TRACE(lang);
        // Chosen before the scene loads, so that anything reading the language during the load
        // finds the new one. Only "en" picks English; the tag "jp" falls to Japanese.
        tarn::LanguageManager::Instance().SetLanguage(
            std::string(lang) == "en" ? tarn::SystemLanguage::English : tarn::SystemLanguage::Japanese);
        eng::SceneManager::LoadSceneImmediate("MainMenu");
        Step(60);
        // Comes after the 60 frames, so a network window opened during them is closed before the
        // first picture.
        AnswerNetworkWindow();
        tarn::GameManager* gm = tarn::GameManager::Instance();
        gm->PlayerName("Angler");
        gm->PlayerData().LV(23);
        gm->setGoldTrophyNum(2, 3);
        gm->setSilverTrophyNum(5, 12);
        // Looked up again in each pass, after the load, so no panel pointer is carried over from
        // the previous language's scene.
        tarn::GameGUIManager* manager = tarn::GameGUIManager::Instance();
        tarn::MainMenuGUI* menu = manager->mMainMenuGUI.Get();

        menu->openProfileGUI();
        Step();
        Shot("profile", lang);
        auto* profile = menu->m_ProfileGUI->GetComponent<tarn::ProfileGUI>();
        profile->closeProfileGUI();
        Step();

        menu->openOptionGUI();
        Step();
        Shot("options", lang);
        eng::GameObject* options = manager->mOptionGUI.Get();
        if (eng::Transform* tutorial = options->transform()->Find("StartTutorialConfirmationGUI"))
            tutorial->gameObject()->SetActive(true);
        Shot("tutorial_question", lang);
        if (eng::Transform* tutorial = options->transform()->Find("StartTutorialConfirmationGUI"))
            tutorial->gameObject()->SetActive(false);

        auto* takeover = manager->mDataTakeoverBase->GetComponent<tarn::DataTakeoverGUI>();
        options->SetActive(false);
        takeover->gameObject()->SetActive(true);
        Step();
        Shot("takeover_start", lang);
        takeover->OpenDataTakeoverSave();
        Shot("takeover_issue", lang);
        takeover->m_DataTakeoverSave->SetActive(false);
        // Made-up values go into both the save data and the two labels, so the issued panel can be
        // shown with no reply from a store.
        gm->NiftyCloudData().DataMigrationId(std::string("k3m9x2pq"));
        gm->NiftyCloudData().DataMigrationPassword(std::string("7hd4"));
        takeover->mDisplayId->set_text("k3m9x2pq");
        takeover->mDisplayPassword->set_text("7hd4");
        takeover->m_DataTakeoverSaveEnd->SetActive(true);
        Shot("takeover_issued", lang);
        // The question is put together by hand: filter, text, then Yes and No shown with OK
        // hidden.
        takeover->OpenFilter();
        takeover->m_ConfirmationText->LoadText(0, "data_takeover/data_takeover_confirmation00");
        takeover->m_ConfirmationGUI->SetActive(true);
        takeover->m_YesButton->SetActive(true);
        takeover->m_NoButton->SetActive(true);
        takeover->m_OkButton->SetActive(false);
        Shot("takeover_question", lang);
        takeover->TouchNoButton();
        takeover->m_DataTakeoverSaveEnd->SetActive(false);
        takeover->m_DataTakeover->SetActive(true);
        Shot("takeover_receive", lang);
        takeover->m_DataTakeover->SetActive(false);
        // Switched on directly; no takeover has to fail or succeed for this panel and the finished
        // one.
        takeover->m_DataTakeoverError->SetActive(true);
        Shot("takeover_error", lang);
        takeover->m_DataTakeoverError->SetActive(false);
        takeover->m_DataTakeoverEndBase->SetActive(true);
        Shot("takeover_finished", lang);
        takeover->m_DataTakeoverEndBase->SetActive(false);
        takeover->gameObject()->SetActive(false);
    }
    tarn::LanguageManager::Instance().SetLanguage(before);
}

}  // namespace
