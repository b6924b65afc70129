// The slide strip moved through the menu's real touch reader: button moves and their placements,
// drags that snap back or complete on release or while held, a tap on an outer item, and flicks
// inside and outside the band.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/menus/SlideSelectionGUI.h"
#include "game/menus/SliderIconPress.h"
#include "game/menus/TouchManager.h"
#include "tests/support/TouchReaderFixture.h"

namespace tarn {
namespace {

class SlideSelectionGUITest : public test::TouchReaderFixture {
  protected:
    SlideSelectionGUITest() {
        width = 960;
        height = 540;
    }
    void SetUp() override {
        TouchReaderFixture::SetUp();
        eng::GameObject::Create("TouchManager")->AddComponent<TouchManager>();
        eng::GameObject* go = eng::GameObject::Create("Strip");
        strip = go->AddComponent<SlideSelectionGUI>();
        taps.clear();
        strip->m_ScreenYMin = 0.3f;
        strip->m_ScreenYMax = 0.7f;
        // Item k starts at place k, at x = 100 k, y = 5 k.
        for (int k = 0; k < 10; ++k) {
            eng::GameObject* item = eng::GameObject::Create("Item" + std::to_string(k), go->transform());
            item->transform()->set_position({100.0f * float(k), 5.0f * float(k), 0});
            strip->m_SliderInfo.push_back({item, k});
            auto* press = item->AddComponent<SliderIconPress>();
            press->m_SliderIconIndex = k;
            press->m_SlideSelectionGUI = strip;
            taps.push_back(press);
        }
        Step();
    }
    eng::GameObject* Item(int k) const { return strip->m_SliderInfo[size_t(k)].m_SliderGUI.Get(); }
    int Place(int k) const { return strip->m_SliderInfo[size_t(k)].mCurrentIndex; }
    float X(int k) const { return Item(k)->transform()->position().x; }
    // A drag of dx held past the flick window, released after `holdFrames`.
    void Drag(float dx, int holdFrames, bool release) {
        feed->Down(0, 300, 270);
        Step();
        feed->Move(0, 300 + dx, 270);
        Step(holdFrames);
        if (!release) return;
        feed->Up(0);
        Step();
    }

    SlideSelectionGUI* strip = nullptr;
    std::vector<SliderIconPress*> taps;
};

TEST_F(SlideSelectionGUITest, TheFirstFrameHidesTheWaitingItems) {
    EXPECT_EQ(strip->MaxIndex(), 9);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(Item(k)->activeSelf(), k < 3 || k > 7) << k;
}

TEST_F(SlideSelectionGUITest, AButtonMoveBringsASideItemToTheCentreInAFifthOfASecond) {
    struct Case {
        bool right;
        int centre;   // the item now at place 0
        int waiting;  // now waiting at the entering side, set at its place
        int waitingPlace;
        int hidden;  // put away on the other side
    };
    const Case kCases[] = {{true, 1, 4, 3, 8}, {false, 9, 6, 7, 2}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.right ? "right" : "left");
        RestartAt(30);
        c.right ? strip->PressRightButton() : strip->PressLeftButton();
        Step(3);  // 7.5 a second: three frames of 1/30 s are three quarters of the way
        EXPECT_EQ(Place(c.centre), c.right ? 1 : 9) << "still moving";
        Step();
        EXPECT_EQ(Place(c.centre), 0);
        EXPECT_NEAR(X(c.centre), 0.0f, 0.01f);
        EXPECT_NEAR(Item(c.centre)->transform()->localScale().x, 2.0f, 0.001f);
        EXPECT_EQ(Place(c.waiting), c.waitingPlace);
        EXPECT_NEAR(X(c.waiting), 100.0f * float(c.waitingPlace), 0.01f);
        EXPECT_FALSE(Item(c.hidden)->activeSelf());
    }
}

TEST_F(SlideSelectionGUITest, AReleasedDragSnapsBackBelowHalfAnItemAndCompletesFromHalf) {
    // 240 screen px to an item: 100 px is 0.42 of one, 120 px exactly half.
    struct Case {
        float dx;
        int centre;
    };
    const Case kCases[] = {{100, 0}, {120, 9}, {-100, 0}, {-120, 1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.dx);
        RestartAt(30);
        Drag(c.dx, 12, true);
        Step(2);
        EXPECT_EQ(Place(c.centre), 0);
        EXPECT_NEAR(X(c.centre), 0.0f, 0.01f);
        EXPECT_FALSE(Item(strip->ItemAt(3))->activeSelf()) << "the waiting items stay hidden";
    }
}

TEST_F(SlideSelectionGUITest, ADragOfAWholeItemCompletesWhileTheFingerIsDown) {
    Drag(240, 12, false);
    EXPECT_EQ(Place(9), 0) << "the left-hand item came in";
    EXPECT_EQ(TouchManager::Instance()->CurrentDiffX(), 0.0f) << "measured anew from the finger";
    feed->Move(0, 300 + 240 + 100, 270);
    Step();
    EXPECT_EQ(Place(9), 0);
    feed->Up(0);
    Step(2);
    EXPECT_EQ(Place(9), 0) << "the next 100 px snap back";
}

TEST_F(SlideSelectionGUITest, ATapOnTheOuterRightItemMovesTheStripByTwo) {
    taps[2]->SliderIconPressed();
    Step(20);
    EXPECT_EQ(Place(2), 0);
    taps[size_t(strip->ItemAt(9))]->SliderIconPressed();  // the item beside the centre on the left
    Step(10);
    EXPECT_EQ(Place(1), 0);
}

TEST_F(SlideSelectionGUITest, AFlickMovesOnlyInsideTheBandAndAnEarlyReleaseCanMoveTwice) {
    // Released 0.07 s into its 0.25 s window: the first move is over before the window closes.
    feed->Down(0, 300, 270);
    Step();
    feed->Move(0, 360, 270);
    Step();
    feed->Up(0);
    Step(20);
    EXPECT_EQ(Place(8), 0) << "two left moves";
    // The same flick low on the screen, below the band.
    const int before = strip->ItemAt(0);
    feed->Down(0, 300, 50);
    Step();
    feed->Move(0, 240, 50);
    Step();
    feed->Up(0);
    Step(20);
    EXPECT_EQ(strip->ItemAt(0), before);
}

}  // namespace
}  // namespace tarn
