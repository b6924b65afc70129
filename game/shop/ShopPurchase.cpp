/*
 * Prices goods and carries out purchases against the player's save data. The three buy methods
 * take the same path: check the number, the price and the coins, copy the player data, change it,
 * then call Pay. Pay takes the coins and waits for the save, and a result other than Bought makes
 * the caller put its copy back. Refusals before the copy leave the player data untouched.
 */
#include "game/shop/ShopPurchase.h"

#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

namespace {

// Indexed by lure number, so the order must follow the lure numbering. MaxLureLevel serves here as
// the number of lures as well as the top level, so changing it alters both limits.
constexpr std::string_view kShopLureTypeNames[ShopPurchase::MaxLureLevel] = {
    "PencilBait",  "DoublesViviShah", "FloatingMinnow", "ShallowCrank", "SuspendMinnow",
    "SpinnerBait", "DeepCrank",       "JiggingSpoon",   "RubberJig",    "CurlyTail"};

}  // namespace

int ShopPurchase::Count(Goods goods) {
    switch (goods) {
        case Goods::Boat:
            return SaveData::PlayerData::BoatNum;
        case Goods::Face:
            return SaveData::PlayerData::FaceNum;
        case Goods::Clothes:
            return SaveData::PlayerData::ClothesNum;
    }
    // A value outside the enum counts as an empty list, so the range checks built on this refuse
    // every index.
    return 0;
}

int ShopPurchase::Price(Goods goods, int index) const {
    if (index < 0 || index >= Count(goods)) return 0;
    const SharedArray<int>& prices = goods == Goods::Boat   ? m_Shop.boatPrice
                                     : goods == Goods::Face ? m_Shop.facePrice
                                                            : m_Shop.clothesPrice;
    return prices.Get(index);
}

ShopPurchase::BoatBars ShopPurchase::BoatBarScales(int boat) const {
    if (boat < 0 || boat >= Count(Goods::Boat)) return {};
    return {m_Shop.speedParamScale.Get(boat), m_Shop.accelParamScale.Get(boat),
            m_Shop.steeringParamScale.Get(boat)};
}

int ShopPurchase::LurePrice(int level) const {
    if (level <= 0) return LureBuyPrice;
    if (level >= MaxLureLevel) return -1;
    // The table starts at the step from level 1, hence the shift: level 1 reads entry 0 and level
    // 9 reads entry 8.
    return m_Shop.strengtheningLureCoin.Get(level - 1);
}

std::string ShopPurchase::LureTypeName(int lure) {
    if (lure < 0 || lure >= MaxLureLevel) return {};
    return std::string(kShopLureTypeNames[lure]);
}

std::string ShopPurchase::Action(Goods goods, int index) {
    const char* stem = goods == Goods::Boat ? "Boat_" : goods == Goods::Face ? "Face_" : "Clothes_";
    return stem + std::to_string(index);
}

// The action names the level reached, not the one left: lure 6 at level 3 gives
// "LuerLevelUp_DeepCrank_Lv4", and at level 0 "BuyLuer_DeepCrank". The caller must therefore pass
// the level read before the raise.
std::string ShopPurchase::LureAction(int lure, int levelBefore) {
    if (levelBefore <= 0) return "BuyLuer_" + LureTypeName(lure);
    return "LuerLevelUp_" + LureTypeName(lure) + "_Lv" + std::to_string(levelBefore + 1);
}

std::string ShopPurchase::ItemAction(int item) {
    // The check guards the name table; a number outside it yields the bare prefix.
    if (item < 0 || item >= SaveData::PlayerData::ItemTypeMaxNum) return "Item_";
    return "Item_" + std::string(Tarn3Define::Analytics_ItemName[item]);
}

ShopPurchase::Result ShopPurchase::Buy(Goods goods, int index) {
    // Price answers 0 for a bad number, which would pass the coin check as free goods, so the
    // range is tested here first.
    if (index < 0 || index >= Count(goods)) {
        eng::Log::Error(eng::Format("shop: no goods number {0} to buy", index));
        return Result::BadIndex;
    }
    GameManager& gm = *GameManager::Instance();
    const int price = Price(goods, index);
    if (gm.PlayerMoney() < price) return Result::CoinShortage;
    SaveData::PlayerData& player = gm.PlayerData();
    // A full copy, taken before the first setter, lets one assignment undo ownership and equipment
    // together.
    const SaveData::PlayerData before = player;
    switch (goods) {
        case Goods::Boat:
            player.setBoatPurchased(index);
            player.setEquipBoat(BoatType(index));
            break;
        case Goods::Face:
            player.setFacePurchased(index);
            player.setEquipFace(index);
            break;
        case Goods::Clothes:
            player.setClothesPurchased(index);
            player.setEquipClothes(index);
            break;
    }
    const Result paid = Pay(gm, price, Action(goods, index), "goods");
    if (paid != Result::Bought) player = before;
    return paid;
}

ShopPurchase::Result ShopPurchase::BuyLure(int lure) {
    if (lure < 0 || lure >= MaxLureLevel) {
        eng::Log::Error(eng::Format("shop: no lure number {0} to buy", lure));
        return Result::BadIndex;
    }
    GameManager& gm = *GameManager::Instance();
    SaveData::PlayerData& player = gm.PlayerData();
    // Read before addLureLv, because both the price and the analytics action depend on the old
    // level.
    const int level = player.getLureLv(lure);
    const int price = LurePrice(level);
    // This must come before the coin check: a price of -1 would pass it, and Pay would then add a
    // coin instead of taking one.
    if (price < 0) return Result::MaxLevel;
    if (gm.PlayerMoney() < price) return Result::CoinShortage;
    const SaveData::PlayerData before = player;
    player.addLureLv(lure);
    const Result paid = Pay(gm, price, LureAction(lure, level), "lure");
    if (paid != Result::Bought) player = before;
    return paid;
}

ShopPurchase::Result ShopPurchase::BuyItemPack(int item, const ItemInfo& info) {
    if (item < 0 || item >= SaveData::PlayerData::ItemTypeMaxNum) {
        eng::Log::Error(eng::Format("shop: no item number {0} to buy", item));
        return Result::BadIndex;
    }
    GameManager& gm = *GameManager::Instance();
    if (gm.PlayerMoney() < info.price) return Result::CoinShortage;
    SaveData::PlayerData& player = gm.PlayerData();
    const int stock = player.getItemPossessionNum(item);
    // A pack is refused whole, never trimmed: with a limit of 9, a stock of 7 takes a pack of 2
    // but not one of 3. With too few coins as well, the shortage is what gets reported.
    if (stock + info.purchaseNum > Tarn3Define::ItemNumMax) return Result::StockFull;
    const SaveData::PlayerData before = player;
    // The stock goes in unsaved; the payment's save writes both together.
    player.setItemPossessionNum(item, stock + info.purchaseNum);
    const Result paid = Pay(gm, info.price, ItemAction(item), "item pack");
    if (paid != Result::Bought) player = before;
    return paid;
}

ShopPurchase::Result ShopPurchase::Pay(GameManager& gm, int price, const std::string& action,
                                       const char* what) {
    // The caller must have recorded the goods by now, so that the save below holds both them and
    // the lowered coin count. On failure the coins are not added back here; that is left to the
    // caller's restore.
    gm.AddPlayerMoney(-price);
    // The done window is a promise that the purchase survives a kill, so the save must land first.
    if (!gm.GetSaveData().WaitForSave()) {
        eng::Log::Error(
            eng::Format("shop: the {0} ({1}) could not be saved; the purchase is undone", what, action));
        return Result::SaveFailed;
    }
    // The event and the cloud step come after the save, so an undone purchase triggers neither.
    eng::Host::Analytics().LogEvent("BuyItem", action, "Label", 0);
    gm.SetCloudData_SaveConnect();
    return Result::Bought;
}

}  // namespace tarn
