// Builders of the shop's screens: the "Shop" scene, and the parts it shares with the main menu's
// setup screen (the player's boat with the angler, the item, boat, face, clothes and lure lists
// with their dialogs, and the notice windows the dialogs open).
#pragma once

#include "game/shop/ShopPurchase.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace tarn {

class ItemInfoTbl;
class LureStrengtheningDialogGUI;
class SettingMenuTransTbl;
class ShopInfoTbl;

namespace ShopScenes {

// The collection of the shop's sprites.
inline constexpr const char* Collection = "Shop";

// The boat shown on the water with the angler standing in it: a boat manager paints it, a player
// manager dresses the angler.
struct ShowBoat {
    eng::GameObject* boat = nullptr;
    eng::GameObject* angler = nullptr;
};
ShowBoat BuildShowBoat();

// What every list and dialog of a screen shares.
struct ListHosts {
    eng::GameObject* coinShortage = nullptr;
    eng::GameObject* purchaseWarning = nullptr;
    ShopInfoTbl* shop = nullptr;
    ItemInfoTbl* items = nullptr;
    SettingMenuTransTbl* poses = nullptr;
    eng::Transform* dialogs = nullptr;  // where the dialogs go, in front of the lists
};
// The screen's tables, on one object that stays active (the screens read them from their first
// enable on).
ListHosts BuildTables();
// The coin-shortage or stock-full window: a note and an OK that sends `method` to `target`.
eng::GameObject* BuildNotice(eng::Transform* parent, const char* name, const char* jp, const char* en,
                             eng::GameObject* target, const char* method);

// The tables, the dialogs' place and the two notice windows under `parent`, whose OKs send
// "CloseCoinShortageGUI" and "ClosePurchaseWarningGUI" to `closer` (the screen's manager).
ListHosts BuildHosts(eng::Transform* parent, eng::GameObject* closer);

struct ListPanel {
    eng::GameObject* panel = nullptr;
    eng::Transform* content = nullptr;  // its local y is the list's offset
};
ListPanel BuildItemList(eng::Transform* parent, const ListHosts& hosts);
ListPanel BuildGoodsList(eng::Transform* parent, ShopPurchase::Goods goods, const ListHosts& hosts);
ListPanel BuildLureList(eng::Transform* parent, const ListHosts& hosts);
// The lure buy and strengthen dialog with its done window, whose OK sends `endMethod` to `endTarget`;
// the outing's equip window opens it too.
LureStrengtheningDialogGUI* BuildLureDialog(const ListHosts& hosts, eng::GameObject* endTarget,
                                            const char* endMethod);

}  // namespace ShopScenes
}  // namespace tarn
