// The missions reached as a returning player reaches them: a touch on the title, the main menu's
// mission button and its mode title; the unlock pass has run and each tile shows its lock, its mark, its
// stars and the first clear's coins. The back button returns to the main menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MissionGUI.h"
#include "game/menus/RotationGUI.h"
#include "game/modes/missions/MissionInfoSetting.h"
#include "game/online/NCMBEventManager.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/GameSceneFixture.h"
#include "tests/support/TapSupport.h"

namespace tarn {
namespace {

class MissionTilesScenario : public test::GameSceneFixture {
  protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        feed = std::make_unique<test::TouchFeed>(engine());
    }
    void TearDown() override {
        feed.reset();
        eng::Input::Reset();
        GameSceneFixture::TearDown();
    }
    void Tap(eng::GameObject* go) { test::TapOn(*feed, engine(), go, 5); }
    static MissionInfoSetting* TileOf(RotationGUI* ring, int m) {
        return ring->m_RotationInfo[size_t(m)].RotationGUI->GetComponent<MissionInfoSetting>();
    }
    static std::string SpriteOf(const eng::Ref<eng::Sprite>& s) {
        return s ? s->CurrentSpriteName().value_or("") : "";
    }
    static bool Shown(const eng::Ref<eng::Sprite>& s) { return s && s->gameObject()->activeInHierarchy(); }

    std::unique_ptr<test::TouchFeed> feed;
};

TEST_F(MissionTilesScenario, FromTheTitleToTheTilesAndBack) {
    Boot();
    gm()->PlayerData().FirstStart(true);  // a returning player
    gm()->PlayerData().CourseType(CourseType::ThunderLake);
    // Mission 0 has two stars, mission 1 was tried once; mission 2's rule (a clear of mission 1) fails.
    gm()->setStarNum(CourseType::ThunderLake, 0, 2);
    gm()->setOncePlay(CourseType::ThunderLake, 1);
    const float w = float(eng::Screen::width()), h = float(eng::Screen::height());
    feed->Down(5, w * 0.5f, h * 0.5f);
    Step();
    feed->Up(5);
    ASSERT_TRUE(ArriveAt("MainMenu", 6.0f));
    ASSERT_TRUE(GameGUIManager::IsCreateAlive());
    GameGUIManager* manager = GameGUIManager::Instance();
    eng::GameObject* courses = manager->m_MissionStageSelectGUI.Get();
    ASSERT_NE(courses, nullptr);
    eng::GameObject* button = eng::GameObject::Find("MissionButton");
    ASSERT_TRUE(button && button->activeInHierarchy());
    // No store in this run: its offline window is answered first, as a player would.
    if (NCMBEventManager::Instance()->ErrorLogCheckActive())
        NCMBEventManager::Instance()->ErrorWindow()->closeDialog();
    Tap(button);
    ASSERT_TRUE(RunUntil([&] { return courses->activeInHierarchy(); }, 3.0f));
    // Thunder Lake stands in the second slot.
    Tap(courses->transform()->Find("CourseIcon0")->gameObject());
    MissionGUI* screen = manager->m_MissionGUI.Get();
    ASSERT_TRUE(screen->gameObject()->activeInHierarchy());
    RotationGUI* gui = screen->m_RotationGUI[0].Get();
    ASSERT_TRUE(gui->gameObject()->activeInHierarchy());
    EXPECT_EQ(screen->CurrentRotationGUI(), gui->gameObject());
    Step(2);  // the cards made as the ring shows draw their state
    EXPECT_EQ(gm()->GameStatus(), GameManager::GameStatusNum::Mission);
    ASSERT_EQ(gui->m_RotationInfo.size(), 20u);
    // The unlock pass opened mission 1 (mission 0 is cleared), not mission 2.
    EXPECT_TRUE(gm()->isCourseRelease(CourseType::ThunderLake, 1));
    EXPECT_FALSE(gm()->isCourseRelease(CourseType::ThunderLake, 2));

    struct Case {
        int mission;
        bool locked;
        const char* state;  // "" when hidden
        int starsOn;        // -1: stars hidden
        bool coin;
    };
    const Case kCases[] = {
        {0, false, "icon_crear", 2, false},
        {1, false, "", -1, true},
        {2, true, "", -1, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mission);
        MissionInfoSetting* tile = TileOf(gui, c.mission);
        EXPECT_EQ(Shown(tile->m_LockIcon), c.locked);
        EXPECT_EQ(Shown(tile->m_StateIcon), std::string(c.state) != "");
        if (std::string(c.state) != "") {
            EXPECT_EQ(SpriteOf(tile->m_StateIcon), c.state);
        }
        int on = 0;
        for (const auto& star : tile->m_StarIcon) {
            EXPECT_EQ(Shown(star), c.starsOn >= 0);
            on += SpriteOf(star) == "e_star_on" ? 1 : 0;
        }
        if (c.starsOn >= 0) {
            EXPECT_EQ(on, c.starsOn);
        }
        EXPECT_EQ(tile->m_CoinIcon->activeSelf(), c.coin);
        if (c.coin) {
            EXPECT_EQ(tile->m_CoinNum->text(), std::to_string(gm()->getMissionFastClearCoinNum(c.mission)));
        }
    }
    // A mission opened while the tiles are up shows the new mark when its tile is shown again.
    gm()->setCourseRelease(CourseType::ThunderLake, 3);
    TileOf(gui, 3)->MissionIconSetting();
    EXPECT_EQ(SpriteOf(TileOf(gui, 3)->m_StateIcon), "icon_new");

    // Back to the course select, and from there to the main menu.
    Tap(screen->transform()->Find("BackButton")->gameObject());
    EXPECT_FALSE(gui->gameObject()->activeInHierarchy());
    ASSERT_TRUE(courses->activeInHierarchy());
    Tap(courses->transform()->Find("BackButton")->gameObject());
    EXPECT_FALSE(courses->activeInHierarchy());
    EXPECT_TRUE(button->activeInHierarchy());
    EXPECT_EQ(gm()->GameStatus(), GameManager::GameStatusNum::MainMenu);
}

}  // namespace
}  // namespace tarn
