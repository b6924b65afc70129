/*
 * Holds the first-launch gifts in memory and answers what the player has meanwhile, until Commit
 * moves the result into the player record. The queries combine the record with the pending coins
 * and the ownership flags, so screens should ask here rather than read the record directly.
 */
#include "game/menus/FirstStartSetup.h"

#include <climits>
#include <cstdint>

#include "engine/core/Log.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

void FirstStartSetup::GrantStartCoins() {
    // Before the commit a repeated call assigns the same amount rather than adding to it;
    // afterwards it must not refill the pending coins.
    if (mCommitted) return;
    mPendingCoins = Tarn3Define::FastStartCoin;
}

int FirstStartSetup::ShownMoney(const SaveData::PlayerData& player) const {
    // Added in 64 bits because two ints can overflow: 2147483600 + 100 is 2147483700, which is
    // then held at INT_MAX, 2147483647.
    const int64_t sum = int64_t(player.Money()) + mPendingCoins;
    return sum > INT_MAX ? INT_MAX : int(sum);
}

bool FirstStartSetup::IsFaceOwned(const SaveData::PlayerData& player, int face) const {
    if (face < 0 || face >= SaveData::PlayerData::FaceNum) return false;
    // The order decides: a list opened to everything wins over the take-back, and the take-back
    // wins over the recorded purchases.
    if (mAllFaces) return true;
    if (mTakenBack) return face == player.getEquipFace();
    return player.getFacePurchased(face);
}

bool FirstStartSetup::IsClothesOwned(const SaveData::PlayerData& player, int clothes) const {
    if (clothes < 0 || clothes >= SaveData::PlayerData::ClothesNum) return false;
    if (mAllClothes) return true;
    if (mTakenBack) return clothes == player.getEquipClothes();
    return player.getClothesPurchased(clothes);
}

void FirstStartSetup::Commit(SaveData::PlayerData& player) {
    if (mCommitted) {
        eng::Log::Warning("FirstStartSetup: the first-launch gifts were already written; nothing is added");
        return;
    }
    mCommitted = true;
    // Must run before the pending coins are cleared, because ShownMoney adds them in.
    player.Money(ShownMoney(player));
    mPendingCoins = 0;
    const int face = player.getEquipFace(), clothes = player.getEquipClothes();
    // Every flag is written, not just the equipped one, so purchases recorded earlier are cleared
    // too.
    for (int i = 0; i < SaveData::PlayerData::FaceNum; ++i) player.setFacePurchasedFlag(i, i == face);
    for (int i = 0; i < SaveData::PlayerData::ClothesNum; ++i)
        player.setClothesPurchasedFlag(i, i == clothes);
    mAllFaces = mAllClothes = false;
    mTakenBack = true;
}

}  // namespace tarn
