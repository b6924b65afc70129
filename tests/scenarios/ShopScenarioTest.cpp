// The shop scene and the setup screen played by touch: the shop opens on the lures over the home
// course with the full view, each category moves the cameras as it should, a face is tried on and
// bought with exactly its price (one coin short first: the shortage window and nothing else), a lure
// is strengthened to 10 through its dialog, an item pack stops at the stock limit, and the purchase
// is on disk; the setup screen poses the menu for free fishing, switches to the boat camera, goes
// back, and its Go starts the outing; offline, the tournament's Go opens the error window and loads
// nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/Backend.h"
#include "engine/net/Installation.h"
#include "engine/net/SqliteBackend.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/tables/ItemInfoTbl.h"
#include "game/core/tables/SettingMenuTransTbl.h"
#include "game/core/tables/ShopInfoTbl.h"
#include "game/language/LanguageManager.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/menus/SettingGUI.h"
#include "game/online/BackendSchema.h"
#include "game/online/NCMBEventManager.h"
#include "game/online/NetworkErrorDialog.h"
#include "game/shop/DressPurchaseDialogGUI.h"
#include "game/shop/DressPurchaseGUI.h"
#include "game/shop/LureStrengtheningDialogGUI.h"
#include "game/shop/LureStrengtheningGUI.h"
#include "game/shop/ShopGUIManager.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/MenuFixture.h"

namespace tarn {
namespace {

// Straight-line distance between two positions. The tests read a result under 1e-3 as "the camera
// is at its pose" and one over 0.05 as "still on the way".
float ShopDistance(const eng::Vector3& a, const eng::Vector3& b) {
    return (a - b).magnitude();
}

// Fixture for the tests inside the shop scene. A test calls EnterShop first: it fills `shop` and
// `row`, and MainCamera and Category go through `shop`, which is null until then.
class ShopScenario : public test::MenuFixture {
  protected:
    // Headless frames are 1/30 s.
    void RunFor(float seconds) { Step(int(seconds * 30.0f + 0.5f)); }
    // Boots, sets the Shop status and loads the scene through the game's own scene change. A
    // failed assertion returns from this function only, with `shop` still null, so callers wrap it
    // in ASSERT_NO_FATAL_FAILURE to stop as well.
    void EnterShop() {
        Boot();
        gm()->GameStatus(GameManager::GameStatusNum::Shop);
        gm()->LoadNextScene("Shop");
        ASSERT_TRUE(ArriveAt("Shop", 4.0f));
        shop = ShopGUIManager::Instance();
        // The expected camera poses come from the table row of the player's current course, kept
        // as a copy. The tests therefore hold no coordinates of their own and follow the table
        // when it is edited.
        row = shop->m_SettingMenuTransTbl->getSettingMenuTransTbl(int(gm()->PlayerData().CourseType()));
    }
    eng::GameObject* MainCamera() const { return shop->m_MainCamera.Get(); }
    eng::GameObject* Category(int i) const { return shop->m_ShopCategory[size_t(i)].Get(); }
    // The category icons start at child 1 of ShopMenuGUI, so Icon(3) is child 4. The index is the
    // one Category takes; a child put in front of the icons in the scene would shift every tap to
    // a neighbour.
    eng::GameObject* Icon(int i) {
        return Under(eng::GameObject::Find("ShopRoot"), "ShopMenuGUI")
            ->transform()
            ->GetChild(1 + i)
            ->gameObject();
    }
    std::string IconSprite(int i) {
        return Icon(i)->GetComponent<eng::Sprite>()->CurrentSpriteName().value_or("");
    }
    // Counts the analytics events that match both the BuyItem category and the given action, each
    // match adding 1. Tests compare with an exact number, so a purchase reported twice fails just
    // as a missing one does.
    int BuyEvents(const std::string& action) const {
        int n = 0;
        for (const auto& e : host.analytics->events) n += e.category == "BuyItem" && e.action == action;
        return n;
    }
    // Loads a new SaveData instead of asking the game's live one, so a value that was changed in
    // memory but not saved shows up as a difference. The caller must hold the result while it
    // reads from it.
    static std::unique_ptr<SaveData> Reread() {
        auto save = std::make_unique<SaveData>();
        save->Load();
        return save;
    }
    // A reference to the live player data: setters called through it change the running game at
    // once. Assign it to a plain value to get a snapshot.
    SaveData::PlayerData& player() { return gm()->PlayerData(); }

    ShopGUIManager* shop = nullptr;
    SettingMenuTransTbl::SettingMenuTrans row;
};

TEST_F(ShopScenario, TheShopOpensOnTheLuresAndEachCategoryMovesTheCameras) {
    ASSERT_NO_FATAL_FAILURE(EnterShop());
    EXPECT_EQ(shop->CurrentShopIndex(), ShopGUIManager::LureIndex);
    EXPECT_EQ(IconSprite(2), "button_shop_lure_on");
    EXPECT_EQ(IconSprite(0), "button_shop_item_off");
    // One category's content is active at a time; here it is index 2, the lures, and the other
    // lists must be off.
    for (int i = 0; i < ShopGUIManager::CategoryNum; ++i) EXPECT_EQ(Category(i)->activeSelf(), i == 2) << i;
    EXPECT_LT(ShopDistance(MainCamera()->transform()->position(), row.CameraNormalPos), 1e-3f);
    EXPECT_TRUE(MainCamera()->activeSelf());
    EXPECT_FALSE(shop->m_BoatCamera->activeSelf());

    // Lures to faces: the camera eases there over about half a second.
    ASSERT_NO_FATAL_FAILURE(Tap(Icon(3)));
    EXPECT_EQ(IconSprite(3), "button_shop_k_face_on");
    // Checked straight after the tap: the camera must still be clearly away from the face pose,
    // which tells an eased move from a jump. The wait that follows is 21 frames (0.7 * 30), enough
    // for the move to end.
    EXPECT_GT(ShopDistance(MainCamera()->transform()->position(), row.CameraFacePos), 0.05f);
    RunFor(0.7f);
    EXPECT_LT(ShopDistance(MainCamera()->transform()->position(), row.CameraFacePos), 1e-3f);

    // Faces to boats: the boat camera alone, at its pose.
    ASSERT_NO_FATAL_FAILURE(Tap(Icon(1)));
    // The two cameras are exclusive: entering the boats switches the main one off, and leaving
    // them must switch it on again.
    EXPECT_FALSE(MainCamera()->activeSelf());
    EXPECT_TRUE(shop->m_BoatCamera->activeSelf());
    EXPECT_LT(ShopDistance(shop->m_BoatCamera->transform()->position(), row.CameraBoatPos), 1e-3f);

    // Boats to faces: the main camera is on the face at once. Then faces to lures eases back.
    ASSERT_NO_FATAL_FAILURE(Tap(Icon(3)));
    // No frames are run between the tap and this check, so an eased move would fail here. Coming
    // from the boat camera there is no main view to ease from.
    EXPECT_LT(ShopDistance(MainCamera()->transform()->position(), row.CameraFacePos), 1e-3f);
    ASSERT_NO_FATAL_FAILURE(Tap(Icon(2)));
    RunFor(0.7f);
    EXPECT_LT(ShopDistance(MainCamera()->transform()->position(), row.CameraNormalPos), 1e-3f);
}

// Tries the price from both sides: with price - 1 coins the purchase is refused and the data stays
// equal, with exactly the price it goes through and leaves 0.
TEST_F(ShopScenario, AFaceIsTriedOnAndBoughtWithExactlyItsPrice) {
    ASSERT_NO_FATAL_FAILURE(EnterShop());
    const int face = 9;
    const int price = shop->m_ShopCategory[ShopGUIManager::FaceIndex]
                          ->GetComponent<DressPurchaseGUI>()
                          ->m_ShopInfoTbl->getShopInfo()
                          .facePrice.Get(face);
    // A price of 0 would make the balance below -1 and leave the shortage case without meaning, so
    // the table is checked first.
    ASSERT_GT(price, 0);
    // The starting state is set before the face tab is opened: face 9 not owned, face 6 owned and
    // worn, and one coin too few.
    player().setFacePurchasedFlag(face, false);
    player().setEquipFace(6);
    player().setFacePurchasedFlag(6, true);
    player().Money(price - 1);
    ASSERT_NO_FATAL_FAILURE(Tap(Icon(ShopGUIManager::FaceIndex)));
    auto* list = Category(ShopGUIManager::FaceIndex)->GetComponent<DressPurchaseGUI>();
    // Row parts are indexed by face number, not by place on screen: face 9 is drawn at place 2,
    // yet its buttons are in m_RowParts[9]. It is a reference, so later checks see the row's
    // current parts.
    DressPurchaseGUI::RowParts& parts = list->m_RowParts[face];

    // Face 6 is worn: it stands first (faces 0 and 6 trade places), so the list starts at the top,
    // and face 9 stands at place 2 (faces 2 and 9 trade places), on the second line.
    ASSERT_NO_FATAL_FAILURE(Tap(parts.tryButton.Get()));
    EXPECT_EQ(shop->TryonFace(), face);
    EXPECT_TRUE(parts.purchaseButton->activeSelf());
    EXPECT_FALSE(parts.tryButton->activeSelf());

    // A full copy, not a reference: with a reference the comparison after the refused purchase
    // would hold the data against itself and could not fail.
    const SaveData::PlayerData before = player();
    ASSERT_NO_FATAL_FAILURE(Tap(parts.purchaseButton.Get()));
    eng::GameObject* dialog = eng::GameObject::Find("PurchaseDialogGUI");
    ASSERT_TRUE(dialog && dialog->activeInHierarchy());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(dialog, "Window/BuyButton")));
    EXPECT_TRUE(shop->m_CoinShortageGUI->activeSelf());
    EXPECT_TRUE(player() == before);
    EXPECT_EQ(BuyEvents("Face_9"), 0);
    ASSERT_NO_FATAL_FAILURE(Tap(Under(shop->m_CoinShortageGUI.Get(), "Window/OKButton")));
    EXPECT_FALSE(shop->m_CoinShortageGUI->activeSelf());

    // The coins are set directly, so the second attempt differs from the refused one only by a
    // single coin.
    player().Money(price);
    EXPECT_TRUE(parts.purchaseButton->activeSelf());  // the row still offers the tried face
    ASSERT_NO_FATAL_FAILURE(Tap(parts.purchaseButton.Get()));
    ASSERT_NO_FATAL_FAILURE(Tap(Under(dialog, "Window/BuyButton")));
    EXPECT_EQ(player().Money(), 0);
    EXPECT_EQ(player().getEquipFace(), face);
    EXPECT_TRUE(parts.inUse->activeSelf());
    EXPECT_TRUE(list->m_RowParts[6].useButton->activeSelf());  // the former face can be worn again
    EXPECT_EQ(BuyEvents("Face_9"), 1);
    EXPECT_TRUE(eng::GameObject::Find("PurchaseEndDialog")->activeInHierarchy());
    // The coin label is read after one more frame, which gives the screen its update with the new
    // balance.
    Step();
    EXPECT_EQ(
        Under(eng::GameObject::Find("ShopRoot"), "ShopMenuGUI/Coin")->GetComponent<eng::SpriteText>()->text(),
        "0");
    // The save is read back without the test asking for one, so the purchase itself must have
    // written both the owned flag and the new balance.
    const auto disk = Reread();
    EXPECT_TRUE(disk->playerData->getFacePurchased(face));
    EXPECT_EQ(disk->playerData->Money(), 0);
}

// Opens the boat dialog by touch and compares its speed, acceleration and steering bars with the
// shop table's lengths, then opens it for another boat to see that the lengths are set anew.
TEST_F(ShopScenario, TheBoatDialogStretchesItsThreeBarsToTheTablesLengthsAndKeepsTheirEnds) {
    ASSERT_NO_FATAL_FAILURE(EnterShop());
    const int boat = 1;  // on screen below the equipped boat 0
    player().setEquipBoat(BoatType::Boat00);
    player().setBoatPurchasedFlag(boat, false);
    ASSERT_NO_FATAL_FAILURE(Tap(Icon(ShopGUIManager::BoatIndex)));
    auto* list = Category(ShopGUIManager::BoatIndex)->GetComponent<DressPurchaseGUI>();
    const ShopInfoTbl::ShopInfo info = list->m_ShopInfoTbl->getShopInfo();
    DressPurchaseGUI::RowParts& parts = list->m_RowParts[boat];
    ASSERT_NO_FATAL_FAILURE(Tap(parts.tryButton.Get()));
    ASSERT_NO_FATAL_FAILURE(Tap(parts.purchaseButton.Get()));
    DressPurchaseDialogGUI* dialog = list->m_Dialog.Get();
    ASSERT_TRUE(dialog && dialog->gameObject()->activeInHierarchy());
    Step();  // the end pieces follow in the frame's late step
    struct Bar {
        eng::Transform* main;
        eng::Transform* end;
        float length;
    };
    // Each entry pairs a bar and its end piece with the length the table gives for this boat, so
    // one loop checks the three of them.
    const Bar bars[] = {
        {dialog->m_SpeedBarMain.Get(), dialog->m_SpeedBarRight.Get(), info.speedParamScale.Get(boat)},
        {dialog->m_AccelBarMain.Get(), dialog->m_AccelBarRight.Get(), info.accelParamScale.Get(boat)},
        {dialog->m_SteeringBarMain.Get(), dialog->m_SteeringBarRight.Get(),
         info.steeringParamScale.Get(boat)}};
    for (const Bar& bar : bars) {
        // The references are checked before use, and the length must be above 0: a bar scaled to 0
        // has no inverse, so the product below could not be 1. For example, a bar at 0.5 needs its
        // end piece at 2.
        ASSERT_TRUE(bar.main && bar.end);
        ASSERT_GT(bar.length, 0.0f);
        EXPECT_FLOAT_EQ(bar.main->localScale().x, bar.length);
        // The end piece is drawn at its own size: its scale undoes the bar's.
        EXPECT_NEAR(bar.main->localScale().x * bar.end->localScale().x, 1.0f, 1e-5f);
    }
    // Another boat, other lengths; the faces' dialog has no bars at all.
    ASSERT_NO_FATAL_FAILURE(Tap(Under(dialog->gameObject(), "Window/CancelButton")));
    // Opened directly by number, without trying boat 5 on in the list first. The bar is read in
    // the same frame, so OpenDialog itself must set its length.
    dialog->OpenDialog(5);
    EXPECT_FLOAT_EQ(dialog->m_SpeedBarMain->localScale().x, info.speedParamScale.Get(5));
    auto* faces = Category(ShopGUIManager::FaceIndex)->GetComponent<DressPurchaseGUI>();
    // Boats and faces use the same dialog class, and in the faces' dialog the bar reference is
    // empty. Code in that class has to check the bars before it scales them.
    EXPECT_FALSE(faces->m_Dialog->m_SpeedBarMain);
}

TEST_F(ShopScenario, ALureIsStrengthenedStepByStepToTenAndItsTopViewCannotBuy) {
    ASSERT_NO_FATAL_FAILURE(EnterShop());
    player().setLureLv(0, 1);
    auto* list = Category(ShopGUIManager::LureIndex)->GetComponent<LureStrengtheningGUI>();
    const ShopInfoTbl::ShopInfo prices = list->m_ShopInfotbl->getShopInfo();
    int total = 0;
    // The price of going from level n to n + 1 stands at index n - 1, so nine steps use indexes 0
    // to 8: level 1 to 2 reads index 0, level 9 to 10 reads index 8.
    for (int level = 1; level <= 9; ++level) total += prices.strengtheningLureCoin.Get(level - 1);
    // Exactly the sum of the nine prices. A step charged too high leaves a later one short of
    // coins, and one charged too low leaves a rest, which the check for 0 after the loop finds.
    player().Money(total);
    LureStrengtheningDialogGUI* dialog = list->m_Dialog.Get();
    for (int level = 1; level <= 9; ++level) {
        SCOPED_TRACE(level);
        ASSERT_NO_FATAL_FAILURE(Tap(list->m_StrengthButton[0].Get()));
        ASSERT_TRUE(dialog->gameObject()->activeSelf());
        EXPECT_EQ(dialog->CurrentView(), LureStrengtheningDialogGUI::View::Strengthen);
        EXPECT_EQ(dialog->m_LureLv->text(),
                  "Lv" + std::to_string(level) + " → Lv" + std::to_string(level + 1));
        ASSERT_NO_FATAL_FAILURE(Tap(Under(dialog->gameObject(), "Window/StrengthButton")));
        EXPECT_EQ(player().getLureLv(0), level + 1);
        const std::string next = std::to_string(level + 1);
        // The message depends on the language in use, so the expected text is chosen the same way
        // and the test holds in either.
        EXPECT_EQ(dialog->m_StrengthText->text(), LanguageManager::Instance().IsJapanese()
                                                      ? "Lv" + next + "になりました！"
                                                      : "Became Lv" + next + "!");
        // The end notice is closed in every round, so that the next round starts from the list
        // with no window over it.
        ASSERT_NO_FATAL_FAILURE(Tap(Under(dialog->m_LureStrengtheningEndDialogGUI.Get(), "Window/OKButton")));
    }
    EXPECT_EQ(player().Money(), 0);
    // The action name carries the level reached, so this counts the last step alone. The spelling
    // must match what the game sends, letter for letter.
    EXPECT_EQ(BuyEvents("LuerLevelUp_PencilBait_Lv10"), 1);
    // The row swaps its strengthen button for the completed one by the end of this frame; both are
    // checked only after it.
    Step();
    EXPECT_FALSE(list->m_StrengthButton[0]->activeSelf());
    ASSERT_TRUE(list->m_StrengthCompButton[0]->activeSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(list->m_StrengthCompButton[0].Get()));
    EXPECT_EQ(dialog->CurrentView(), LureStrengtheningDialogGUI::View::Max);
    EXPECT_EQ(dialog->m_LurePurchaseNum->text(), "----");
    EXPECT_EQ(dialog->m_LureLv->text(), "Lv10");
    // Taps land on colliders, so a disabled collider keeps the button in view but out of reach.
    // This is what stops a purchase at the top level.
    EXPECT_FALSE(
        Under(dialog->gameObject(), "Window/StrengthButton")->GetComponent<eng::BoxCollider>()->enabled());
    // At level 10 there is no next level to preview, so the bar for the gain is scaled to nothing.
    EXPECT_FLOAT_EQ(dialog->m_AppealPowerNextBarMain->localScale().x, 0.0f);
}

// Checks the stock limit of 9 from both sides. With a pack of 3, a stock of 7 would become 10 and
// is refused, while a stock of 6 becomes 9 and is accepted.
TEST_F(ShopScenario, AnItemPackPastTheStockLimitOpensTheWarningAndChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(EnterShop());
    ASSERT_NO_FATAL_FAILURE(Tap(Icon(ShopGUIManager::ItemIndex)));
    eng::GameObject* listGo = Category(ShopGUIManager::ItemIndex);
    ItemInfoTbl* items = eng::FindObjectOfType<ItemInfoTbl>();
    ASSERT_TRUE(items);
    const ItemInfo info = items->getItemInfo(0);
    ASSERT_GT(info.purchaseNum, 0);
    player().setItemPossessionNum(0, 10 - info.purchaseNum);  // one past the limit with this pack
    // The coins cover the pack exactly, so a refusal can come only from the stock and not from a
    // shortage.
    player().Money(info.price);
    // The first row of the list belongs to item 0, the item whose stock and price are set above.
    // Another row order would make the test buy a different item.
    eng::GameObject* firstRow = Under(listGo, "Content")->transform()->GetChild(0)->gameObject();
    ASSERT_NO_FATAL_FAILURE(Tap(Under(firstRow, "BuyButton")));
    eng::GameObject* dialog = eng::GameObject::Find("ItemPurchaseDialogGUI");
    ASSERT_TRUE(dialog && dialog->activeInHierarchy());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(dialog, "Window/BuyButton")));
    EXPECT_TRUE(shop->m_PurchaseWarningGUI->activeSelf());
    EXPECT_EQ(player().getItemPossessionNum(0), 10 - info.purchaseNum);
    EXPECT_EQ(player().Money(), info.price);
    ASSERT_NO_FATAL_FAILURE(Tap(Under(shop->m_PurchaseWarningGUI.Get(), "Window/OKButton")));
    // One fewer in stock: the pack fits exactly, and the coins are all spent.
    player().setItemPossessionNum(0, 9 - info.purchaseNum);
    ASSERT_NO_FATAL_FAILURE(Tap(Under(firstRow, "BuyButton")));
    ASSERT_NO_FATAL_FAILURE(Tap(Under(dialog, "Window/BuyButton")));
    EXPECT_EQ(player().getItemPossessionNum(0), 9);
    EXPECT_EQ(player().Money(), 0);
    Step();
    EXPECT_EQ(Under(firstRow, "Stock")->GetComponent<eng::SpriteText>()->text(), "9");
}

// Fixture for the setup screen, which lives in the main menu's scene. A test installs its backend
// first and then calls EnterMenu, so that the menu already has its store when it comes up.
class SetupScreenScenario : public test::MenuFixture {
  protected:
    // From the title to the main menu with the once-a-day windows answered.
    void EnterMenu() {
        ASSERT_NO_FATAL_FAILURE(ReachMainMenu());
        manager = GameGUIManager::Instance();
        // The parent of the main menu also holds the stage select, condition select and setup
        // screens, so they can be reached by path from here whichever of them is shown.
        menuRoot = manager->mMainMenuGUI->gameObject()->transform()->parent()->gameObject();
        setting = Under(menuRoot, "SettingGUI")->GetComponent<SettingGUI>();
        ASSERT_TRUE(setting);
    }
    GameGUIManager* manager = nullptr;
    eng::GameObject* menuRoot = nullptr;
    SettingGUI* setting = nullptr;
};

// Walks the whole way by touch: free fishing, course, conditions, setup, then back out from the
// boat category and in again, to show that leaving restores the camera, view angle and lit icon
// before Go starts the outing.
TEST_F(SetupScreenScenario, FreeFishingGoesThroughTheSetupScreenToTheOuting) {
    test::InstallMemoryBackend();
    ASSERT_NO_FATAL_FAILURE(EnterMenu());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(manager->mMainMenuGUI->gameObject(), "FreeFishingButton")));
    ASSERT_TRUE(RunUntil([&] { return Under(menuRoot, "StageSelectGUI")->activeSelf(); }, 5.0f));
    // The home course, then Go on its conditions.
    ASSERT_NO_FATAL_FAILURE(Tap(Under(menuRoot, "StageSelectGUI/CourseIcon0")));
    ASSERT_TRUE(manager->m_ConditionSelectGUI->activeSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(manager->m_ConditionSelectGUI.Get(), "GoButton")));
    eng::GameObject* screen = setting->gameObject();
    ASSERT_TRUE(screen->activeSelf());
    EXPECT_FALSE(Under(menuRoot, "StageSelectGUI")->activeSelf());
    EXPECT_TRUE(setting->m_SettingCategory[SettingGUI::LureIndex]->activeSelf());
    EXPECT_TRUE(setting->m_FreeTitleSprite->activeSelf());
    EXPECT_FALSE(setting->m_MissionTitleSprite->activeSelf());
    EXPECT_TRUE(setting->m_Boat->activeSelf());
    const auto row =
        setting->m_SettingMenuTransTbl->getSettingMenuTransTbl(int(gm()->PlayerData().CourseType()));
    EXPECT_LT(ShopDistance(setting->m_MainCamera->transform()->position(), row.CameraNormalPos), 1e-3f);
    // The setup screen narrows the 3D camera to 45 degrees; after the back button the check is for
    // 60, so the narrow view must not leak into the menu.
    EXPECT_FLOAT_EQ(setting->m_Main3DCamera->fieldOfView(), 45.0f);

    // The boat category: the boat camera at its pose; back, and the lure icon is lit again.
    ASSERT_NO_FATAL_FAILURE(Tap(setting->m_CategoryIcon[SettingGUI::BoatIndex]->gameObject()));
    EXPECT_TRUE(setting->m_BoatCamera->activeSelf());
    EXPECT_FALSE(setting->m_MainCamera->activeSelf());
    EXPECT_EQ(gm()->SettingViewNum, GameManager::SettingView::Boat);
    ASSERT_NO_FATAL_FAILURE(Tap(Under(screen, "BackButton")));
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(Under(menuRoot, "ConditionSelectGUI")->activeSelf());
    // Back was pressed while the boat camera was the active one, so the screen has to hand the
    // view back to the main camera itself; otherwise the menu would stay without it.
    EXPECT_TRUE(setting->m_MainCamera->activeSelf());
    EXPECT_FLOAT_EQ(setting->m_Main3DCamera->fieldOfView(), 60.0f);
    ASSERT_NO_FATAL_FAILURE(Tap(Under(menuRoot, "ConditionSelectGUI/GoButton")));
    ASSERT_TRUE(screen->activeSelf());
    // The reopened screen gets one frame to refresh its icons before the lure icon is read.
    Step();
    EXPECT_EQ(setting->m_CategoryIcon[SettingGUI::LureIndex]->CurrentSpriteName().value_or(""),
              "button_shop_lure_on");

    ASSERT_NO_FATAL_FAILURE(Tap(Under(screen, "GoButton")));
    // Go switches this collider off when the outing really starts; the offline test expects it to
    // be enabled after a Go that was turned down.
    EXPECT_FALSE(setting->m_LoadeSceneHideBoxCollider->enabled());
    ASSERT_TRUE(ArriveAt("Demo", 8.0f));
    EXPECT_EQ(gm()->GameStatus(), GameManager::GameStatusNum::FreeFishing);
}

// The join flag and the scene change are separate results of Go: offline the flag still becomes 1,
// but no scene change begins and the error window opens.
TEST_F(SetupScreenScenario, TheTournamentGoOfflineSetsTheJoinFlagOpensTheErrorWindowAndLoadsNothing) {
    auto store = test::InstallMemoryBackend();
    ASSERT_NO_FATAL_FAILURE(EnterMenu());
    gm()->GameStatus(GameManager::GameStatusNum::Tournament);
    gm()->GetTournamentNum = 3;
    // Cleared first, so the 1 found after the tap can only come from this Go.
    gm()->setTournamentJoinFlag(3, 0);
    // As the lobby's Go does: the main menu is hidden under the setup screen.
    manager->ShowMainMenu(false);
    setting->gameObject()->SetActive(true);
    Step();
    // The connection is cut only now, after the menu has been entered online, so the tap on Go is
    // the step that meets the missing network.
    store->SetReachability(eng::net::Reachability::NotReachable);
    ASSERT_NO_FATAL_FAILURE(Tap(Under(setting->gameObject(), "GoButton")));
    EXPECT_EQ(gm()->getTournamentJoinFlag(3), 1);
    EXPECT_FALSE(gm()->IsSceneChanging());
    EXPECT_TRUE(setting->m_LoadeSceneHideBoxCollider->enabled());
    NetworkErrorDialog* dialog = NCMBEventManager::Instance()->ErrorWindow();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->gameObject()->activeInHierarchy());
}

// The counterpart of the offline test: the same tap with a working store sets the same flag, but
// begins the scene change and leaves the collider off. It ends there and does not wait for the
// next scene.
TEST_F(SetupScreenScenario, TheTournamentGoOnTheEmbeddedStoreStartsTheOuting) {
    // The store's file and its installation token both lie in the test's own data folder, so the
    // run starts from the seed records and shares nothing with other tests.
    eng::net::SqliteBackend::Options o;
    o.path = data().File("backend.db");
    o.installation = eng::net::LoadOrCreateInstallationId(data().Path());
    o.seed = [] { return BackendSchema::SeedRecords(); };
    // Installed before the menu is entered, so the calls made on the way there already go to this
    // store.
    eng::net::Net::Install(std::make_shared<eng::net::SqliteBackend>(BackendSchema::Schema(), o));
    ASSERT_NO_FATAL_FAILURE(EnterMenu());
    gm()->GameStatus(GameManager::GameStatusNum::Tournament);
    gm()->GetTournamentNum = 2;
    gm()->setTournamentJoinFlag(2, 0);
    // As the lobby's Go does: the main menu is hidden under the setup screen.
    manager->ShowMainMenu(false);
    setting->gameObject()->SetActive(true);
    Step();
    EXPECT_TRUE(setting->m_TournamentTitleSprite->activeSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(setting->gameObject(), "GoButton")));
    EXPECT_EQ(gm()->getTournamentJoinFlag(2), 1);
    EXPECT_TRUE(gm()->IsSceneChanging());
    EXPECT_FALSE(setting->m_LoadeSceneHideBoxCollider->enabled());
}

}  // namespace
}  // namespace tarn
