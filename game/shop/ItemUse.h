// The rules of using and buying items during an outing, below the item windows: where a tap on an
// item's icon leads, taking an item from the stock and switching it on, aiming the appeal booster
// and the big-fish searcher at a kind, buying a pack with the player's coins, and holding the
// rivals and the clock while a small window is open.
#pragma once

#include <string>

#include "game/core/tables/ItemInfo.h"
#include "game/core/types/GameManagerTypes.h"

namespace tarn {

class ItemManager;

struct ItemUse {
    static constexpr int AppealUpItem = 0, HighPerformanceMapItem = 5, ExtendedTimeItem = 9;
    // The kinds a booster can aim at: every fish kind but the small fish.
    static constexpr int AimKindNum = 12;

    // Where a tap on item n's icon leads.
    enum class Route {
        Nothing,       // item 9 in a tournament: no sound, no window
        Cancel,        // an active item other than 0 and 5: only "seCancel"
        Confirmation,  // active item 0 or 5: shows the kind it aims at
        Purchase,      // an empty stock
        Booster,       // items 0 and 5: choose the kind
        UseDialog,     // every other item
    };
    static Route IconTap(int item, bool tournament, bool active, int stock);
    static bool IsBoosterItem(int item) { return item == AppealUpItem || item == HighPerformanceMapItem; }
    static bool StopsOuting(Route route) { return route != Route::Nothing && route != Route::Cancel; }

    // The "USED ITEM" analytics action of item n ("" for a number outside 0 to 9).
    static const char* UsedItemAction(int item);
    // The text file of item n's description; item 9's names its extension of the mode's end.
    static std::string DescriptionFile(int item, GameManagerTypes::GameStatusNum mode);
    static std::string NameFile(int item);
    static std::string FishNameFile(int kind);

    // Takes one item n from the stock and switches it on (item 9 first drops a spent retry's
    // reward, item 5 starts its searcher afresh). False, changing nothing, without stock.
    static bool Use(ItemManager& items, int item);
    // Takes one booster item from the stock and aims it at the kind. False, changing nothing, for a
    // kind outside the fish kinds or without stock.
    static bool UseOnKind(ItemManager& items, int item, int kind);

    enum class Purchase { Bought, CoinShortage, Refused };
    // Pays one pack of item n from the player's coins and adds it to the stock (at most 9). Too few
    // coins change nothing; so does a pack the table gives no price or size.
    static Purchase Buy(int item, const ItemInfo& row);

    // The rivals and the outing clock stand still while a small item window is open.
    static void HoldOuting(bool hold);
    // A small window let the outing run again in this frame: the touch that closed it must not
    // also press the item window's icon that lies under it.
    static bool ReleasedThisFrame();
};

}  // namespace tarn
