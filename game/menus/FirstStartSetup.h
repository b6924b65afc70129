// What the first-launch setup gives a new player, kept apart from the player record until the
// tutorial prompt is answered: the starting coins and the free run of every face and clothes item.
// Commit writes them just before the prompt's save, so a launch that ends earlier (a kill, a pause
// that saves) leaves the record as it was and the next setup grants nothing twice.
#pragma once

#include "game/core/save/SaveData_PlayerData.h"

namespace tarn {

class FirstStartSetup {
  public:
    // The setup's entry: the starting coins are held for the prompt (once per setup).
    void GrantStartCoins();
    // The first opening of the face (clothes) list: every item counts as owned meanwhile.
    void OwnAllFaces() { mAllFaces = true; }
    void OwnAllClothes() { mAllClothes = true; }
    // The walk-through's end: only the equipped face and clothes stay owned.
    void TakeBackOwnership() { mAllFaces = mAllClothes = false, mTakenBack = true; }

    // What the screens show meanwhile.
    int ShownMoney(const SaveData::PlayerData& player) const;
    bool IsFaceOwned(const SaveData::PlayerData& player, int face) const;
    bool IsClothesOwned(const SaveData::PlayerData& player, int clothes) const;

    // Writes the coins (without the usual cap) and the ownership into the record, once; the caller
    // saves. The ownership is always the final one: the equipped face and clothes only.
    void Commit(SaveData::PlayerData& player);

    int PendingCoins() const { return mPendingCoins; }
    bool AllFaces() const { return mAllFaces; }
    bool AllClothes() const { return mAllClothes; }
    bool Committed() const { return mCommitted; }

  private:
    int mPendingCoins = 0;
    bool mAllFaces = false, mAllClothes = false, mTakenBack = false, mCommitted = false;
};

}  // namespace tarn
