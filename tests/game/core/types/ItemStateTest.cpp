// The item vocabulary: each named item is its bit of the flag word, and the outing's code below the
// item manager reads the scene's state without naming the manager.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/types/ItemState.h"
#include "game/core/types/Tarn3Define.h"
#include "game/shop/ItemManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using tarn::ItemState;
using tarn::ItemType;

// Ties three things together for each item: its enum number, its mask in Tarn3Define::ItemFlags
// and the answers of ItemState.
TEST(ItemStates, EachItemIsItsOwnBitOfTheFlagWord) {
    struct ItemCase {
        ItemType item;
        int mask;  // 1 << item number
    };
    // The masks are written out instead of computed, so a reordered enum shows up as a failure.
    const ItemCase kItemCases[] = {
        {ItemType::AppealUp, 1},
        {ItemType::WideAppeal, 2},
        {ItemType::TargetCamera, 4},
        {ItemType::WideSonar, 8},
        {ItemType::HighPerformanceSonar, 16},
        {ItemType::HighPerformanceMap, 32},
        {ItemType::ProfessionalRod, 64},
        {ItemType::PowerReel, 128},
        {ItemType::StrongHook, 256},
        {ItemType::ExtendedTime, 512},
    };
    for (const auto& c : kItemCases) {
        const int n = static_cast<int>(c.item);
        EXPECT_EQ(tarn::Tarn3Define::ItemFlags[n], c.mask) << n;
        // A fresh state for each item, so no bit is left over from the one before.
        ItemState state;
        EXPECT_FALSE(state.IsActive(c.item)) << n;
        state.FlagOn(c.mask);
        EXPECT_TRUE(state.IsActive(c.item)) << n;
        // FlagCheckNum takes the item's number, while FlagOn takes its mask: StrongHook is number
        // 8 and mask 256.
        EXPECT_TRUE(state.FlagCheckNum(n)) << n;
        // No other item reads as active.
        for (const auto& other : kItemCases) {
            if (other.item == c.item) continue;
            EXPECT_FALSE(state.IsActive(other.item)) << n << " and " << int(other.item);
        }
        state.FlagOff(c.mask);
        EXPECT_FALSE(state.IsActive(c.item)) << n;
    }
    ItemState all;
    // 1023 is the sum of all ten masks. Numbers -1 and 10 lie just outside 0 to 9 and must read as
    // inactive even with every item on.
    all.FlagOn(1023);
    EXPECT_FALSE(all.FlagCheckNum(-1));
    EXPECT_FALSE(all.FlagCheckNum(10));
}

class SceneItemState : public tarn::test::EngineFixture {};

TEST_F(SceneItemState, TheScenesStateIsItsItemManagersWhileThereIsOne) {
    // Without an item manager there is no state at all, so code that calls Scene has to handle
    // null.
    EXPECT_EQ(ItemState::Scene(), nullptr);
    eng::GameObject* holder = eng::GameObject::Create("ItemManager");
    auto* items = holder->AddComponent<tarn::ItemManager>();
    items->FlagOn(tarn::Tarn3Define::ItemFlags[6]);
    items->StrongHookCoefficient = 0.5f;
    const ItemState* scene = ItemState::Scene();
    // The state is the manager itself seen through its base, not a copy, so the flag and
    // coefficient set above show through it.
    ASSERT_EQ(scene, static_cast<const ItemState*>(items));
    EXPECT_TRUE(scene->IsActive(ItemType::ProfessionalRod));
    EXPECT_EQ(scene->StrongHookCoefficient, 0.5f);
    eng::Destroy(holder);
    EXPECT_EQ(ItemState::Scene(), nullptr) << "a destroyed manager leaves no state behind";
}

}  // namespace
