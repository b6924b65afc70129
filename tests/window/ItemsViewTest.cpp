// The in-game items drawn for real in the "Game" scene at 1280 x 720, in Japanese and in English:
// the item window with an item in use, the row of active-item icons in its boat place, and the
// end-of-effect banner once an item runs out. The pictures go to the build folder
// (items_window_*.png, items_row_*.png, items_banner_*.png) for a look by eye.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/hud/BoatMoveGUI.h"
#include "game/hud/ItemEffectEndMovement.h"
#include "game/language/LanguageManager.h"
#include "game/scenes/GameScenes.h"
#include "game/shop/ItemManager.h"
#include "tests/window/WindowFixture.h"

namespace tarn {
namespace {

class ItemsView : public test::WindowFixture, public ::testing::WithParamInterface<bool> {
  protected:
    ItemsView() : WindowFixture(1280, 720) {}
    void TearDown() override {
        LanguageManager::Instance().SetLanguage(mLanguage);
        WindowFixture::TearDown();
    }
    SystemLanguage mLanguage = LanguageManager::Instance().inLanguage;
    void Shot(const std::string& name) {
        tarn::test::Picture(std::string("items_") + name + (GetParam() ? "_jp" : "_en") + ".png");
    }
};

TEST_P(ItemsView, TheWindowTheRowAndTheBanner) {
    LanguageManager::Instance().SetLanguage(GetParam() ? SystemLanguage::Japanese : SystemLanguage::English);
    RegisterGameScenes();
    eng::SceneManager::LoadSceneImmediate("Game");
    Step(40);
    ItemManager* items = ItemManager::Instance();
    GameManager::Instance()->PlayerData().setItemPossessionNum(4, 3);
    items->FlagOn((1 << 7) | (1 << 1) | (1 << 3));
    Step(30);
    // The row: the wide appeal and the power reel, in the boat place at the bottom; the slots'
    // orange is the items' colour. Slot 0 stands 104 design px right of the middle, 236 down,
    // scaled by 4/3: (779, 45) from the lower left; sampled left of its label.
    eng::Image frame = eng::RenderSystem::ReadScreen();
    ASSERT_TRUE(frame.valid());
    Shot("row");
    EXPECT_TRUE(test::Near(At(frame, 779 - 24, 45), 0xe8, 0xa0, 0x20, 24)) << "slot 0";
    EXPECT_TRUE(test::Near(At(frame, 709 - 24, 45), 0xe8, 0xa0, 0x20, 24)) << "slot 1";

    eng::FindObjectOfType<BoatMoveGUI>()->PressItemButton();
    Step(3);
    frame = eng::RenderSystem::ReadScreen();
    ASSERT_TRUE(frame.valid());
    Shot("window");
    // Item 3 (the fourth cell of the top row) is in use: its frame is the grey in-use frame, drawn
    // from the HUD atlas; item 4's frame beside it is the ready blue.
    // Cell 3 stands 165 design px right of the middle and 83 up (220 and 111 px here); sampled
    // 75 px left of it and 60 px up, between its icon and its border.
    EXPECT_TRUE(test::Near(At(frame, 860 - 75, 471 + 60), 0x5a, 0x5f, 0x66, 40)) << "in use";
    EXPECT_TRUE(test::Near(At(frame, 1080 - 75, 471 + 60), 0x1e, 0x3a, 0x6a, 40)) << "ready";

    // The wide appeal runs out: the banner drops in with its text.
    eng::GameObject* window = eng::GameObject::Find("ItemWindow");
    if (window) window->SetActive(false);
    items->FlagOff(1 << 1);
    ItemEffectEndMovement* banner = eng::FindObjectOfType<ItemEffectEndMovement>();
    ASSERT_NE(banner, nullptr);
    for (int i = 0; i < 60 && banner->State() != ItemEffectEndMovement::StateType::Wait; ++i) Step();
    ASSERT_EQ(banner->State(), ItemEffectEndMovement::StateType::Wait);
    Step(2);
    frame = eng::RenderSystem::ReadScreen();
    Shot("banner");
    // The banner's red, 150 design px above the middle (200 px here), left of its text.
    EXPECT_TRUE(test::Near(At(frame, 640 - 330, 360 + 200), 0xc8, 0x20, 0x2a, 40)) << "banner";
}

INSTANTIATE_TEST_SUITE_P(Languages, ItemsView, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Japanese" : "English");
                         });

}  // namespace
}  // namespace tarn
