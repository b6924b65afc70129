/*
 * Decides what a tap on an item does and carries out using, aiming and buying. Each action checks
 * its arguments before it touches the stock or the coins, so a refused call leaves both as they
 * were. Switching on means raising the item's flag in ItemManager, whose countdown then starts the
 * effect. HoldOuting and ReleasedThisFrame work as a pair through the frame number stored in
 * ItemManager.
 */
#include "game/shop/ItemUse.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "game/ads/AdmobRewardManager.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/outing/StageFlow.h"
#include "game/shop/ItemManager.h"

namespace tarn {

namespace {

// The position is the item number, so the order must match the items.
constexpr const char* kUsedItemActions[Tarn3Define::ItemKindMax] = {
    "Appeal Up",   "Wide Appeal",      "Target",     "Wide Sonar",  "Hi Spec Sonar",
    "Hi Spec Map", "Professional Rod", "Power Reel", "Strong Hook", "Time Extend"};

bool ItemNumberKnown(int item, const char* what) {
    if (item >= 0 && item < Tarn3Define::ItemKindMax) return true;
    eng::Log::Error(
        eng::Format("ItemUse: {0} of item {1}, which does not exist; nothing changes", what, item));
    return false;
}

// One item from the stock; false when there is none, so an item is never used for free.
bool TakeFromStock(int item) {
    // Callers make this their last check, since the item is gone once it returns true.
    SaveData::PlayerData& player = GameManager::Instance()->PlayerData();
    if (player.getItemPossessionNum(item) <= 0) {
        eng::Log::Error(eng::Format("ItemUse: item {0} is used with none in stock; nothing changes", item));
        return false;
    }
    player.addItemPossessionNum(item, -1);
    return true;
}

}  // namespace

// The order of the tests matters: an active item is handled before the stock is looked at, so item
// 5 in effect with a stock of 0 leads to Confirmation, not Purchase. Item 3, inactive with 2 in
// stock, passes every test and gets UseDialog.
ItemUse::Route ItemUse::IconTap(int item, bool tournament, bool active, int stock) {
    if (tournament && item == ExtendedTimeItem) return Route::Nothing;
    if (active) return IsBoosterItem(item) ? Route::Confirmation : Route::Cancel;
    if (stock <= 0) return Route::Purchase;
    return IsBoosterItem(item) ? Route::Booster : Route::UseDialog;
}

const char* ItemUse::UsedItemAction(int item) {
    return item >= 0 && item < Tarn3Define::ItemKindMax ? kUsedItemActions[item] : "";
}

std::string ItemUse::NameFile(int item) {
    return "common/item_name_" + Utility::TwoDigits(item);
}

std::string ItemUse::FishNameFile(int kind) {
    return "common/fish_name_" + Utility::TwoDigits(kind);
}

std::string ItemUse::DescriptionFile(int item, GameManagerTypes::GameStatusNum mode) {
    std::string file = "common/item_description_" + Utility::TwoDigits(item);
    // Only item 9 has a text per mode: the ending for 60 in free fishing and the one for 30 in all
    // other modes.
    if (item == ExtendedTimeItem)
        file +=
            std::string(mode == GameManagerTypes::GameStatusNum::FreeFishing ? Tarn3Define::TextFileName_60
                                                                             : Tarn3Define::TextFileName_30);
    return file;
}

bool ItemUse::Use(ItemManager& items, int item) {
    // The number is checked first, and the short circuit keeps an unknown item away from the stock
    // and from the arrays indexed below.
    if (!ItemNumberKnown(item, "a use") || !TakeFromStock(item)) return false;
    eng::Host::Analytics().LogEvent("USED ITEM", UsedItemAction(item), "Label", 0);
    if (item == ExtendedTimeItem) AdmobRewardManager::Instance().ChkisReward();
    // The reset restarts the searcher's timer and lets its start call run again; the flag raised
    // next is what makes the countdown act on it.
    if (item == HighPerformanceMapItem) items.ResetBigBassSearcher();
    items.FlagOn(Tarn3Define::ItemFlags[item]);
    GameManager::Instance()->SetCloudData_SaveConnect();
    return true;
}

bool ItemUse::UseOnKind(ItemManager& items, int item, int kind) {
    if (!IsBoosterItem(item)) {
        eng::Log::Error(eng::Format("ItemUse: item {0} cannot be aimed at a kind; nothing changes", item));
        return false;
    }
    // Valid kinds are 0 to 11. The check precedes TakeFromStock so that a wrong kind costs no
    // item.
    if (kind < 0 || kind >= AimKindNum) {
        eng::Log::Error(eng::Format(
            "ItemUse: item {0} aimed at kind {1}, which is no fish kind; nothing changes", item, kind));
        return false;
    }
    if (!TakeFromStock(item)) return false;
    eng::Host::Analytics().LogEvent("USED ITEM", UsedItemAction(item), "Label", 0);
    // IsBoosterItem has let only items 0 and 5 through, so the other branch is item 0.
    if (item == HighPerformanceMapItem) {
        items.FlagOn(Tarn3Define::ItemFlags[HighPerformanceMapItem]);
        items.BigFishSearcherTargetIndex = kind;
    } else {
        items.FlagOn(Tarn3Define::ItemFlags[AppealUpItem]);
        items.AppealBoosterTargetIndex = kind;
    }
    return true;
}

ItemUse::Purchase ItemUse::Buy(int item, const ItemInfo& row) {
    if (!ItemNumberKnown(item, "a purchase")) return Purchase::Refused;
    // A pack of zero or fewer items is refused before any coins are taken.
    if (row.purchaseNum <= 0) {
        eng::Log::Error(
            eng::Format("ItemUse: item {0}'s pack holds {1} items; nothing is sold", item, row.purchaseNum));
        return Purchase::Refused;
    }
    GameManager* gm = GameManager::Instance();
    // Coins equal to the price are enough: 30 coins buy a pack at 30 and leave 0.
    if (gm->PlayerMoney() < row.price) return Purchase::CoinShortage;
    gm->AddPlayerMoney(-row.price);
    gm->PlayerData().addItemPossessionNum(item, row.purchaseNum);
    return Purchase::Bought;
}

void ItemUse::HoldOuting(bool hold) {
    // Both calls take the inverse of hold. Stopping the outing clock also stops the item timers,
    // because ItemManager steps them only while that clock runs.
    GameManager::Instance()->NpcPauseFlag(!hold);
    if (StageFlow* flow = StageFlow::Find()) flow->IsTimeTimer(!hold);
    // Only a release is stamped; opening a window leaves the last frame number alone.
    if (ItemManager* items = ItemManager::Find(); items && !hold)
        items->HoldReleaseFrame = eng::Time::frameCount();
}

bool ItemUse::ReleasedThisFrame() {
    const ItemManager* items = ItemManager::Find();
    // The stamp matches for the rest of the release frame and stops matching by itself in the
    // next, so nothing has to clear it. Its first value, -1, equals no frame count.
    return items && items->HoldReleaseFrame == eng::Time::frameCount();
}

}  // namespace tarn
