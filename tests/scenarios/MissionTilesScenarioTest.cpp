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
#include "game/menus/MissionSelectGUI.h"
#include "game/online/NCMBEventManager.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/GameSceneFixture.h"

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
    void Tap(eng::GameObject* go) {
        const eng::Vector3 p = eng::SpriteCamera::Main()->WorldToScreenPoint(go->transform()->position());
        feed->Down(5, p.x, p.y);
        Step();
        feed->Up(5);
        Step(2);
    }
    static MissionInfoSetting* TileOf(MissionSelectGUI* gui, int m) { return gui->mTiles[size_t(m)].Get(); }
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
    MissionSelectGUI* gui = GameGUIManager::Instance()->m_MissionStageSelectGUI.Get();
    ASSERT_NE(gui, nullptr);
    eng::GameObject* button = eng::GameObject::Find("MissionButton");
    ASSERT_TRUE(button && button->activeInHierarchy());
    // No store in this run: its offline window is answered first, as a player would.
    if (NCMBEventManager::Instance()->ErrorLogCheckActive())
        NCMBEventManager::Instance()->ErrorWindow()->closeDialog();
    Tap(button);
    ASSERT_TRUE(RunUntil([&] { return gui->IsOpen(); }, 3.0f));
    Step(2);  // the tiles made as the panel shows draw their state
    EXPECT_EQ(gm()->GameStatus(), GameManager::GameStatusNum::Mission);
    ASSERT_EQ(gui->mTiles.size(), 20u);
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

    eng::GameObject* back = gui->transform()->Find("BackButton")->gameObject();
    Tap(back);
    EXPECT_FALSE(gui->IsOpen());
    EXPECT_TRUE(button->activeInHierarchy());
    EXPECT_EQ(gm()->GameStatus(), GameManager::GameStatusNum::MainMenu);
}

}  // namespace
}  // namespace tarn
