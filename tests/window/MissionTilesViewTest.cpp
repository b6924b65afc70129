// The mission tiles drawn for real at the design size (960 x 540), in Japanese and in English: a
// cleared mission with its stars, a tried one, a new one and the locked rest. The pictures are
// written beside the test binary (mission_tiles_jp.png, mission_tiles_en.png) to look at.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/language/LanguageManager.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MissionGUI.h"
#include "game/menus/StageSelectIcon.h"
#include "game/online/NCMBEventManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/window/WindowFixture.h"

namespace {

class MissionTilesView : public tarn::test::WindowFixture {
  protected:
    MissionTilesView() : WindowFixture(960, 540) {}
};

TEST_F(MissionTilesView, TheTilesInBothLanguages) {
    if (IsSkipped()) return;
    tarn::RegisterGameScenes();
    const tarn::SystemLanguage before = tarn::LanguageManager::Instance().inLanguage;
    for (const char* lang : {"jp", "en"}) {
        SCOPED_TRACE(lang);
        tarn::LanguageManager::Instance().SetLanguage(
            std::string(lang) == "en" ? tarn::SystemLanguage::English : tarn::SystemLanguage::Japanese);
        eng::SceneManager::LoadSceneImmediate("MainMenu");
        Step(3);
        tarn::GameManager* gm = tarn::GameManager::Instance();
        gm->PlayerData().CourseType(tarn::CourseType::CircleLake);
        gm->setStarNum(tarn::CourseType::CircleLake, 0, 3);
        gm->setStarNum(tarn::CourseType::CircleLake, 1, 2);
        gm->setStarNum(tarn::CourseType::CircleLake, 2, 1);
        gm->setOncePlay(tarn::CourseType::CircleLake, 3);
        tarn::GameGUIManager* manager = tarn::GameGUIManager::Instance();
        // The main menu's mission button; the tiles show when the mode title has run.
        tarn::GameGUIManager::Instance()->TouchMission();
        Step(60);
        // No store here: the menu's network window is answered before the picture.
        tarn::NCMBEventManager* backend = tarn::NCMBEventManager::Instance();
        if (backend->ErrorLogCheckActive()) backend->ErrorWindow()->closeDialog();
        Step();
        // Circle Lake's icon on the mission course select: its ring of cards.
        ASSERT_TRUE(manager->m_MissionStageSelectGUI->activeInHierarchy());
        manager->m_MissionStageSelectGUI->transform()
            ->Find("CourseIcon1")
            ->gameObject()
            ->GetComponent<tarn::StageSelectIcon>()
            ->PressedStageSelectIcon();
        Step(3);
        ASSERT_TRUE(manager->m_MissionGUI->gameObject()->activeInHierarchy());
        EXPECT_TRUE(gm->isCourseRelease(tarn::CourseType::CircleLake, 3))
            << "opened by the pass: 2 is cleared";
        EXPECT_FALSE(gm->isCourseRelease(tarn::CourseType::CircleLake, 4)) << "3 was tried, not cleared";
        tarn::test::Picture(std::string("mission_tiles_") + lang + ".png");
        Step();
    }
    tarn::LanguageManager::Instance().SetLanguage(before);
}

}  // namespace
