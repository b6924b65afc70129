// The row of active-item icons: only the appeal booster, wide appeal, rod, reel and hook get one,
// longest remaining time first (the rightmost slot), a slot that ends hands its place on, the last
// three game minutes blink from the phase of 1 radian, and the two layouts place the slots.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/sprite/Sprite.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/tables/ItemInfoTbl.h"
#include "game/hud/ItemIconGUI.h"
#include "game/shop/ItemManager.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

class ItemIconRow : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ItemManager::SceneCalls calls = ItemManager::SceneCalls::Real();
        calls.clockRuns = [] { return true; };
        ItemManager::s_Calls = calls;
        eng::GameObject* go = eng::GameObject::Create("ItemManager");
        auto* table = go->AddComponent<ItemInfoTbl>();
        items = go->AddComponent<ItemManager>();
        items->m_ItemInfo = table;
        eng::GameObject* rowGo = eng::GameObject::Create("ItemIcon");
        row = rowGo->AddComponent<ItemIconGUI>();
        for (int i = 0; i < ItemIconGUI::SlotNum; ++i) {
            eng::GameObject* slot = eng::GameObject::Create("Slot" + std::to_string(i), rowGo->transform());
            row->m_ItemIcon[size_t(i)] = slot->AddComponent<eng::Sprite>("Hud", "item_icon_s_00");
            slot->SetActive(false);
        }
        Step();
    }
    void TearDown() override {
        ItemManager::s_Calls = ItemManager::SceneCalls::Real();
        EngineFixture::TearDown();
    }
    // The item each shown slot shows, slot by slot until the first hidden one.
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (const auto& slot : row->m_ItemIcon) {
            if (!slot->gameObject()->activeSelf()) break;
            const std::string name = slot->CurrentSpriteName().value_or("");
            out.push_back(std::stoi(name.substr(name.size() - 2)));
        }
        return out;
    }
    ItemManager* items = nullptr;
    ItemIconGUI* row = nullptr;
};

TEST_F(ItemIconRow, OnlyTheFightItemsShowLongestTimeFirst) {
    // Every item on: 2, 3, 4, 5 and 9 never get an icon.
    items->FlagOn(1 << 7);
    Step(300);  // ten seconds: item 7 has 3.3 game minutes less than the others
    items->FlagOn(1023 & ~(1 << 7));
    Step();
    const std::vector<int> shown = Shown();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown.back(), 7) << "the shortest time is the leftmost";
    for (int n : shown) EXPECT_TRUE(n == 0 || n == 1 || n == 6 || n == 7 || n == 8) << n;
    for (size_t p = 1; p < row->UseItems().size(); ++p)
        EXPECT_GE(row->UseItems()[p - 1].time, row->UseItems()[p].time);
}

TEST_F(ItemIconRow, WhenSlotZeroEndsTheNextItemTakesItsPlace) {
    items->FlagOn(1 << 8);
    Step(90);
    items->FlagOn(1 << 1);
    Step();
    EXPECT_EQ(Shown(), (std::vector<int>{1, 8}));
    items->FlagOff(1 << 1);
    Step();
    EXPECT_EQ(Shown(), (std::vector<int>{8}));
    EXPECT_FALSE(row->m_ItemIcon[1]->gameObject()->activeSelf());
}

TEST_F(ItemIconRow, TheLastThreeMinutesBlinkFromOneRadian) {
    GameManager* gm = GameManager::Instance();
    gm->mUseItemIconAlphaAnimaTime = 6.0f;
    gm->mUseItemIconAlphaMin = 0.3f;
    gm->mUseItemIconAlphaMax = 1.0f;
    items->FlagOn(1 << 6);
    const int limit = int(items->FullTime(6) / ItemManager::GameMinutesPerSecond * 30.0f) + 10;
    int frames = 0;
    while (items->ReturnItemTimer(6) >= ItemIconGUI::BlinkBelowMinutes && frames++ < limit) {
        Step();
        if (items->ReturnItemTimer(6) >= ItemIconGUI::BlinkBelowMinutes) {
            EXPECT_FLOAT_EQ(row->m_ItemIcon[0]->color().a, 1.0f);
        }
    }
    // The first blinking frame: 1 + 6 rad/s × 1/30 s = 1.2 radians.
    EXPECT_NEAR(row->m_ItemIcon[0]->color().a, std::sin(1.2f), 1e-4f);
    Step();
    EXPECT_NEAR(row->m_ItemIcon[0]->color().a, std::sin(1.4f), 1e-4f);
    // Later the sine falls below the minimum and holds there.
    Step(14);  // 1.4 + 14 × 0.2 = 4.2 radians: sin < 0
    EXPECT_FLOAT_EQ(row->m_ItemIcon[0]->color().a, 0.3f);
}

TEST_F(ItemIconRow, TheTwoLayoutsPlaceTheSlots) {
    const eng::Vector2 s = Utility::GetResolutionScale();
    row->SetPosBoatMove();
    EXPECT_FLOAT_EQ(row->m_ItemIcon[0]->transform()->localPosition().x, 104.0f * s.x);
    EXPECT_FLOAT_EQ(row->m_ItemIcon[4]->transform()->localPosition().x, -104.0f * s.x);
    EXPECT_FLOAT_EQ(row->m_ItemIcon[2]->transform()->localPosition().y, -236.0f * s.y);
    row->SetPosFight();
    EXPECT_TRUE(row->IsFightPos());
    EXPECT_FLOAT_EQ(row->m_ItemIcon[0]->transform()->localPosition().x, 448.0f * s.x);
    EXPECT_FLOAT_EQ(row->m_ItemIcon[4]->transform()->localPosition().x, 240.0f * s.x);
    EXPECT_FLOAT_EQ(row->m_ItemIcon[3]->transform()->localPosition().y, 190.0f * s.y);
}

}  // namespace
}  // namespace tarn
