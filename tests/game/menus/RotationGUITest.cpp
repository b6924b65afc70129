// The mission card ring turned by the menu's real touch reader: its layout and card placement, the
// drag steps of 375 and then 175 reference pixels, the extra steps of a quick release, the band a
// press must start in, a new press cancelling an extra move, and the taps on the side cards.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/menus/RotationGUI.h"
#include "game/menus/RotationPressIcon.h"
#include "game/menus/TouchManager.h"
#include "tests/support/TouchReaderFixture.h"

namespace tarn {
namespace {

class RotationGUITest : public test::TouchReaderFixture {
  protected:
    RotationGUITest() {
        width = 960;
        height = 540;
    }
    // The touch reader first, then a ring of twenty cards with card 0 in front and the rest in order.
    void MakeRing() {
        eng::GameObject::Create("TouchManager")->AddComponent<TouchManager>();
        eng::GameObject* go = eng::GameObject::Create("Ring");
        go->transform()->set_position({10, 0, 20});
        ring = go->AddComponent<RotationGUI>();
        taps.clear();
        ring->m_ScreenYMin = 0.4f;
        ring->m_ScreenYMax = 0.9f;
        for (int m = 0; m < 20; ++m) {
            eng::GameObject* card = eng::GameObject::Create("Card" + std::to_string(m), go->transform());
            RotationGUI::RotationInfo info;
            info.RotationGUI = card;
            info.CurrentIndex = info.DummyCurrentIndex = (m + 2) % 20;
            ring->m_RotationInfo.push_back(info);
            auto* press = card->AddComponent<RotationPressIcon>();
            press->m_RotationIconIndex = m;
            press->m_RotationGUI = ring;
            taps.push_back(press);
        }
        Step();
    }
    int Front() const { return ring->FrontCard(); }
    // A press in the band at `x`, then the finger at each offset in turn, one frame each.
    void Press(float x) {
        feed->Down(0, x, bandY);
        Step();
    }
    void MoveTo(float x) {
        feed->Move(0, x, bandY);
        Step();
    }
    void Release() {
        feed->Up(0);
        Step();
    }

    float bandY = 0.6f * 540;
    RotationGUI* ring = nullptr;
    std::vector<RotationPressIcon*> taps;
};

TEST_F(RotationGUITest, EveryPositionHasItsAngleAndEveryCardStandsOnTheRing) {
    MakeRing();
    struct Angle {
        int index;
        float angle;
    };
    const Angle kAngles[] = {{0, -120}, {1, -150}, {2, -180}, {3, -210}, {4, -240}, {5, -270},
                             {6, -300}, {7, 0},    {12, 0},   {17, 0},   {18, -60}, {19, -90}};
    for (const Angle& a : kAngles) EXPECT_EQ(ring->RotationOf(a.index), a.angle) << a.index;
    // Around (10, 0, 20) with R 250 at the fixed height 600: the front card (-180 degrees) at
    // (10 + 250 sin -180, 600, 20 + 250 cos -180) = (10, 600, -230); position 3 (-210 degrees) at
    // (10 + 125, 600, 20 - 216.51); turned 90 degrees, the front stands at (10 - 250, 600, 20).
    struct Place {
        float yaw, angle;
        eng::Vector3 at;
    };
    const Place kPlaces[] = {
        {0, -180, {10, 600, -230}}, {0, -210, {135, 600, -196.51f}}, {90, -180, {-240, 600, 20}}};
    for (const Place& p : kPlaces) {
        const eng::Vector3 at = RotationGUI::CardPosition({10, 0, 20}, p.yaw, p.angle, 250, 600);
        EXPECT_NEAR(at.x, p.at.x, 0.01f) << p.yaw << " " << p.angle;
        EXPECT_NEAR(at.y, p.at.y, 0.01f);
        EXPECT_NEAR(at.z, p.at.z, 0.01f);
    }
    const eng::Vector3 front = ring->m_RotationInfo[0].RotationGUI->transform()->position();
    EXPECT_NEAR(front.x, 10, 0.01f);
    EXPECT_NEAR(front.z, -230, 0.01f);
    EXPECT_EQ(GameManager::Instance()->MissionNum(), 0) << "the front card is the current mission";
}

TEST_F(RotationGUITest, BackOnTheSameCourseTheMissionJustPlayedStandsInFront) {
    struct Case {
        int mission;
        int card, position;
    };
    // (card - mission + 2) mod 20, taken non-negative: with mission 5 card 0 goes to 17, not -3.
    const Case kCases[] = {{0, 0, 2},  {0, 1, 3}, {0, 19, 1},  {0, 18, 0},  {5, 5, 2},
                           {5, 0, 17}, {5, 4, 1}, {5, 19, 16}, {19, 19, 2}, {19, 0, 3}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "mission " << c.mission << " card " << c.card);
        RestartAt(30);
        GameManager* gm = GameManager::Instance();
        gm->setCourseType(CourseType::CircleLake);
        gm->setPreCourseType(CourseType::CircleLake);
        gm->MissionNum(c.mission);
        MakeRing();
        EXPECT_EQ(ring->m_RotationInfo[size_t(c.card)].CurrentIndex, c.position);
        EXPECT_EQ(ring->m_RotationInfo[size_t(c.card)].DummyCurrentIndex, c.position);
        EXPECT_EQ(gm->MissionNum(), c.mission);
    }
}

TEST_F(RotationGUITest, ADragStepsAfter375ReferencePixelsAndThenEvery175) {
    // At 1920 x 1080 a reference pixel is two screen pixels: the steps come at 750 and 350.
    width = 1920;
    height = 1080;
    bandY = 0.6f * 1080;
    RestartAt(30);
    MakeRing();
    Press(100);
    MoveTo(300);
    Step(8);  // past the touch reader's early clamp
    MoveTo(100 + 748);
    EXPECT_EQ(Front(), 0);
    EXPECT_LT(ring->AddRotation(), -29.0f) << "the ring leans with the finger";
    MoveTo(100 + 750);
    EXPECT_EQ(Front(), 19) << "the finger went right: the left-hand card came forward";
    MoveTo(100 + 750 + 348);
    EXPECT_EQ(Front(), 19);
    MoveTo(100 + 750 + 350);
    EXPECT_EQ(Front(), 18);
    // Dragged back left: right steps, the first of 175 again from where the finger was.
    MoveTo(100 + 750 + 350 - 352);
    EXPECT_EQ(Front(), 19);
}

TEST_F(RotationGUITest, ASlowShortDragFinishesItsStepAfterTheRelease) {
    MakeRing();
    Press(300);
    MoveTo(320);  // 20 px right, past the 10 px dead zone
    Step(10);     // held 0.4 s: no flick
    EXPECT_NEAR(ring->AddRotation(), -30.0f * 20.0f / 375.0f, 0.01f);
    Release();
    // The step runs on at 6 per second from 20/375 of a step: 0.053 + 0.2 after the release frame.
    EXPECT_NEAR(ring->AddRotation(), -30.0f * (20.0f / 375.0f + 0.2f), 0.05f);
    EXPECT_EQ(Front(), 0);
    Step(4);
    EXPECT_EQ(Front(), 19);
    Step(10);
    EXPECT_EQ(Front(), 19) << "no extra step";
    EXPECT_EQ(GameManager::Instance()->MissionNum(), 19);
}

TEST_F(RotationGUITest, AFastReleaseAddsOneOrTwoStepsAfterItsOwn) {
    // 200 reference px in 0.1 s is 2000 a second, past 1400: two more steps; 100 px in 0.1 s is 1000,
    // between 600 and 1400: one more; 50 px in 0.1 s is 500: none.
    struct Case {
        float distance;
        int front;  // three, two and one steps left of card 0
    };
    const Case kCases[] = {{200, 17}, {100, 18}, {50, 19}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.distance);
        RestartAt(30);
        MakeRing();
        Press(300);
        MoveTo(300 + c.distance / 2);
        MoveTo(300 + c.distance);
        Release();
        ASSERT_TRUE(RunUntil([&] { return Front() == 19; }, 1.0f));
        Step(30);
        EXPECT_EQ(Front(), c.front);
        EXPECT_FALSE(ring->IsMovePending());
    }
}

TEST_F(RotationGUITest, TheExtraStepsWaitForTheSettleAndANewPressCancelsThem) {
    MakeRing();
    Press(300);
    MoveTo(400);
    MoveTo(500);
    Release();
    ASSERT_TRUE(RunUntil([&] { return Front() == 19; }, 1.0f));
    EXPECT_TRUE(ring->IsMovePending());
    EXPECT_TRUE(ring->IsFlickCheck()) << "the Go button takes no presses meanwhile";
    // A press before the extra move has begun: it is dropped.
    Press(300);
    Release();
    Step(30);
    EXPECT_EQ(Front(), 19);
    EXPECT_FALSE(ring->IsMovePending());
}

TEST_F(RotationGUITest, APressOutsideTheBandNeverTurnsTheRing) {
    MakeRing();
    bandY = 0.2f * 540;
    Press(100);
    for (float x = 150; x <= 900; x += 50) MoveTo(x);
    Release();
    Step(30);
    EXPECT_EQ(Front(), 0);
    // Above the band too.
    bandY = 0.95f * 540;
    Press(100);
    MoveTo(140);
    MoveTo(180);
    Release();
    Step(30);
    EXPECT_EQ(Front(), 0);
}

TEST_F(RotationGUITest, ATapOnACardBesideTheFrontBringsItForward) {
    struct Case {
        int position;
        int front;
    };
    // Card 0 in front: card 1 stands at 3, card 2 at 4, card 19 at 1, card 18 at 0, card 10 behind.
    const Case kCases[] = {{3, 1}, {4, 2}, {1, 19}, {0, 18}, {2, 0}, {12, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.position);
        RestartAt(30);
        MakeRing();
        const int card = (c.position - 2 + 20) % 20;
        taps[size_t(card)]->SliderIconPressed();
        Step(40);  // the outer cards' second move comes 0.45 s after the first
        EXPECT_EQ(Front(), c.front);
    }
}

TEST_F(RotationGUITest, ATapWhileAMoveRunsMovesNothingMore) {
    MakeRing();
    ring->RightButtonPressed(RotationGUI::OnePageNum);
    Step(2);
    taps[2]->SliderIconPressed();  // card 2 stands at 4
    Step(40);
    EXPECT_EQ(Front(), 1);
}

TEST_F(RotationGUITest, ATwoStepMoveStepsTheEntryIndexTwiceToo) {
    MakeRing();
    ring->LeftButtonPressed(RotationGUI::TwoPageNum);
    Step(20);
    EXPECT_EQ(Front(), 18);
    for (const auto& card : ring->m_RotationInfo) EXPECT_EQ(card.DummyCurrentIndex, card.CurrentIndex);
    GameManager::Instance()->MissionNum(0);
    ring->MissionInfoUpdate();
    EXPECT_EQ(GameManager::Instance()->MissionNum(), 18) << "the entry index names the front card";
}

}  // namespace
}  // namespace tarn
