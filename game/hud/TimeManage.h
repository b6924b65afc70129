// The HUD clock: shows the outing's time every frame, applies the time-extension item to the end
// time, and at the end time in force fires the time-up once.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/hud/TimeEndManager.h"
#include "game/screen/NumberCounter.h"

namespace tarn {

class TimeManage : public Singleton<TimeManage> {
  public:
    static constexpr int ExtendedTimeItem = 9;

    struct EndTime {
        int hour = 0;
        int minute = 0;
        friend bool operator==(const EndTime&, const EndTime&) = default;
    };

    // The clock's digit rows.
    eng::Ref<NumberCounter> m_HourCounter, m_MinuteCounter;
    eng::Ref<eng::GameObject> m_TimeUpScreen, m_FishingEndGUI, m_ItemIcon;
    eng::Ref<TimeEndManager> m_TimeEndManager;
    eng::Ref<eng::GameObject> mPurchaseWindowGUI, mUseItemWindow, mCoinShortageWindow, mAppealBoosterWindow;
    int endTimeHour = 0, endTimeMinutes = 0;
    int m_EndTimeExtensionHour = 0, m_EndTimeExtensionMinute = 0;

    // The mode's own end time: 0:00 (no end) in the modes that do not end by the clock.
    static EndTime ModeEndTime();
    // The end in force for a mode's end time: +1 hour in free fishing, +30 minutes elsewhere with the
    // item. In the modes that end by the clock an end it can never show becomes 19:59, or a player
    // who bought the item would be left in an outing that never ends; 0:00 and a mission without a
    // clock (start 0:00) stay as they are.
    static EndTime EndTimeInForce(EndTime end, bool extended);
    static bool IsTimeExtension();

    void TimeExtension();
    // The time the clock shows (also without its digit rows).
    int ShownHour() const { return mShownHour; }
    int ShownMinute() const { return mShownMinute; }
    void Start() override;
    void Update() override;

  private:
    void TimeUp();
    int mShownHour = 0, mShownMinute = 0;
};

}  // namespace tarn
