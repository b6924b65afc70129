/*
 * Turns present codes into coins and the release list into items, with GameManager's flags telling
 * which coin present waits. Open chooses or drops a present but pays nothing; Close pays what Open
 * returned without checking again, so call it once for each Shown. The release items take a
 * separate path, guarded by a mark in the save.
 */
#include "game/shop/CoinPresent.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/tables/TableJsonReader.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

CoinPresent::Code CoinPresent::Decode(int code) {
    Code c;
    // A negative code would take coins away: it shows and pays nothing.
    if (code <= 0) return c;
    // Code 2000015 gives kind 2 and 15 x 100 = 1500 coins. The digits between the two parts are
    // ignored, and 99900 coins is the most a code can give.
    c.kind = code / Tarn3Define::CoinPresentMessage;
    c.coins = (code % Tarn3Define::CoinPresentNum) * 100;
    return c;
}

CoinPresent::Params CoinPresent::Load() {
    Params params;
    const std::optional<nlohmann::json> json = TableJsonReader::LoadAsset(AssetPath);
    // Without the asset the defaults stand, the default item rows included.
    if (!json) return params;
    TableJsonReader r(AssetPath);
    params.mRewardDays = r.Int(*json, "", "mRewardDays", 0, 100000);
    params.mReceiptPeriod = r.Int(*json, "", "mReceiptPeriod", 0, 100000);
    // The default rows go first, so the asset's rows replace them instead of adding to them; an
    // asset with no row list leaves none.
    params.mPresentItemData.clear();
    if (const nlohmann::json* rows = r.Array(*json, "", "mPresentItemData")) {
        for (size_t i = 0; i < rows->size(); ++i) {
            const std::string at = TableJsonReader::Join("mPresentItemData", i);
            PresentItemData d;
            d.itemName = r.Int((*rows)[i], at, "itemName", 0, SaveData::PlayerData::ItemTypeMaxNum - 1);
            d.itemNum = r.Int((*rows)[i], at, "itemNum", 0, Tarn3Define::ItemNumMax);
            params.mPresentItemData.push_back(d);
        }
    }
    return params;
}

std::optional<CoinPresent::Shown> CoinPresent::Open(GameManager& gm, const Params& params,
                                                    int remainReleaseDays) {
    Shown shown;
    SaveData::PlayerData& player = gm.PlayerData();
    // Only one present is handled per call: while this flag is up, a personal present keeps its
    // own flag and waits for a later call.
    if (gm.AllCoinPresentFlag) {
        shown.code = Decode(player.AllCoinPresent());
    } else if (gm.PersonCoinPresentFlag) {
        shown.personal = true;
        shown.code = Decode(player.PersonCoinPresent());
    } else {
        return std::nullopt;
    }
    // remainReleaseDays counts up from the release. With mRewardDays 30, day 29 still pays and day
    // 30 lapses; the other kinds have no time limit.
    const bool lapsed =
        shown.code.kind == int(ItemListIndex::ReleasePresent) && remainReleaseDays >= params.mRewardDays;
    if (lapsed || shown.code.coins <= 0) {
        // A lapse is expected and stays silent; only a code without coins is logged. Both clear
        // the flag, or the same present would be picked again.
        if (!lapsed) eng::Log::Error("CoinPresent: the present's code gives no coins; it is dropped");
        (shown.personal ? gm.PersonCoinPresentFlag : gm.AllCoinPresentFlag) = false;
        return std::nullopt;
    }
    if (shown.code.kind != 0)
        shown.descriptionFile = "common/coin_present_text_" + Utility::TwoDigits(shown.code.kind);
    return shown;
}

void CoinPresent::Close(GameManager& gm, const Shown& shown) {
    (shown.personal ? gm.PersonCoinPresentFlag : gm.AllCoinPresentFlag) = false;
    gm.AddPlayerMoney(shown.code.coins);
    gm.Save();
}

bool CoinPresent::ReleasePresentDue(GameManager& gm, const Params& params, int remainReleaseDays) {
    return remainReleaseDays < params.mReceiptPeriod && !gm.PlayerData().ReleaseMemorialFlag();
}

bool CoinPresent::GiveReleasePresent(GameManager& gm, const Params& params, int remainReleaseDays) {
    if (!ReleasePresentDue(gm, params, remainReleaseDays)) return false;
    SaveData::PlayerData& player = gm.PlayerData();
    for (const PresentItemData& d : params.mPresentItemData)
        player.addItemPossessionNum(d.itemName, d.itemNum);
    // Marked after the items are added and before the save, so one save holds both and a later
    // call finds nothing due.
    player.ReleaseMemorialFlag(true);
    gm.Save();
    return true;
}

std::vector<std::string> CoinPresent::RewardConfirmationTexts() {
    std::vector<std::string> texts;
    for (int coins : Tarn3Define::TournamentRewardCoin) texts.push_back(eng::Format("×{0}", coins));
    return texts;
}

}  // namespace tarn
