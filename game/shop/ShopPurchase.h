// Every coin purchase of the shop, the setup screen and the outing's lure buy: boats, faces, clothes,
// lures (bought, then strengthened level by level to 10) and item packs. The goods are recorded
// first and the coins paid after, in one save that is on disk before the caller shows it done; a
// save that fails puts the record back as it was, so nothing is ever half bought.
#pragma once

#include <string>

#include "game/core/tables/ItemInfo.h"
#include "game/core/tables/ShopInfoTbl.h"

namespace tarn {

class GameManager;

class ShopPurchase {
  public:
    enum class Result { Bought = 0, CoinShortage, StockFull, MaxLevel, SaveFailed, BadIndex };
    enum class Goods { Boat = 0, Face, Clothes };

    // An unowned lure costs this, whatever the table says; it then stands at level 1.
    static constexpr int LureBuyPrice = 1000;
    static constexpr int MaxLureLevel = 10;

    explicit ShopPurchase(ShopInfoTbl::ShopInfo shop) : m_Shop(std::move(shop)) {}

    // How many boats, faces or clothes there are.
    static int Count(Goods goods);
    // The price of a boat, face or clothes; 0 for a number outside its list.
    int Price(Goods goods, int index) const;
    // What raising lure `lure` from `level` costs: the buy price at 0, the table's step from 1 to 9,
    // -1 at the top.
    int LurePrice(int level) const;
    // The boat dialog's three bar lengths (x scales) for a boat; 0 for a number outside the six.
    struct BoatBars {
        float speed = 0.0f, accel = 0.0f, steering = 0.0f;
    };
    BoatBars BoatBarScales(int boat) const;

    // Owns and equips the goods, then pays.
    Result Buy(Goods goods, int index);
    // Buys the lure at level 0, else raises it by one level.
    Result BuyLure(int lure);
    // One pack of `item`: refused when the coins fall short (checked first) or the stock would pass 9.
    Result BuyItemPack(int item, const ItemInfo& info);

    // The analytics actions of "BuyItem".
    static std::string Action(Goods goods, int index);
    static std::string LureAction(int lure, int levelBefore);
    static std::string ItemAction(int item);
    // The lure type's enumerator name ("DeepCrank"); empty outside the ten.
    static std::string LureTypeName(int lure);

  private:
    Result Pay(GameManager& gm, int price, const std::string& action, const char* what);

    ShopInfoTbl::ShopInfo m_Shop;
};

}  // namespace tarn
