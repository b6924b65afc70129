// The in-game item manager of the fishing scene. For now its item flag word and the values the fish
// read of the active items; prices, timers and the item windows come with the shop code.
#pragma once

#include "game/core/Singleton.h"

namespace tarn {

class ItemManager : public Singleton<ItemManager> {
  public:
    // The fish kind chosen for the appeal-up item; -255 while that item is off.
    int AppealBoosterTargetIndex = -255;
    // The fish kind the fish searcher looks for.
    int BigFishSearcherTargetIndex = 0;
    // The wide-appeal item's coefficient while it is active, else 1.
    float RangeUpBoosterCoefficient = 1.0f;
    float StrongHookCoefficient = 1.0f;

    // Any item of the mask (bit n for item n) is active.
    bool FlagCheck(int mask) const { return (mItemFlag & mask) != 0; }
    // Item n (0 to 9) is active; false for any other number.
    bool FlagCheckNum(int item) const { return item >= 0 && item < 10 && FlagCheck(1 << item); }
    // Stand-in: the target camera (item 2) makes every cast land on the aimed point.
    float SmartCastingCoefficient() const { return FlagCheckNum(2) ? 0.0f : 1.0f; }
    void FlagOn(int mask) { mItemFlag |= mask; }
    void FlagOff(int mask) { mItemFlag &= ~mask; }

  private:
    int mItemFlag = 0;
};

}  // namespace tarn
