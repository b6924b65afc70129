// The pre-outing demo and the course preview, played headless from the menus: the cinematic of each
// rival count, the single load of the fishing scene after a skip and the end event, the preview's way
// back from the demo, and a whole preview from its course button to the course selection it came from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/angler/Player.h"
#include "game/fish/FishTemplates.h"
#include "game/fish/SchoolController.h"
#include "game/hud/ActionButtonGUI.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/PreviewMenuManager.h"
#include "game/outing/AnimationKeyFrameDemo.h"
#include "game/outing/DemoAnimeParent.h"
#include "game/outing/DemoManager.h"
#include "game/outing/DemoMenu.h"
#include "game/outing/DemoPlayer.h"
#include "tests/support/OutingFixture.h"

namespace {

using tarn::CourseType;
using Status = tarn::GameManager::GameStatusNum;
using Weather = tarn::GameManager::Weather;

class DemoScenario : public tarn::test::OutingFixture {
  protected:
    // The menus start an outing of `status` whose mission row has `rivals` rivals.
    void EnterDemo(Status status, int rivals, CourseType course = CourseType::ThunderLake) {
        Record(status, 9, 0, Weather::Sunny, course);
        for (auto& table : gm()->m_MissionInfo)
            for (auto& row : table.rows) {
                row.npcDataNum.assign(size_t(rivals), {});
                for (int k = 0; k < rivals; ++k) row.npcDataNum[size_t(k)].npcActorNum = k;
            }
        log.reset();  // the old capture gives the sink back first
        log = std::make_unique<eng::LogCapture>();
        gm()->LoadDemoScene();
        ASSERT_TRUE(ArriveAt("Demo", 4.0f)) << Dump();
    }
    static tarn::DemoManager* demo() { return tarn::DemoManager::Instance(); }
    static tarn::DemoAnimeParent* rig() { return eng::FindObjectOfType<tarn::DemoAnimeParent>(); }
    static bool Dressed(int num) {
        tarn::DemoPlayer* player = rig()->m_DemoPlayer[size_t(num)].Get();
        return player && player->m_Face;
    }
    // The fishing scene is on; in the preview its fade-in waits for the preview's set-up.
    bool InGame(float maxSeconds) {
        return RunUntil([] { return ActiveScene() == "Game" && !gm()->IsSceneChanging(); }, maxSeconds);
    }
    size_t Warnings(const std::string& part) const {
        size_t n = 0;
        for (const auto& line : log->Lines())
            if (line.text.find(part) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(DemoScenario, TheCinematicOfTheRivalCountPlaysAndDressesThoseAnglers) {
    struct Case {
        Status mode;
        int rowRivals;  // rivals of the mission row
        int shown;      // rivals the demo counts
        const char* state;
        int dressed;  // anglers 0 .. dressed - 1 are dressed
    };
    const Case kCases[] = {{Status::Mission, 0, 0, "Demo_NpcNum_00", 1},
                           {Status::Mission, 1, 1, "Demo_NpcNum_01", 2},
                           {Status::Mission, 2, 2, "Demo_NpcNum_02", 3},
                           {Status::FreeFishing, 2, 0, "Demo_NpcNum_00", 1},
                           {Status::Preview, 1, 1, "Demo_NpcNum_01", 2}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(int(c.mode) * 10 + c.rowRivals);
        EnterDemo(c.mode, c.rowRivals);
        EXPECT_EQ(demo()->NpcCount(), c.shown);
        eng::Animator* anime = demo()->m_DemoAnime.Get();
        ASSERT_NE(anime, nullptr);
        EXPECT_TRUE(anime->GetCurrentAnimatorStateInfo(0).IsName(c.state));
        for (int num = 0; num < 3; ++num) {
            EXPECT_EQ(Dressed(num), num < c.dressed) << num;
            EXPECT_EQ(rig()->m_DemoPlayer[size_t(num)]->transform()->parent()->gameObject()->activeSelf(),
                      num < c.dressed)
                << "boat " << num << " takes part";
        }
        // The way on, so the next case starts from the fishing scene, settled.
        ASSERT_TRUE(InGame(12.0f)) << Dump();
        RunFor(3.0f);
    }
}

TEST_F(DemoScenario, AMissionRowWithThreeRivalsPlaysNothingDressesThreeAndStillGoesOn) {
    EnterDemo(Status::Mission, 3);
    EXPECT_EQ(demo()->NpcCount(), 3);
    EXPECT_FALSE(demo()->m_DemoAnime->enabled()) << "no cinematic for three rivals";
    for (int num = 0; num < 3; ++num) EXPECT_TRUE(Dressed(num)) << num;
    EXPECT_EQ(Warnings("the demo shows at most 2"), 1u);
    EXPECT_TRUE(ArriveAt("Game", 4.0f)) << "the demo ends by itself";
}

TEST_F(DemoScenario, TheCinematicsOwnEndEventLoadsTheFishingScene) {
    EnterDemo(Status::FreeFishing, 0);
    EXPECT_FALSE(demo()->DemoEnd());
    ASSERT_TRUE(ArriveAt("Game", 12.0f)) << Dump();
    EXPECT_EQ(Warnings("ignored"), 0u);
}

TEST_F(DemoScenario, ASkipFollowedByTheEndEventLoadsTheFishingSceneOnce) {
    EnterDemo(Status::Mission, 2);
    tarn::DemoMenu* menu = eng::FindObjectOfType<tarn::DemoMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->m_SkipText->activeSelf());
    menu->TouchSkipDemo();
    EXPECT_TRUE(demo()->DemoEnd());
    EXPECT_FALSE(menu->gameObject()->activeSelf()) << "the menu hides";
    EXPECT_TRUE(gm()->IsSceneChanging());
    eng::FindObjectOfType<tarn::AnimationKeyFrameDemo>()->callDemoEnd();
    menu->TouchSkipDemo();
    ASSERT_TRUE(ArriveAt("Game", 4.0f));
    EXPECT_EQ(Warnings("ignored"), 0u) << Dump();
    // Settled in the outing: nothing more is loading.
    RunFor(2.0f);
    EXPECT_EQ(ActiveScene(), "Game");
    EXPECT_FALSE(gm()->IsSceneChanging());
}

TEST_F(DemoScenario, InThePreviewTheSkipGivesWayToTheButtonBackToTheMenu) {
    EnterDemo(Status::Preview, 0);
    tarn::DemoMenu* menu = eng::FindObjectOfType<tarn::DemoMenu>();
    EXPECT_FALSE(menu->m_SkipText->activeSelf());
    EXPECT_TRUE(menu->m_EndButton->activeSelf());
    menu->TouchSkipDemo();
    EXPECT_FALSE(demo()->DemoEnd()) << "the skip does nothing in the preview";
    EXPECT_FALSE(gm()->IsSceneChanging());
    eng::FindObjectOfType<tarn::AnimationKeyFrameDemo>()->callDemoEnd_Menu();
    EXPECT_TRUE(demo()->DemoEnd());
    ASSERT_TRUE(ArriveAt("MainMenu", 4.0f));
    EXPECT_EQ(Warnings("ignored"), 0u) << "the cinematic's own end came too late to load anything";
}

TEST_F(DemoScenario, ABoatWithoutItsTextureIsLeftAsItIsAndSaysSo) {
    EnterDemo(Status::FreeFishing, 0);
    // The boat's mesh: the "Boat" node of the model under each angler's parent.
    auto texture = [](int index) {
        eng::Transform* boat = rig()->m_DemoPlayer[size_t(index)]->transform()->parent();
        for (eng::Renderer* r : boat->gameObject()->GetComponentsInChildren<eng::Renderer>(true))
            if (r->gameObject()->name() == "Boat") return r->material()->mainTexture();
        return std::string("(no boat mesh)");
    };
    const std::string before = texture(1);
    struct Case {
        int index, boat;
        bool painted;
    };
    // Boats 0 .. 5 have their pictures; any other number, or a fourth boat, has none.
    const Case kCases[] = {{1, 6, false}, {1, -1, false}, {1, 99, false}, {3, 2, false}, {-1, 2, false}};
    for (const Case& c : kCases)
        EXPECT_EQ(rig()->setBoatTextureChange(c.index, c.boat), c.painted) << c.index << " " << c.boat;
    EXPECT_EQ(texture(1), before);
    EXPECT_TRUE(rig()->setBoatTextureChange(1, 4));
    EXPECT_NE(texture(1), before);
    EXPECT_EQ(texture(1), eng::Resources::Load<eng::Texture>("boat/boat_04")->name());
}

class PreviewScenario : public DemoScenario {
  protected:
    static tarn::PreviewGameManager* preview() {
        return tarn::PreviewGameManager::IsCreateAlive() ? tarn::PreviewGameManager::Instance() : nullptr;
    }
};

TEST_F(PreviewScenario, AWholePreviewFromTheCourseButtonBackToTheMissionCourseSelection) {
    log = std::make_unique<eng::LogCapture>();
    gm()->LoadNextScene("MainMenu");
    ASSERT_TRUE(ArriveAt("MainMenu", 4.0f));
    gm()->GameStatus(Status::Mission);  // the mission course selection is open
    host.analytics->events.clear();
    eng::FindObjectOfType<tarn::PreviewMenuManager>()->Push_NorthWetland();
    ASSERT_TRUE(ArriveAt("Demo", 4.0f)) << Dump();
    ASSERT_TRUE(InGame(12.0f)) << Dump();
    tarn::PreviewGameManager* p = preview();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(gm()->GameStatus(), Status::Preview);
    ASSERT_NE(p->m_ActionButtonGUI.Get(), nullptr) << "the action buttons of the hidden retrieve panel";

    // The set-up after its wait: the schools of the course's five kinds, in their order.
    ASSERT_TRUE(RunUntil([&] { return p->m_FishPoint->activeSelf(); }, 3.0f));
    const auto& course = tarn::GameManager::GetFishFlgData()[size_t(CourseType::NorthWetland)];
    ASSERT_EQ(p->m_FishSchool.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(tarn::FishTemplates::KindOf(p->m_FishSchool[i]->_childPrefab.at(0)), course[i]) << i;
    EXPECT_FALSE(p->m_CommonGUI->activeSelf()) << "hidden until the retrieve";

    // The automatic cast lands the lure; the common HUD comes back with the retrieve.
    const tarn::Player* player = tarn::PlayerManager::Instance()->Player();
    ASSERT_TRUE(RunUntil([&] { return player->CurrentPhase == tarn::Player::Phase::WaitRitriave; }, 10.0f));
    EXPECT_TRUE(p->m_CommonGUI->activeSelf());
    // Then the second button takes its turn every RetrieveTime (0.4 s) once an action is over.
    int cycles = 0;
    bool pressed = false;
    RunUntil(
        [&] {
            if (p->ActionFlag() && !pressed) ++cycles;
            pressed = p->ActionFlag();
            return cycles >= 3;
        },
        20.0f);
    EXPECT_GE(cycles, 3);
    EXPECT_FALSE(p->IsEnd());

    // The reel is the retrieve's own (its scenarios play it); here the line is wound in at once, as the
    // reel leaves it near the boat.
    tarn::PlayerManager::Instance()->LineInfo().len = 3.0f;
    ASSERT_TRUE(RunUntil([&] { return p->IsEnd(); }, 1.0f));
    p->EndPreview();  // a late call changes nothing
    ASSERT_TRUE(ArriveAt("MainMenu", 6.0f)) << Dump();
    EXPECT_EQ(gm()->GameStatus(), Status::Mission);
    EXPECT_EQ(tarn::GameGUIManager::Instance()->OpenedScreen(),
              tarn::GameGUIManager::Screen::MissionCourseSelect);
    EXPECT_EQ(Warnings("ignored"), 0u) << Dump();
}

TEST_F(PreviewScenario, SevenSchoolsTakeTheCoursesKindsInTurnAndStartAgain) {
    Record(Status::Preview, 0, 0, Weather::Sunny, CourseType::LakeAcer);
    Enter();
    tarn::PreviewGameManager* p = preview();
    ASSERT_NE(p, nullptr);
    ASSERT_FALSE(p->m_FishPoint->activeSelf()) << "the set-up waits for its first wait";
    for (int i = 0; i < 2; ++i) {
        eng::GameObject* extra = eng::GameObject::Create("ExtraSchool", p->m_FishPoint->transform());
        p->m_FishSchool.push_back(extra->AddComponent<tarn::SchoolController>());
        p->m_FishPos.push_back(extra->transform());
    }
    ASSERT_TRUE(RunUntil([&] { return p->m_FishPoint->activeSelf(); }, 4.0f));
    const auto& course = tarn::GameManager::GetFishFlgData()[size_t(CourseType::LakeAcer)];
    const size_t kSlot[7] = {0, 1, 2, 3, 4, 0, 1};
    ASSERT_EQ(p->m_FishSchool.size(), 7u);
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(tarn::FishTemplates::KindOf(p->m_FishSchool[i]->_childPrefab.at(0)), course[kSlot[i]]) << i;
}

TEST_F(PreviewScenario, EndPreviewTwiceFadesOutOnce) {
    Record(Status::Preview, 0, 0, Weather::Sunny, CourseType::CircleLake);
    gm()->PreviewIsSelectMode = int(tarn::PreviewMenuManager::SelectModePreview::Freefishing);
    Enter();
    tarn::PreviewGameManager* p = preview();
    ASSERT_TRUE(RunUntil([&] { return p->m_FishPoint->activeSelf(); }, 4.0f));
    RunFor(1.0f);  // the set-up's fade-in is over
    p->EndPreview();
    Step(5);
    const float alpha = tarn::Fade::FilterAlpha(tarn::Fade::Instance()->filter.Get());
    EXPECT_GT(alpha, 0.0f);
    p->EndPreview();  // a late call
    Step();
    EXPECT_GE(tarn::Fade::FilterAlpha(tarn::Fade::Instance()->filter.Get()), alpha)
        << "the fade did not restart";
    EXPECT_EQ(gm()->NextSceneName(), "MainMenu");
    ASSERT_TRUE(ArriveAt("MainMenu", 6.0f));
    EXPECT_EQ(Warnings("ignored"), 0u) << Dump();
    EXPECT_EQ(gm()->GameStatus(), Status::FreeFishing);
    EXPECT_EQ(tarn::GameGUIManager::Instance()->OpenedScreen(),
              tarn::GameGUIManager::Screen::FreeCourseSelect);
}

}  // namespace
