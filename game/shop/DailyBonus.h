// The daily bonus's rule: once a whole server day has passed since the last one, one prize of a
// seven-slot cycle (items or coins) is paid and saved. The main menu's window only shows the prize
// this class returns.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace tarn {

class GameManager;

class DailyBonus {
  public:
    static constexpr int SlotNum = 7;
    static constexpr const char* AssetPath = "Data/DailyBonusParams";

    // Designer values: the prize of each slot (an item kind below the item table's row count,
    // coins otherwise) and the size of every prize (that many items, or that many hundred coins).
    struct Params {
        std::array<int, SlotNum> m_ItemType{0, 1, 10, 2, 3, 10, 9};
        int m_ItemGetNum = 1;
    };
    // Reads the asset; a bad value is one log line and the value above.
    static Params Load();

    struct Prize {
        int slot = 0;       // EventBonusNum mod 7 before the payment
        bool coin = false;  // coins instead of an item
        int kind = 0;       // the item kind of an item prize
        int num = 0;        // items, or coins
    };
    // True when the slot's prize is an item of the table.
    static bool IsItemSlot(const Params& params, int slot, int itemRowNum);

    // The decision of the first main-menu frame. Without a usable network, or before a whole day
    // has passed (`days` from NCMBEventManager::BonusPassTime), nothing is paid. Otherwise the prize
    // is added, the stamp and the count move on and everything is saved before the prize is returned
    // for the window to show. `forcePay` is the debug build's endless bonus.
    static std::optional<Prize> Decide(GameManager& gm, const Params& params, int itemRowNum,
                                       bool networkUsable, int days, bool forcePay = false);
};

}  // namespace tarn
