// The whole first-outing lesson in the real fishing scene, played from taps on the screen: thirty-one
// steps with their windows and texts, to the main menu with the lesson recorded as done; the same
// with three taps wherever one is asked for; and the skip, taken and declined.
#include <gtest/gtest.h>

#include "engine/host/Host.h"
#include "engine/sprite/SpriteText.h"
#include "game/language/AutoTextSetter.h"
#include "game/language/LanguageManager.h"
#include "tests/support/TutorialFixture.h"

namespace tarn {
namespace {

class TutorialLessonScenario : public test::TutorialFixture {
  protected:
    bool Sent(const std::string& action) const {
        for (const auto& e : host.analytics->events)
            if (e.category == "First" && e.action == action && e.label == "Label" && e.value == 0)
                return true;
        return false;
    }
};

TEST_F(TutorialLessonScenario, OneTapAStepPlaysTheWholeLessonToTheMainMenu) {
    EnterLesson(true);
    ASSERT_TRUE(PlayLesson(1)) << "stopped in step " << StepNow();
    // The end: recorded, sent, and on the way to the main menu.
    EXPECT_TRUE(gm()->PlayerData().FirstStart());
    EXPECT_FALSE(gm()->StartTutorialFlag);
    EXPECT_FALSE(gm()->IsTutorialStartFlag);
    EXPECT_TRUE(Sent("TutorialComplete"));
    EXPECT_FALSE(Sent("TutorialCancel"));
    // One tap in each step: the counter is the step's number at the entry of steps 0 to 26.
    for (int step = 0; step <= 26; ++step) EXPECT_EQ(counterAtEntry[size_t(step)], step) << "step " << step;
    ASSERT_TRUE(ArriveAt("MainMenu", 8.0f));
    auto saved = Reread();
    EXPECT_TRUE(saved->playerData->FirstStart());
}

TEST_F(TutorialLessonScenario, ThreeTapsWhereOneIsAskedNeitherHangNorSkipASignal) {
    EnterLesson(true);
    ASSERT_TRUE(PlayLesson(3)) << "stopped in step " << StepNow() << " with the counter at "
                               << (InGameGUIManager::IsCreateAlive() ? hud()->TutorialStateNum() : -1);
    EXPECT_TRUE(gm()->PlayerData().FirstStart());
    EXPECT_TRUE(Sent("TutorialComplete"));
    ASSERT_TRUE(ArriveAt("MainMenu", 8.0f));
}

TEST_F(TutorialLessonScenario, TheCounterHeldAtItsLastEntryStillEndsEachTapStep) {
    EnterLesson(true);
    ASSERT_TRUE(ReachWaiting(0));
    for (int i = 0; i < 40; ++i) hud()->TouchFilter();
    EXPECT_EQ(hud()->TutorialStateNum(), 31);
    ASSERT_TRUE(ReachWaiting(1));
    // The counter cannot move any more; a tap still ends the step.
    Tap();
    EXPECT_EQ(hud()->TutorialStateNum(), 31);
    ASSERT_TRUE(ReachWaiting(2));
    Tap();
    ASSERT_TRUE(ReachWaiting(3));
}

TEST_F(TutorialLessonScenario, TheTextsFollowTheSteps) {
    EnterLesson(true);
    const std::string root = LanguageManager::Instance().IsJapanese() ? "Text/jp/" : "Text/en/";
    // The window's text at the start of each step that opens one (step 9 keeps the number, so
    // text 09 comes after the splash).
    const struct {
        int step;
        const char* text;
    } cases[] = {{0, "tutorial00"},  {1, "tutorial01"},  {2, "tutorial02"},  {5, "tutorial05"},
                 {8, "tutorial08"},  {10, "tutorial09"}, {11, "tutorial10"}, {13, "tutorial11"},
                 {15, "tutorial13"}, {17, "tutorial14"}, {18, "tutorial15"}, {20, "tutorial16"},
                 {23, "tutorial19"}, {25, "tutorial20"}, {27, "tutorial21"}, {29, "tutorial22"},
                 {30, "tutorial23"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(PlayLesson(1, c.step - 1)) << c.step;
        ASSERT_TRUE(ReachWaiting(c.step)) << c.step;
        EXPECT_EQ(hud()->TutorialShownText(), root + "tutorial/" + c.text) << "step " << c.step;
    }
    // The window a step opens shows the file's words.
    auto* text = hud()->mTutorialUpText->GetComponent<eng::SpriteText>();
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->text().empty());
}

TEST_F(TutorialLessonScenario, SkipTakenRecordsTheLessonAndLeavesForTheMainMenu) {
    for (bool fromTitle : {true, false}) {
        SCOPED_TRACE(fromTitle);
        host.analytics->events.clear();
        EnterLesson(fromTitle);
        ASSERT_TRUE(ReachWaiting(0));
        Tap();
        ASSERT_TRUE(ReachWaiting(1));
        TapObject(hud()->mSkipButton.Get());
        EXPECT_TRUE(Shown(hud()->mSkipConfirmationGUI));
        EXPECT_FALSE(Shown(hud()->mTouchFilter));
        TapObject(eng::GameObject::Find("YesButton"));
        EXPECT_TRUE(gm()->PlayerData().FirstStart());
        EXPECT_EQ(Sent("TutorialCancel"), fromTitle);
        EXPECT_FALSE(Sent("TutorialComplete"));
        if (fromTitle) {
            EXPECT_FALSE(gm()->StartTutorialFlag);
        }
        ASSERT_TRUE(ArriveAt("MainMenu", 8.0f));
    }
}

TEST_F(TutorialLessonScenario, SkipDeclinedGoesOnWithTheFilterAsTheStepHadIt) {
    EnterLesson(true);
    // Step 1 counts taps, step 3 does not.
    const struct {
        int step;
        bool filterAfter;
    } cases[] = {{1, true}, {3, false}};
    for (const auto& c : cases) {
        ASSERT_TRUE(PlayLesson(1, c.step - 1));
        ASSERT_TRUE(ReachWaiting(c.step));
        hud()->SkipTutorial();
        EXPECT_TRUE(Shown(hud()->mSkipConfirmationGUI));
        hud()->TouchNoButton();
        EXPECT_FALSE(Shown(hud()->mSkipConfirmationGUI)) << c.step;
        EXPECT_EQ(Shown(hud()->mTouchFilter), c.filterAfter) << c.step;
        EXPECT_EQ(StepNow(), c.step);
        EXPECT_FALSE(gm()->PlayerData().FirstStart());
    }
}

}  // namespace
}  // namespace tarn
