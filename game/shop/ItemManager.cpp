/*
 * Runs the countdown of the timed items and turns their flags into effects. Start reads the effect
 * times from the item table; Update then steps the timers while the outing clock runs and
 * publishes the coefficients. The flags of ItemState are the shared state: using an item only
 * raises its flag, and TimerStep notices it, starts the scene effect once and drops the flag when
 * the time is up. The scene is reached through s_Calls, whose default functions do nothing when
 * their target object is absent.
 */
#include "game/shop/ItemManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/fish/FishManager.h"
#include "game/hud/CommonGUI.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/StageFlow.h"

namespace tarn {

namespace {

constexpr int kAppealUpItem = 0, kWideAppealItem = 1, kTargetItem = 2, kWideSonarItem = 3, kSearcherItem = 5,
              kPowerReelItem = 7, kStrongHookItem = 8;

bool ItemClockRuns() {
    StageFlow* flow = StageFlow::Find();
    return flow && flow->IsTimeTimer();
}
bool ItemBoatCameraActive() {
    StageCameraManager* cameras = StageCameraManager::Find();
    return cameras && cameras->IsCameraActive(StageCameraManager::CameraType::BoatCamera);
}
void ItemStartTargetMode() {
    if (CommonGUI* common = CommonGUI::Find()) common->startTargetMode();
}
void ItemEndTargetMode() {
    if (CommonGUI* common = CommonGUI::Find()) common->endTargetMode();
}
void ItemSonarIconUpdate() {
    if (FishManager* fish = FishManager::Find()) fish->SonarIconUpdate();
}
void ItemBassSearcherCall() {
    if (FishManager* fish = FishManager::Find()) fish->ItemBassSearcher();
}
void ItemSearcherEffectOut() {
    if (FishManager* fish = FishManager::Find()) fish->BigBassSearcherEffectOut();
}

}  // namespace

ItemManager::SceneCalls ItemManager::SceneCalls::Real() {
    return {ItemClockRuns,       ItemBoatCameraActive, ItemStartTargetMode,  ItemEndTargetMode,
            ItemSonarIconUpdate, ItemBassSearcherCall, ItemSearcherEffectOut};
}

void ItemManager::Awake() {
    // Code that knows only ItemState reaches this manager through the lookup, which asks Find anew
    // on each call.
    InstallSceneLookup([]() -> const ItemState* { return Find(); });
    // The arrays begin at zero, and an active item whose timer is at zero would end on its first
    // step, so both hold a usable time before Start reads the table.
    mTimer.fill(ItemEffectTime);
    mFullTime.fill(ItemEffectTime);
}

ItemInfo ItemManager::Row(int itemNum) const {
    const ItemInfoTbl* table = m_ItemInfo.Get();
    return table ? table->getItemInfo(itemNum) : ItemInfo{};
}

float ItemManager::FullTime(int itemNum) const {
    return itemNum >= 0 && itemNum < TimedItemNum ? mFullTime[size_t(itemNum)] : 0.0f;
}

void ItemManager::Start() {
    if (!m_ItemInfo) m_ItemInfo = eng::FindObjectOfType<ItemInfoTbl>();
    if (!m_ItemInfo)
        eng::Log::Error("ItemManager: the scene has no item table; every item lasts 60 game minutes");
    for (int n = 0; n < TimedItemNum; ++n) {
        // The test below is written as a negation so that a NaN time is replaced as well as zero
        // or a negative one.
        float time = m_ItemInfo ? Row(n).time : ItemEffectTime;
        // A row without a time would end its item in the frame it starts: the standard hour instead.
        if (!(time > 0.0f)) {
            if (m_ItemInfo)
                eng::Log::Error(
                    eng::Format("ItemManager: item {0} has no effect time ({1}); it lasts {2} game "
                                "minutes",
                                n, time, ItemEffectTime));
            time = ItemEffectTime;
        }
        mFullTime[size_t(n)] = time;
        mTimer[size_t(n)] = time;
    }
    PublishCoefficients();
}

float ItemManager::ReturnItemTimer(int itemNum) const {
    return itemNum >= 0 && itemNum < TimedItemNum ? mTimer[size_t(itemNum)] : 0.0f;
}

void ItemManager::ResetBigBassSearcher() {
    // Clearing mIsUseBigBassSearcher makes the next TimerStep with the item on call
    // itemBassSearcher again, even if the item was already running.
    s_Calls.bigBassSearcherEffectOut();
    mTimer[kSearcherItem] = ItemEffectTime;
    mIsUseBigBassSearcher = false;
}

float ItemManager::RowCoefficient(int itemNum) const {
    // An inactive item yields the neutral factor 1, so readers can multiply without checking the
    // flag.
    if (!FlagCheckNum(itemNum)) return 1.0f;
    const float c = Row(itemNum).coefficient;
    // A table without the strength leaves the effect neutral rather than stopping the fish or reel.
    return c > 0.0f ? c : 1.0f;
}

void ItemManager::PublishCoefficients() {
    HighPowerReelCoefficient = RowCoefficient(kPowerReelItem);
    StrongHookCoefficient = RowCoefficient(kStrongHookItem);
    RangeUpBoosterCoefficient = RowCoefficient(kWideAppealItem);
}

void ItemManager::Update() {
    if (s_Calls.clockRuns()) TimerStep(eng::Time::deltaTime());
    // No fish kind is negative, so -255 means no target. It is rewritten in every frame in which
    // item 0 is off.
    if (!FlagCheckNum(kAppealUpItem)) AppealBoosterTargetIndex = -255;
    // Publishing after the step lets an item that has just run out lose its strength in the same
    // frame.
    PublishCoefficients();
}

void ItemManager::TimerStep(float dt) {
    // Sixty seconds of running clock take off 19.8 game minutes, so a 60-minute item lasts about
    // 182 seconds.
    const float drop = GameMinutesPerSecond * dt;
    for (int n = 0; n < TimedItemNum; ++n) {
        float& timer = mTimer[size_t(n)];
        const int flag = 1 << n;
        // An inactive item's timer is kept full, so the item starts with its whole time whenever
        // its flag is next raised.
        if (!FlagCheck(flag)) {
            if (n == kSearcherItem) {
                s_Calls.bigBassSearcherEffectOut();
                mIsUseBigBassSearcher = false;
            }
            timer = mFullTime[size_t(n)];
            continue;
        }
        // The mIsUse and mIsInit flags make each start call happen once per activation, not in
        // every frame.
        if (n == kSearcherItem && !mIsUseBigBassSearcher) {
            s_Calls.itemBassSearcher();
            mIsUseBigBassSearcher = true;
        }
        timer -= drop;
        if (n == kTargetItem && !mIsInitTargetCamera) {
            s_Calls.startTargetMode();
            mIsInitTargetCamera = true;
        }
        // The flag is set even when the boat camera is off, so the sonar icon is not refreshed
        // later for this activation.
        if (n == kWideSonarItem && !mIsInitWideSonar) {
            if (s_Calls.boatCameraActive()) s_Calls.sonarIconUpdate();
            mIsInitWideSonar = true;
        }
        if (timer > 0.0f) continue;
        if (n == kWideSonarItem) mIsInitWideSonar = false;
        // The item's flag is dropped before the closing scene calls, so whatever they read of it
        // already shows the item as off.
        FlagOff(flag);
        if (n == kTargetItem) {
            s_Calls.endTargetMode();
            mIsInitTargetCamera = false;
        }
        if (n == kWideSonarItem && s_Calls.boatCameraActive()) s_Calls.sonarIconUpdate();
    }
}

}  // namespace tarn
