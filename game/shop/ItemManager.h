// The in-game item manager of the fishing scene: which of the ten items are in effect, the effect
// timers that count down in game minutes while the outing clock runs, and the values the fish, the
// angler, the cameras and the HUD read of the active items (the ItemState record).
#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/core/tables/ItemInfoTbl.h"
#include "game/core/types/ItemState.h"

namespace tarn {

class ItemManager : public Singleton<ItemManager>, public ItemState {
  public:
    enum class ItemName {
        Item00,
        Item01,
        Item02,
        Item03,
        Item04,
        Item05,
        Item06,
        Item07,
        Item08,
        Item09,
        Num
    };
    static constexpr int ItemFlag00 = 1, ItemFlag01 = 2, ItemFlag02 = 4, ItemFlag03 = 8, ItemFlag04 = 16,
                         ItemFlag05 = 32, ItemFlag06 = 64, ItemFlag07 = 128, ItemFlag08 = 256,
                         ItemFlag09 = 512;
    // Items 0 to 8 run a timer; item 9 lasts to the end of the outing.
    static constexpr int TimedItemNum = 9;
    // Every timer's value until the first frame, and the searcher's after a reset.
    static constexpr float ItemEffectTime = 60.0f;
    // The outing clock's pace: game minutes per second of scaled time.
    static constexpr float GameMinutesPerSecond = 0.33f;

    // The calls the countdown makes into the scene: the target mode, the sonar, the big-fish
    // searcher and the checks of the clock and the boat camera. The real calls are installed by
    // default; a test may swap them and restore them with Restore.
    struct SceneCalls {
        bool (*clockRuns)();
        bool (*boatCameraActive)();
        void (*startTargetMode)();
        void (*endTargetMode)();
        void (*sonarIconUpdate)();
        void (*itemBassSearcher)();
        void (*bigBassSearcherEffectOut)();
        static SceneCalls Real();
    };
    static inline SceneCalls s_Calls = SceneCalls::Real();

    // The item table (a scene reference; found in the scene when it is not set).
    eng::Ref<ItemInfoTbl> m_ItemInfo;
    // The frame in which a small item window last let the outing run (ItemUse::HoldOuting).
    int HoldReleaseFrame = -1;

    float ReturnItemTimer(int itemNum) const;
    ItemInfo Row(int itemNum) const;
    // The effect time of an item's row in game minutes (a row without time reads ItemEffectTime).
    float FullTime(int itemNum) const;
    void ResetBigBassSearcher();
    // The landing and the retrieve panel call it; it changes nothing.
    void TemporaryEffectOff() {}

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void TimerStep(float dt);
    void PublishCoefficients();
    float RowCoefficient(int itemNum) const;

    std::array<float, TimedItemNum> mTimer{};
    std::array<float, TimedItemNum> mFullTime{};
    bool mIsUseBigBassSearcher = false;
    bool mIsInitTargetCamera = false;
    bool mIsInitWideSonar = false;
};

}  // namespace tarn
