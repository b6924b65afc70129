// The outing's not-enough-coins window, as the item windows will leave it: the rivals and the clock
// stopped, the window up over the HUD. Its OK, tapped as a player taps it, lets both run again;
// the time-up takes it down like the other item windows.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/shop/CoinShortage.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/CatchFixture.h"
#include "tests/support/TapSupport.h"

namespace {

using ShortageStatus = tarn::GameManager::GameStatusNum;

class CoinShortageScenario : public tarn::test::CatchFixture {
  protected:
    void SetUp() override {
        CatchFixture::SetUp();
        feed = std::make_unique<tarn::test::TouchFeed>(engine());
    }
    void TearDown() override {
        feed.reset();
        eng::Input::Reset();
        CatchFixture::TearDown();
    }
    eng::GameObject* ShowShortage() {
        eng::GameObject* window = clock()->mCoinShortageWindow.Get();
        EXPECT_NE(window, nullptr);
        if (!window) return nullptr;
        EXPECT_FALSE(window->activeSelf()) << "hidden until an item window shows it";
        gm()->NpcPauseFlag(false);
        flow()->IsTimeTimer(false);
        window->SetActive(true);
        Step(2);
        return window;
    }
    void Tap(eng::GameObject* go) {
        ASSERT_TRUE(go && go->activeInHierarchy());
        tarn::test::TapOn(*feed, engine(), go, 7);
    }
    std::unique_ptr<tarn::test::TouchFeed> feed;
};

TEST_F(CoinShortageScenario, ItsOkLetsTheRivalsAndTheClockRunAgain) {
    EnterMode(ShortageStatus::FreeFishing);
    eng::GameObject* window = ShowShortage();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetComponent<tarn::CoinShortage>(), nullptr);
    // Held while it is up.
    RunFor(1.0f);
    EXPECT_FALSE(gm()->NpcPauseFlag());
    EXPECT_FALSE(flow()->IsTimeTimer());
    ASSERT_NO_FATAL_FAILURE(Tap(window->transform()->Find("Window/OKButton")->gameObject()));
    EXPECT_FALSE(window->activeSelf());
    EXPECT_TRUE(gm()->NpcPauseFlag());
    EXPECT_TRUE(flow()->IsTimeTimer());
}

TEST_F(CoinShortageScenario, TheTimeUpTakesItDown) {
    EnterMode(ShortageStatus::FreeFishing, tarn::CourseType::ThunderLake, [] {
        auto free = gm()->GetFreeFishingInfo();
        free.endTimeHour = 9;
        free.endTimeMinute = 1;
        gm()->SetFreeFishingInfo(free);
    });
    eng::GameObject* window = ShowShortage();
    ASSERT_NE(window, nullptr);
    // Its close is what restarts the clock; here the clock is let run to its end with it up.
    flow()->IsTimeTimer(true);
    RunGameMinutes(1.5f);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_FALSE(flow()->IsTimeTimer());
}

}  // namespace
