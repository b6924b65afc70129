// The in-game items as the outing reads them: the ten items' numbers, the flag word (bit n for item
// n) and the kinds and coefficients of the active items. The item manager is this record and writes
// it; the fish, the angler and the cameras, which sit below the item manager's area, read the
// scene's record through Scene.
#pragma once

namespace tarn {

enum class ItemType {
    AppealUp = 0,
    WideAppeal = 1,
    TargetCamera = 2,
    WideSonar = 3,
    HighPerformanceSonar = 4,
    HighPerformanceMap = 5,
    ProfessionalRod = 6,
    PowerReel = 7,
    StrongHook = 8,
    ExtendedTime = 9,
};

class ItemState {
  public:
    static constexpr int ItemTypeNum = 10;

    // The fish kind chosen for the appeal-up item; -255 while that item is off.
    int AppealBoosterTargetIndex = -255;
    // The fish kind the fish searcher looks for.
    int BigFishSearcherTargetIndex = 0;
    // The wide-appeal item's coefficient while it is active, else 1.
    float RangeUpBoosterCoefficient = 1.0f;
    float StrongHookCoefficient = 1.0f;
    // The power reel's coefficient while it is active, else 1; the rod's power is ten times it.
    float HighPowerReelCoefficient = 1.0f;

    // Any item of the mask (bit n for item n) is active.
    bool FlagCheck(int mask) const { return (mItemFlag & mask) != 0; }
    // Item n (0 to 9) is active; false for any other number.
    bool FlagCheckNum(int item) const { return item >= 0 && item < ItemTypeNum && FlagCheck(1 << item); }
    bool IsActive(ItemType item) const { return FlagCheckNum(static_cast<int>(item)); }
    // The target camera makes every cast land on the aimed point: no scatter while it is on.
    float SmartCastingCoefficient() const { return IsActive(ItemType::TargetCamera) ? 0.0f : 1.0f; }
    void FlagOn(int mask) { mItemFlag |= mask; }
    void FlagOff(int mask) { mItemFlag &= ~mask; }

    // The scene's record (its item manager's), or null while the scene has none. The item manager
    // installs the lookup at its creation; it never creates a manager.
    using SceneLookup = const ItemState* (*)();
    static const ItemState* Scene() { return s_Lookup ? s_Lookup() : nullptr; }
    static void InstallSceneLookup(SceneLookup lookup) { s_Lookup = lookup; }

  private:
    int mItemFlag = 0;
    static inline SceneLookup s_Lookup = nullptr;
};

}  // namespace tarn
