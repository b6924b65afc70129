// The mission screens drawn for real in Japanese and in English: the mission course select with its
// stars and clears, the detail panel of a mission with its conditions and the notice of an opened
// mission, and in the outing the start banner, the clear with its stars and coins, and the failed
// banner. The pictures (mission_courses_jp.png, mission_detail_jp.png, mission_opened_jp.png,
// mission_start_jp.png, mission_clear_jp.png, mission_failed_jp.png and the same in English) are
// written to the test build folder.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/LandingGUI.h"
#include "game/language/LanguageManager.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MissionGUI.h"
#include "game/menus/StageSelectIcon.h"
#include "game/modes/MissionClearAnime.h"
#include "game/online/NCMBEventManager.h"
#include "game/rivals/NPCManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/window/WindowFixture.h"

namespace {

class MissionScreensView : public tarn::test::WindowFixture {
  protected:
    MissionScreensView() : WindowFixture(1280, 720) {}
    static void Shot(const std::string& name, const char* lang) {
        tarn::test::Picture(name + "_" + lang + ".png");
    }
};

TEST_F(MissionScreensView, TheMenusAndTheOutingsMissionScreensInBothLanguages) {
    if (IsSkipped()) return;
    tarn::RegisterGameScenes();
    const tarn::SystemLanguage before = tarn::LanguageManager::Instance().inLanguage;
    for (const char* lang : {"jp", "en"}) {
        SCOPED_TRACE(lang);
        const bool english = std::string(lang) == "en";
        tarn::LanguageManager::Instance().SetLanguage(english ? tarn::SystemLanguage::English
                                                              : tarn::SystemLanguage::Japanese);
        tarn::GameManager* gm = tarn::GameManager::Instance();
        for (int m = 0; m < 7; ++m) gm->setStarNum(tarn::CourseType::CircleLake, m, 1 + m % 3);
        gm->setStarNum(tarn::CourseType::ThunderLake, 0, 2);
        // The menu as the title leaves it, not as an outing's end does.
        gm->GameStatus(tarn::GameManager::GameStatusNum::MainMenu);
        eng::SceneManager::LoadSceneImmediate("MainMenu");
        Step(3);
        tarn::GameGUIManager* manager = tarn::GameGUIManager::Instance();
        manager->TouchMission();
        Step(60);
        tarn::NCMBEventManager* backend = tarn::NCMBEventManager::Instance();
        if (backend->ErrorLogCheckActive()) backend->ErrorWindow()->closeDialog();
        ASSERT_TRUE(manager->m_MissionStageSelectGUI->activeInHierarchy());
        Step(2);
        Shot("mission_courses", lang);
        Step();
        manager->m_MissionStageSelectGUI->transform()
            ->Find("CourseIcon1")
            ->gameObject()
            ->GetComponent<tarn::StageSelectIcon>()
            ->PressedStageSelectIcon();
        Step(20);
        tarn::MissionGUI* detail = manager->m_MissionGUI.Get();
        ASSERT_TRUE(detail->gameObject()->activeInHierarchy());
        Shot("mission_detail", lang);
        Step();
        gm->ClearMissionNum = 8;
        Step(2);
        ASSERT_TRUE(detail->mMissionOpenFrame->activeSelf());
        Shot("mission_opened", lang);
        Step();
        detail->CloseWindow();

        // The outing of a mission not cleared yet, so that its clear pays the first-clear coins.
        gm->GameStatus(tarn::GameManager::GameStatusNum::Mission);
        gm->setCourseType(tarn::CourseType::CircleLake);
        gm->MissionNum(english ? 8 : 7);
        gm->SetmissionInfo();
        eng::SceneManager::LoadSceneImmediate("Game");
        Step(50);
        tarn::InGameGUIManager* hud = tarn::InGameGUIManager::Instance();
        if (hud->m_MissionStartGUI->activeSelf()) Shot("mission_start", lang);
        Step(120);
        tarn::LandingGUI* landing = eng::FindObjectOfType<tarn::LandingGUI>();
        eng::GameObject* clear = landing->mMissionClearGUI.Get();
        clear->SetActive(true);
        auto* screen = clear->GetComponent<tarn::MissionClearAnime>();
        for (int i = 0; i < 150 && screen->State() != tarn::MissionClearAnime::StateType::MoveFishingLog; ++i)
            Step();
        Step(2);
        EXPECT_EQ(screen->State(), tarn::MissionClearAnime::StateType::MoveFishingLog);
        Shot("mission_clear", lang);
        Step();
        screen->TouchOkButton();
        Step(3);
        // The failed banner on an outing of its own, before its list comes.
        eng::SceneManager::LoadSceneImmediate("Game");
        Step(170);
        eng::GameObject* failed = tarn::NPCManager::Instance()->mMissionFailed.Get();
        failed->SetActive(true);
        Step(36);
        Shot("mission_failed", lang);
        Step();
    }
    tarn::LanguageManager::Instance().SetLanguage(before);
}

}  // namespace
