// The menu's touch reader fed as the platform feeds it: flicks and their directions against the
// 25 reference-pixel threshold at several screen sizes, the early clamp of the drag offset, the flick
// window of each press, the move lock and a release hidden by the mission-open window.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/menus/TouchManager.h"
#include "tests/support/TouchReaderFixture.h"

namespace tarn {
namespace {

class TouchManagerTest : public test::TouchReaderFixture {
  protected:
    void SetUp() override {
        TouchReaderFixture::SetUp();
        touch = eng::GameObject::Create("TouchManager")->AddComponent<TouchManager>();
        Step();
    }
    // A press at (x, y), a move by (dx, dy) after `moveFrames` frames, and the release a frame later.
    void Stroke(float x, float y, float dx, float dy, int moveFrames) {
        feed->Down(0, x, y);
        Step(moveFrames);
        feed->Move(0, x + dx, y + dy);
        Step();
        feed->Up(0);
        Step();
    }

    TouchManager* touch = nullptr;
};

TEST_F(TouchManagerTest, AQuickReleaseIsAFlickWhoseLargerComponentPassesTwentyFiveReferencePixels) {
    // At 1280 x 720 a reference pixel is 1280 / 960 = 4/3 screen pixels across and 720 / 540 = 4/3 up:
    // the threshold is 33.3 screen pixels either way.
    struct Case {
        float dx, dy;
        int direction;  // after the release; 0 is the reader's first value
        bool flickOpen;
    };
    const Case kCases[] = {
        {40, 5, TouchManager::DirectionRight, true},   // 30 reference px right
        {-40, 5, TouchManager::DirectionLeft, true},   // 30 left
        {5, 40, TouchManager::DirectionUp, true},      // 30 up
        {5, -40, TouchManager::DirectionDown, true},   // 30 down
        {26.7f, 0, 0, true},                           // 20 reference px: unchanged, window still open
        {30, 30, TouchManager::DirectionNone, false},  // a diagonal closes the window
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.dx << "," << c.dy);
        RestartAt(30);
        Stroke(400, 300, c.dx, c.dy, 2);  // released 0.1 s after the press
        EXPECT_EQ(touch->Direction(), c.direction);
        EXPECT_EQ(touch->IsFlick(), c.flickOpen);
        EXPECT_FALSE(touch->IsPressed());
        // The window of that press closes 0.25 s after it: the direction goes back to none.
        Step(6);
        EXPECT_FALSE(touch->IsFlick());
        EXPECT_EQ(touch->Direction(), TouchManager::DirectionNone);
    }
}

TEST_F(TouchManagerTest, AReleaseAfterTheWindowIsALongTouch) {
    Stroke(400, 300, 200, 0, 9);  // 0.33 s after the press, 150 reference px right
    EXPECT_EQ(touch->Direction(), TouchManager::DirectionNone);
    EXPECT_FALSE(touch->IsFlick());
}

TEST_F(TouchManagerTest, TheThresholdsScaleWithTheScreen) {
    // At 1920 x 1080 the threshold is 25 x 2 = 50 screen pixels; at 640 x 360, 25 x 2/3 = 16.7.
    struct Case {
        int w, h;
        float dx;
        int direction;
    };
    const Case kCases[] = {{1920, 1080, 48, 0},
                           {1920, 1080, 52, TouchManager::DirectionRight},
                           {640, 360, 16, 0},
                           {640, 360, 18, TouchManager::DirectionRight}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " dx " << c.dx);
        width = c.w;
        height = c.h;
        RestartAt(30);
        EXPECT_FLOAT_EQ(touch->scaleResolutionRateWidth(), float(c.w) / 960.0f);
        EXPECT_FLOAT_EQ(touch->scaleResolutionRateHeight(), float(c.h) / 540.0f);
        Stroke(300, 200, c.dx, 0, 2);
        EXPECT_EQ(touch->Direction(), c.direction);
    }
}

TEST_F(TouchManagerTest, TheOffsetIsHeldWithinTwoHundredEightyReferencePixelsForTheFirstPartOfAPress) {
    // 400 reference px left is 533.3 screen px; the clamp is 280 x 4/3 = 373.3 while the press is at
    // most 0.18 s old (five frames of 1/30 s), and the whole offset afterwards.
    feed->Down(0, 800, 300);
    Step();
    feed->Move(0, 800 - 533.33f, 300);
    Step();
    EXPECT_NEAR(touch->CurrentDiffX(), -373.33f, 0.01f);
    Step(3);  // 0.167 s held
    EXPECT_NEAR(touch->CurrentDiffX(), -373.33f, 0.01f);
    Step();  // 0.2 s
    EXPECT_NEAR(touch->CurrentDiffX(), -533.33f, 0.01f);
    EXPECT_TRUE(touch->IsPressed());
    feed->Up(0);
    Step();
    // The offset stays after the release until a reader clears it.
    EXPECT_NEAR(touch->CurrentDiffX(), -533.33f, 0.01f);
    touch->EndTouch();
    EXPECT_EQ(touch->CurrentDiffX(), 0.0f);
    EXPECT_EQ(touch->TouchEndPos().x, 0.0f);
}

TEST_F(TouchManagerTest, WritingTheOffsetMeasuresAnewFromWhereTheFingerIs) {
    feed->Down(0, 100, 300);
    Step();
    feed->Move(0, 300, 300);
    Step(7);
    EXPECT_FLOAT_EQ(touch->CurrentDiffX(), 200.0f);
    touch->CurrentDiffX(0.0f);
    feed->Move(0, 350, 300);
    Step();
    EXPECT_FLOAT_EQ(touch->CurrentDiffX(), 50.0f);
}

TEST_F(TouchManagerTest, EachPressClosesOnlyItsOwnWindowSoAnEarlierOneClosesALaterPressEarly) {
    feed->Down(0, 400, 300);
    Step();
    feed->Up(0);
    Step(5);  // the second press begins 0.2 s after the first
    feed->Down(0, 400, 300);
    Step();
    EXPECT_TRUE(touch->IsFlick());
    EXPECT_TRUE(touch->IsPressed());
    // The first press's window ends 0.25 s after it, 0.05 s into the second press.
    Step(2);
    EXPECT_FALSE(touch->IsFlick());
    EXPECT_TRUE(touch->IsPressed());
}

TEST_F(TouchManagerTest, APressUnderTheMoveLockIsNeverHeldButStillCountsAsBegun) {
    touch->IsMove(true);
    feed->Down(0, 400, 300);
    Step();
    EXPECT_FALSE(touch->IsPressed());
    EXPECT_TRUE(touch->IsTouchStart());
    feed->Move(0, 500, 300);
    Step(3);
    EXPECT_FALSE(touch->IsPressed());
    touch->IsTouchStart(false);
    feed->Up(0);
    Step();
    EXPECT_FALSE(touch->IsTouchStart());
}

TEST_F(TouchManagerTest, AReleaseWhileTheMissionWindowIsOpenIsNotSeen) {
    feed->Down(0, 400, 300);
    Step();
    EXPECT_TRUE(touch->IsPressed());
    GameManager::Instance()->OpenMissionWindowFlag = true;
    feed->Up(0);
    Step();
    GameManager::Instance()->OpenMissionWindowFlag = false;
    Step(3);
    EXPECT_TRUE(touch->IsPressed()) << "the release came while the window was shown";
    feed->Down(0, 400, 300);
    Step();
    feed->Up(0);
    Step();
    EXPECT_FALSE(touch->IsPressed());
}

TEST_F(TouchManagerTest, AClickFallsAfterItsTimeOrWhenTheFingerMoves) {
    touch->ClickOn();
    EXPECT_TRUE(touch->IsClick());
    Step(7);  // 0.23 s
    EXPECT_FALSE(touch->IsClick());
    feed->Down(0, 400, 300);
    Step();
    touch->ClickOn();
    feed->Move(0, 401, 300);
    Step();
    EXPECT_FALSE(touch->IsClick());
}

}  // namespace
}  // namespace tarn
