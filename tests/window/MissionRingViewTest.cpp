// The mission card ring drawn for real while a finger turns it, in Japanese and in English: from the
// main menu's mission button and Circle Lake's icon, a drag held halfway through a step and the ring
// after the step. The pictures are written beside the test binary (mission_ring_turning_jp.png,
// mission_ring_turned_jp.png and the same in English) to look at.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/language/LanguageManager.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MissionGUI.h"
#include "game/menus/RotationGUI.h"
#include "game/menus/StageSelectIcon.h"
#include "game/online/NCMBEventManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/window/WindowFixture.h"

namespace {

class MissionRingView : public tarn::test::WindowFixture {
  protected:
    MissionRingView() : WindowFixture(1280, 720) {}
};

TEST_F(MissionRingView, TheRingTurnsUnderTheFinger) {
    if (IsSkipped()) return;
    tarn::RegisterGameScenes();
    tarn::test::TouchFeed feed(*eng::Engine::Current());
    const tarn::SystemLanguage before = tarn::LanguageManager::Instance().inLanguage;
    for (const char* lang : {"jp", "en"}) {
        SCOPED_TRACE(lang);
        tarn::LanguageManager::Instance().SetLanguage(
            std::string(lang) == "en" ? tarn::SystemLanguage::English : tarn::SystemLanguage::Japanese);
        eng::SceneManager::LoadSceneImmediate("MainMenu");
        Step(3);
        tarn::GameGUIManager* manager = tarn::GameGUIManager::Instance();
        manager->TouchMission();
        Step(60);
        tarn::NCMBEventManager* backend = tarn::NCMBEventManager::Instance();
        if (backend->ErrorLogCheckActive()) backend->ErrorWindow()->closeDialog();
        ASSERT_TRUE(manager->m_MissionStageSelectGUI->activeInHierarchy());
        manager->m_MissionStageSelectGUI->transform()
            ->Find("CourseIcon1")
            ->gameObject()
            ->GetComponent<tarn::StageSelectIcon>()
            ->PressedStageSelectIcon();
        Step(3);
        tarn::RotationGUI* ring =
            manager->m_MissionGUI->m_RotationGUI[size_t(tarn::CourseType::CircleLake)].Get();
        ASSERT_TRUE(ring->gameObject()->activeInHierarchy());
        const int front = ring->FrontCard();
        // A slow drag to the right, held at 250 of the 375 reference pixels a step takes (x 4/3 here).
        const float y = 0.62f * 720;
        feed.Down(0, 300, y);
        Step();
        for (int i = 1; i <= 10; ++i) {
            feed.Move(0, 300 + 33.33f * float(i), y);
            Step();
        }
        EXPECT_LT(ring->AddRotation(), -15.0f) << "the ring leans with the finger";
        EXPECT_EQ(ring->FrontCard(), front);
        tarn::test::Picture(std::string("mission_ring_turning_") + lang + ".png");
        Step();
        feed.Up(0);
        Step(20);
        EXPECT_EQ(ring->FrontCard(), (front + 19) % 20) << "the left-hand card came to the front";
        EXPECT_EQ(tarn::GameManager::Instance()->MissionNum(), ring->FrontCard());
        tarn::test::Picture(std::string("mission_ring_turned_") + lang + ".png");
        Step();
    }
    tarn::LanguageManager::Instance().SetLanguage(before);
}

}  // namespace
