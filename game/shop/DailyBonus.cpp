/*
 * Reads the prize cycle, then decides, pays and records a bonus in one call. Decide makes its
 * refusals before it changes anything, so a refused call leaves the save as it was. The caller
 * supplies the network state, the days passed and the item row count.
 */
#include "game/shop/DailyBonus.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Format.h"
#include "engine/host/Host.h"
#include "game/core/GameManager.h"
#include "game/core/save/DateTime.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/tables/TableJsonReader.h"

namespace tarn {

DailyBonus::Params DailyBonus::Load() {
    Params params;
    const std::optional<nlohmann::json> json = TableJsonReader::LoadAsset(AssetPath);
    if (!json) return params;
    TableJsonReader r(AssetPath);
    const std::vector<int> types = r.IntArray(*json, "", "m_ItemType", SlotNum, 0, 99);
    // Copied only after a good read, so a bad list leaves the default slots whole.
    if (r.Ok()) std::copy(types.begin(), types.end(), params.m_ItemType.begin());
    // Five hundred coins or five items at most: the labels go no further.
    params.m_ItemGetNum = r.Int(*json, "", "m_ItemGetNum", 1, 5);
    if (params.m_ItemGetNum < 1) params.m_ItemGetNum = 1;
    return params;
}

bool DailyBonus::IsItemSlot(const Params& params, int slot, int itemRowNum) {
    // With 10 item rows, kinds 0 to 9 are items and 10 means coins. The slot is tested first,
    // which keeps the index inside the array.
    return slot >= 0 && slot < SlotNum && params.m_ItemType[size_t(slot)] < itemRowNum;
}

std::optional<DailyBonus::Prize> DailyBonus::Decide(GameManager& gm, const Params& params, int itemRowNum,
                                                    bool networkUsable, int days, bool forcePay) {
    if (!networkUsable) return std::nullopt;
    // forcePay skips only the wait for a day; without a network nothing is paid even then.
    if (days <= 0 && !forcePay) return std::nullopt;
    gm.BonusDayTime(gm.NowDayTime());
    // A damaged count never reaches a slot outside the cycle.
    const int count = gm.EventBonusNum() < 0 ? 0 : gm.EventBonusNum();
    Prize prize;
    prize.slot = count % SlotNum;
    SaveData::PlayerData& player = gm.PlayerData();
    if (IsItemSlot(params, prize.slot, itemRowNum)) {
        prize.kind = params.m_ItemType[size_t(prize.slot)];
        prize.num = params.m_ItemGetNum;
        player.addItemPossessionNum(prize.kind, prize.num);
    } else {
        prize.coin = true;
        prize.num = params.m_ItemGetNum * 100;
        // The bonus's coins go past the usual cap and do not count as earned.
        const int64_t money = int64_t(player.Money()) + prize.num;
        // The sum is made in 64 bits, so a balance near INT32_MAX stops there instead of wrapping
        // below zero.
        player.Money(money > INT32_MAX ? INT32_MAX : int(money));
    }
    gm.BonusDayTime(gm.NowDayTime());
    // The running count is stored, not the slot: 6 pays the last slot, 7 starts again at slot 0.
    gm.EventBonusNum(count + 1);
    gm.Save();
    eng::Host::Analytics().LogEvent("BONUS", eng::Format(" bonus{0}", prize.slot), "Label", 0);
    return prize;
}

}  // namespace tarn
