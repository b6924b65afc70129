// The end-of-effect banner: an item that ran out slides in with its text, waits, slides out and
// waits again, one item at a time and the lowest number first; an item used again before its turn
// gets no banner, and the time extension never gets one.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/sprite/SpriteText.h"
#include "game/hud/ItemEffectEndMovement.h"
#include "game/language/AutoTextSetter.h"
#include "game/screen/AutoScalePosition.h"
#include "game/screen/FallBouncingAnimation.h"
#include "game/shop/ItemManager.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

using BannerState = ItemEffectEndMovement::StateType;

class ItemEffectEndBanner : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ItemManager::SceneCalls calls = ItemManager::SceneCalls::Real();
        calls.clockRuns = [] { return false; };  // the items end only when the test says so
        ItemManager::s_Calls = calls;
        items = eng::GameObject::Create("ItemManager")->AddComponent<ItemManager>();
        eng::GameObject* go = eng::GameObject::Create("ItemEffectEnd");
        go->transform()->set_localPosition({0, 300, 0});
        auto* scale = go->AddComponent<AutoScalePosition>();
        banner = go->AddComponent<ItemEffectEndMovement>();
        banner->mInScreenWaitTime = 60.0f;
        banner->mOutScreenWaitTime = 15.0f;
        auto* enter = go->AddComponent<FallBouncingAnimation>();
        enter->targetPositions = {{0, 100}};
        enter->moveTimes = {0.5f};
        enter->targetObject = go;
        enter->methodName = "StartMoveEnd";
        eng::GameObject* lift = eng::GameObject::Create("Return", go->transform());
        auto* exit = lift->AddComponent<FallBouncingAnimation>();
        exit->targetPositions = {{0, 300}};
        exit->moveTimes = {0.4f};
        exit->targetObject = go;
        exit->methodName = "ReturnEnd";
        eng::GameObject* text = eng::GameObject::Create("Text", lift->transform());
        label = text->AddComponent<eng::SpriteText>();
        banner->m_ItemDescription = text->AddComponent<AutoTextSetter>();
        banner->mFallBouncingAnimeStart = enter;
        banner->mFallBouncingAnimeReturn = exit;
        banner->mAutoScalePosStart = scale;
        banner->mAutoScalePosReturn = scale;
        Step();
    }
    void TearDown() override {
        ItemManager::s_Calls = ItemManager::SceneCalls::Real();
        EngineFixture::TearDown();
    }
    ItemManager* items = nullptr;
    ItemEffectEndMovement* banner = nullptr;
    eng::SpriteText* label = nullptr;
};

TEST_F(ItemEffectEndBanner, AnEndedItemRunsOneWholeCycle) {
    items->FlagOn((1 << 4) | (1 << 1) | (1 << 9));
    Step();
    EXPECT_TRUE(banner->ItemFlagCheckOn(1));
    EXPECT_TRUE(banner->ItemFlagCheckOn(4));
    EXPECT_FALSE(banner->ItemFlagCheckOn(9)) << "the time extension lasts the outing";
    items->FlagOff((1 << 4) | (1 << 1) | (1 << 9));
    Step();
    // The lowest ended item first.
    EXPECT_EQ(banner->State(), BannerState::InitStart);
    EXPECT_EQ(banner->ItemCheckNum(), 1);
    EXPECT_EQ(banner->m_ItemDescription->textFileName, "common/item_effect_end_01");
    EXPECT_TRUE(banner->ItemFlagCheckOn(4)) << "item 4 waits its turn";
    // The entrance runs its half second, asked again every frame but run once.
    ASSERT_TRUE(RunUntil([&] { return banner->State() == BannerState::Wait; }, 1.0f));
    EXPECT_NEAR(banner->transform()->position().y, 100.0f, 0.5f);
    // Sixty frames on screen, then the exit lifts it out and the banner keeps that place.
    Step(60);
    EXPECT_EQ(banner->State(), BannerState::Wait);
    Step(1);
    EXPECT_EQ(banner->State(), BannerState::Return);
    ASSERT_TRUE(RunUntil([&] { return banner->State() == BannerState::ReturnWait; }, 1.0f));
    EXPECT_NEAR(banner->transform()->localPosition().y, 300.0f, 0.5f);
    EXPECT_FLOAT_EQ(banner->mFallBouncingAnimeReturn->transform()->localPosition().y, 0.0f);
    ASSERT_TRUE(RunUntil([&] { return banner->State() == BannerState::Init; }, 1.0f));
    EXPECT_EQ(banner->ItemCheckNum(), -1);
    EXPECT_FALSE(banner->IsAnimetion());
    // Then item 4's turn.
    Step();
    EXPECT_EQ(banner->ItemCheckNum(), 4);
    EXPECT_EQ(banner->m_ItemDescription->textFileName, "common/item_effect_end_04");
}

TEST_F(ItemEffectEndBanner, AnItemUsedAgainBeforeItsTurnGetsNoBanner) {
    items->FlagOn((1 << 0) | (1 << 6));
    Step();
    items->FlagOff((1 << 0) | (1 << 6));
    Step();
    ASSERT_EQ(banner->ItemCheckNum(), 0);
    // Item 6 is used again while item 0's banner runs.
    items->FlagOn(1 << 6);
    ASSERT_TRUE(
        RunUntil([&] { return banner->State() == BannerState::Init && !banner->IsAnimetion(); }, 5.0f));
    Step(10);
    EXPECT_EQ(banner->State(), BannerState::Init);
    EXPECT_EQ(banner->ItemCheckNum(), -1) << "item 6 is on again: its end has no banner";
}

TEST_F(ItemEffectEndBanner, TheWaitsLastAsLongAtAnyFrameRate) {
    for (int fps : {15, 60}) {
        SCOPED_TRACE(fps);
        RestartAt(fps);
        items->FlagOn(1 << 2);
        Step();
        items->FlagOff(1 << 2);
        ASSERT_TRUE(RunUntil([&] { return banner->State() == BannerState::Wait; }, 2.0f));
        // Sixty frames of a 30-a-second game: two seconds.
        const float wait = 60.0f / 30.0f;
        Step(int(wait * float(fps)) - 1);
        EXPECT_EQ(banner->State(), BannerState::Wait);
        Step(2);
        EXPECT_EQ(banner->State(), BannerState::Return);
    }
}

}  // namespace
}  // namespace tarn
