// The mission detail panel's texts from a mission row (times, cast limit, keeper size, the opened
// mission's notice) in both languages, its lock and its notice shown once; the mission course
// select's stars and clears per course; and a course panel's mission point icons.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/language/LanguageManager.h"
#include "game/menus/MissionGUI.h"
#include "game/menus/MissionIcon.h"
#include "game/menus/MissionStageSelectGUI.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

using DetailRow = MissionInfoTbl::MissionInfo;
using DetailLureType = GameManagerTypes::LureConditionType;

// Checks the mission screens at two levels: static text builders called directly with hand-made
// values, and live components stepped on a panel that the fixture puts together by hand. The panel
// tests write progress into the GameManager singleton, run Step() so that the components pick it
// up, and then read the game objects and texts. The manager and the language are shared state, so
// the fixture sets a known course and Japanese before each test and puts the language back
// afterwards.
TEST(MissionDetailTexts, TimesCastLimitsKeeperSizesAndTheNotice) {
    // Minutes are padded to two digits and hours are not: 6 and 5 give 6:05, neither 6:5 nor
    // 06:05.
    EXPECT_EQ(MissionGUI::TimeText(6, 5), "6:05");
    EXPECT_EQ(MissionGUI::TimeText(17, 30), "17:30");
    struct CastCase {
        int limit;
        DetailLureType lure;
        bool english;
        const char* text;
    };
    // A limit of 0 still prints as a number; it is -1 that gives the empty text.
    const CastCase kCasts[] = {
        {10, DetailLureType::ALL, false, "10回まで"},
        {10, DetailLureType::ALL, true, "10 cast"},
        {0, DetailLureType::ALL, false, "0回まで"},
        {-1, DetailLureType::ALL, false, ""},
        // With a lure limit only the lure's label shows.
        {10, DetailLureType::Deep, false, ""},
    };
    for (const CastCase& c : kCasts) {
        DetailRow row;
        row.castingRestriction = c.limit;
        row.lureTypeRestriction = c.lure;
        EXPECT_EQ(MissionGUI::CastLimitText(row, c.english), c.text) << c.limit << " " << int(c.lure);
    }
    struct KeeperCase {
        float cm;
        bool english;
        const char* text;
    };
    // Whole sizes print without decimals, 35 as 35cm, while 25.5 keeps its digit. A size of 0
    // gives a phrase with no number in it.
    const KeeperCase kKeepers[] = {{35, false, "35cm以上"},
                                   {0, false, "全て"},
                                   {25.5f, false, "25.5cm以上"},
                                   {35, true, "35cm"},
                                   {0, true, "所有尺寸"}};
    for (const KeeperCase& c : kKeepers)
        EXPECT_EQ(MissionGUI::KeeperSizeText(c.cm, c.english), c.text) << c.cm << " " << c.english;
    EXPECT_EQ(MissionGUI::OpenedText(6, false), "レベル6 がオープン!");
    EXPECT_EQ(MissionGUI::OpenedText(6, true), "Level 6 opened!");
}

// Holds a panel with just the children these tests read: the lock, the notice's frame and its
// text. The course select and point icon tests build their own objects and use only the shared
// setup.
class MissionDetailPanel : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Must be read before SetLanguage below, because TearDown restores this value for the
        // tests that follow.
        mLanguage = LanguageManager::Instance().inLanguage;
        LanguageManager::Instance().SetLanguage(SystemLanguage::Japanese);
        gm = GameManager::Instance();
        // The lock test releases missions of this same course, so the two must agree.
        gm->setCourseType(CourseType::NorthWetland);
        eng::GameObject* go = eng::GameObject::Create("MissionGUI");
        panel = go->AddComponent<MissionGUI>();
        lock = eng::GameObject::Create("Lock", go->transform());
        panel->m_LockGoFishingGUI = lock;
        frame = eng::GameObject::Create("Frame", go->transform());
        // The frame starts hidden, so finding it active later proves that the panel opened it.
        frame->SetActive(false);
        panel->mMissionOpenFrame = frame;
        panel->mMissionOpenText =
            eng::GameObject::Create("Text", go->transform())->AddComponent<eng::SpriteText>();
        panel->mMissionOpenText->gameObject()->SetActive(false);
    }
    void TearDown() override {
        LanguageManager::Instance().SetLanguage(mLanguage);
        EngineFixture::TearDown();
    }
    GameManager* gm = nullptr;
    MissionGUI* panel = nullptr;
    SystemLanguage mLanguage = SystemLanguage::Japanese;
    eng::GameObject *lock = nullptr, *frame = nullptr;
};

TEST_F(MissionDetailPanel, TheLockCoversOnlyALockedLaterMission) {
    struct Case {
        int mission;
        bool released;
        bool locked;
    };
    // Mission 0 is open without a release, while mission 4 stays locked until its own, even after
    // mission 0 was released. Releases are not undone between cases, so a mission's unreleased
    // case must come before its released one.
    const Case kCases[] = {{0, false, false}, {0, true, false}, {4, false, true}, {4, true, false}};
    for (const Case& c : kCases) {
        if (c.released) gm->setCourseRelease(CourseType::NorthWetland, c.mission);
        gm->MissionNum(c.mission);
        Step();
        EXPECT_EQ(lock->activeSelf(), c.locked) << c.mission << " " << c.released;
    }
}

TEST_F(MissionDetailPanel, TheOpenedMissionIsAnnouncedOnceAndClosedByItsButton) {
    // The number reaches the notice unshifted: 6 here reads as level 6, not 7.
    gm->ClearMissionNum = 6;
    Step();
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_EQ(panel->mMissionOpenText->text(), "レベル6 がオープン!");
    EXPECT_TRUE(gm->OpenMissionWindowFlag);
    // The panel uses the number up in the frame that shows the notice; -1 stands for nothing to
    // announce.
    EXPECT_EQ(gm->ClearMissionNum, -1);
    panel->CloseWindow();
    // Three frames instead of one, so a notice that came back a little late would be caught too.
    Step(3);
    EXPECT_FALSE(frame->activeSelf()) << "a later frame does not show it again";
    EXPECT_FALSE(gm->OpenMissionWindowFlag);
}

TEST_F(MissionDetailPanel, TheCourseSelectCountsStarsAndClearsPerCourse) {
    auto* counts = eng::GameObject::Create("Counts")->AddComponent<MissionStageSelectGUI>();
    // All six slots get their three texts before the first Step(), since the checks below read
    // slots with and without progress.
    for (int slot = 0; slot < 6; ++slot) {
        counts->mStarNum[size_t(slot)] = eng::GameObject::Create("Stars")->AddComponent<eng::SpriteText>();
        counts->mTotalClearNum[size_t(slot)] =
            eng::GameObject::Create("Clears")->AddComponent<eng::SpriteText>();
        counts->mMissionNum[size_t(slot)] = eng::GameObject::Create("All")->AddComponent<eng::SpriteText>();
    }
    // Circle Lake all three stars; Thunder Lake two missions at one and two stars.
    for (int m = 0; m < 20; ++m) gm->setStarNum(CourseType::CircleLake, m, 3);
    gm->setStarNum(CourseType::ThunderLake, 4, 1);
    gm->setStarNum(CourseType::ThunderLake, 9, 2);
    Step();
    // 20 missions at 3 stars each make 60.
    EXPECT_EQ(counts->mStarNum[0]->text(), "60") << "slot 0 is Circle Lake";
    EXPECT_EQ(counts->mTotalClearNum[0]->text(), "20");
    // Stars are summed, 1 + 2 = 3, but clears count missions: one star is enough, so two missions
    // give 2.
    EXPECT_EQ(counts->mStarNum[1]->text(), "3") << "slot 1 is Thunder Lake";
    EXPECT_EQ(counts->mTotalClearNum[1]->text(), "2");
    // A course without progress shows 0, not an empty text.
    EXPECT_EQ(counts->mStarNum[5]->text(), "0");
    // The mission total is 20 for each course, whatever the player has cleared.
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(counts->mMissionNum[size_t(slot)]->text(), "20");
    // A better replay shows at once.
    gm->setStarNum(CourseType::ThunderLake, 4, 3);
    Step();
    // The new result replaces the mission's old one: 3 + 2 = 5, where adding it on top would give
    // 6.
    EXPECT_EQ(counts->mStarNum[1]->text(), "5");
}

TEST_F(MissionDetailPanel, APointIconIsDrawnClearedOrNot) {
    auto* icon = eng::GameObject::Create("Point")->AddComponent<MissionIcon>();
    icon->SetClearInfo(true);  // no sprite: nothing to draw, nothing breaks
    // Starts on the uncleared picture, so the first check passes only if SetClearInfo(true) really
    // changes the sprite.
    icon->missionPoint = icon->gameObject()->AddComponent<eng::Sprite>("Menu", "f_point_01");
    icon->SetClearInfo(true);
    // With no current sprite name, value_or gives an empty text and the comparison fails cleanly
    // instead of reading an empty optional.
    EXPECT_EQ(icon->missionPoint->CurrentSpriteName().value_or(""), "f_point_00");
    icon->SetClearInfo(false);
    EXPECT_EQ(icon->missionPoint->CurrentSpriteName().value_or(""), "f_point_01");
}

}  // namespace
}  // namespace tarn
