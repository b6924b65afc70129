// A whole mission played as a player plays it, on the embedded store: from the main menu by taps to
// the mission course select with its stars and clears, a course, the detail panel of its first
// mission, the setup screen and the outing with its start banner; a keeper landed clears it, the
// clear's OK opens the catch list, whose OK goes back to the menu, where the detail panel announces
// the mission the clear opened, once. Twice over fresh data folders, with equal records.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "engine/io/StorageWriter.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/save/SaveData_MissionData.h"
#include "game/fish/Fish.h"
#include "game/fish/FishManager.h"
#include "game/hud/FishLogGUI.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/LandingGUI.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/menus/MissionGUI.h"
#include "game/menus/MissionStageSelectGUI.h"
#include "game/modes/MissionClearAnime.h"
#include "game/outing/StageFlow.h"
#include "tests/support/MainMenuFixture.h"

namespace tarn {
namespace {

using LoopClearState = MissionClearAnime::StateType;

class MissionLoopScenario : public test::MainMenuFixture {
  protected:
    // The whole set-up again over an emptied data folder: a first launch.
    void FreshStart() {
        TearDown();
        for (const auto& entry : std::filesystem::directory_iterator(data().Path()))
            std::filesystem::remove_all(entry.path());
        SetUp();
    }
    static std::string Shown(eng::GameObject* parent, const char* path) {
        eng::GameObject* go = Under(parent, path);
        auto* text = go ? go->GetComponent<eng::SpriteText>() : nullptr;
        return text && go->activeInHierarchy() ? text->text() : std::string("(hidden)");
    }

    // What the loop leaves in the records, to compare two runs by.
    struct Outcome {
        std::array<int, 20> stars{};
        std::array<bool, 20> open{};
        int money = 0, points = 0, clears = 0;
        bool operator==(const Outcome&) const = default;
    };

    void PlayLoop(Outcome& out);
};

void MissionLoopScenario::PlayLoop(Outcome& out) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(manager->mMainMenuGUI->gameObject(), "MissionButton")));
    eng::GameObject* courses = manager->m_MissionStageSelectGUI.Get();
    ASSERT_TRUE(RunUntil([&] { return courses->activeSelf(); }, 3.0f));
    // Nothing played yet: every course shows no stars and none of its twenty cleared.
    EXPECT_EQ(Shown(courses, "CourseIcon1/StarNum"), "0");
    EXPECT_EQ(Shown(courses, "CourseIcon1/ClearNum"), "0");
    EXPECT_EQ(Shown(courses, "CourseIcon1/MissionNum"), "20");
    // Circle Lake, in the first slot.
    ASSERT_NO_FATAL_FAILURE(Tap(Under(courses, "CourseIcon1")));
    MissionGUI* detail = manager->m_MissionGUI.Get();
    ASSERT_TRUE(detail->gameObject()->activeSelf());
    EXPECT_EQ(gm()->getCourseType(), CourseType::CircleLake);
    EXPECT_EQ(gm()->MissionNum(), 0);
    eng::GameObject* panel = detail->gameObject();
    // Its first mission, from its row: one fish of any kind, 7:00 to 10:00 of a summer morning at
    // dawn, no keeper size, any lure and no cast limit.
    EXPECT_EQ(Shown(panel, "StartTime"), "7:00");
    EXPECT_EQ(Shown(panel, "EndTime"), "10:00");
    EXPECT_EQ(Shown(panel, "KeeperSize"), "全て");
    EXPECT_EQ(Shown(panel, "Description"), "魚を1匹釣り上げよう！");
    EXPECT_EQ(Shown(panel, "Season"), "夏");
    EXPECT_EQ(Shown(panel, "CastLimit"), "(hidden)");
    EXPECT_EQ(Shown(panel, "LureLimit"), "(hidden)");
    EXPECT_FALSE(detail->m_LockGoFishingGUI->activeSelf());
    EXPECT_FALSE(gm()->isCourseRelease(CourseType::CircleLake, 1)) << "mission 1 waits for the first clear";

    ASSERT_NO_FATAL_FAILURE(Tap(Under(panel, "GoButton")));
    ASSERT_NO_FATAL_FAILURE(Tap(Under(eng::GameObject::Find("SettingGUI"), "GoButton")));
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Game"; }, 60.0f)) << ActiveScene();
    ASSERT_TRUE(ArriveAt("Game", 8.0f));
    // The start banner comes with the end of the fade-in and goes by itself.
    InGameGUIManager* hud = InGameGUIManager::Instance();
    eng::GameObject* banner = hud->m_MissionStartGUI.Get();
    ASSERT_TRUE(RunUntil([&] { return banner->activeSelf(); }, 4.0f));
    EXPECT_EQ(Shown(banner, "Description"), "魚を1匹釣り上げよう！");
    ASSERT_TRUE(RunUntil([&] { return !banner->activeSelf(); }, 5.0f));
    EXPECT_FALSE(hud->m_MissionStartFilter->activeSelf());
    ASSERT_TRUE(RunUntil([] { return StageFlow::Instance()->IsCompletePreparation(); }, 5.0f));

    // A keeper landed as the fight hands it to the result panel.
    eng::GameObject* fishGo = eng::GameObject::Create("LandedFish");
    fishGo->SetActive(false);
    Fish* fish = fishGo->AddComponent<Fish>();
    fish->m_FishType = FishType::BlueGill;
    fish->SizeType(SchoolChild::SizeType::Middle);
    fish->Weight(300.0f);
    fish->CentimeterSize(20.0f);
    StageFlow::Instance()->IsTimeTimer(false);
    FishManager::Instance()->FightFish(fishGo);
    LandingGUI* landing = eng::FindObjectOfType<LandingGUI>();
    landing->SettingText(fish);
    hud->ChangeLandingGUI();
    // The first fish of a new player raises the level: its window's OK comes first.
    ASSERT_TRUE(RunUntil([&] { return landing->mLevelUpGUI->activeInHierarchy(); }, 3.0f));
    Step(20);
    ASSERT_NO_FATAL_FAILURE(Tap(eng::GameObject::Find("LevelUpOkButton")));
    eng::GameObject* clearGo = landing->mMissionClearGUI.Get();
    auto* clear = clearGo->GetComponent<MissionClearAnime>();
    ASSERT_TRUE(RunUntil([&] { return clear->State() == LoopClearState::MoveFishingLog; }, 10.0f))
        << "clear shown " << clearGo->activeSelf() << ", level-up "
        << landing->mLevelUpGUI->activeInHierarchy() << ", state " << int(clear->State());
    Step(2);
    EXPECT_EQ(clear->Booked().stars, 3);
    ASSERT_NO_FATAL_FAILURE(Tap(Under(clearGo, "OkButtonHolder/OkButton")));
    FishLogGUI* list = eng::FindObjectOfType<FishLogGUI>();
    ASSERT_TRUE(RunUntil([&] { return list->gameObject()->activeSelf(); }, 2.0f));
    ASSERT_NO_FATAL_FAILURE(Tap(list->m_OkButton.Get()));
    ASSERT_TRUE(ArriveAt("MainMenu", 10.0f)) << ActiveScene();

    // Back on the detail panel of the course, with the notice of mission 2 over it, once.
    manager = GameGUIManager::Instance();
    detail = manager->m_MissionGUI.Get();
    panel = detail->gameObject();
    ASSERT_TRUE(RunUntil([&] { return panel->activeSelf(); }, 2.0f));
    Step(2);
    EXPECT_TRUE(detail->mMissionOpenFrame->activeSelf());
    EXPECT_EQ(Shown(panel, "MissionOpenText"), "レベル2 がオープン!");
    EXPECT_TRUE(gm()->OpenMissionWindowFlag);
    EXPECT_EQ(gm()->ClearMissionNum, -1);
    ASSERT_NO_FATAL_FAILURE(Tap(Under(panel, "MissionOpenFrame/CloseButton")));
    Step(5);
    EXPECT_FALSE(detail->mMissionOpenFrame->activeSelf());
    EXPECT_FALSE(gm()->OpenMissionWindowFlag);
    // The course select counts the clear.
    ASSERT_NO_FATAL_FAILURE(Tap(Under(panel, "BackButton")));
    EXPECT_EQ(Shown(courses = manager->m_MissionStageSelectGUI.Get(), "CourseIcon1/StarNum"), "3");
    EXPECT_EQ(Shown(courses, "CourseIcon1/ClearNum"), "1");
    EXPECT_EQ(Shown(courses, "CourseIcon0/StarNum"), "0");

    eng::StorageWriter::WaitAll();
    for (int m = 0; m < 20; ++m) {
        out.stars[size_t(m)] = gm()->getStarNum(CourseType::CircleLake, m);
        out.open[size_t(m)] = gm()->isCourseRelease(CourseType::CircleLake, m);
    }
    out.money = gm()->PlayerMoney();
    out.points = gm()->GetMissionTotalPoint();
    out.clears = gm()->GetMissionTotalClear();
}

TEST_F(MissionLoopScenario, FromTheMenuToAClearAndBackWithTheNewMissionAnnouncedTwiceAlike) {
    Outcome first, second;
    ASSERT_NO_FATAL_FAILURE(PlayLoop(first));
    EXPECT_EQ(first.stars[0], 3);
    EXPECT_TRUE(first.open[1]);
    EXPECT_EQ(first.points, 20);
    EXPECT_EQ(first.clears, 1);
    FreshStart();
    ASSERT_NO_FATAL_FAILURE(PlayLoop(second));
    EXPECT_TRUE(first == second) << "money " << first.money << " / " << second.money;
}

}  // namespace
}  // namespace tarn
