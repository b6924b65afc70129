// The event record ("event.dat"): the running online event's two counters, the bingo card and, per
// event kind, the player's result and reward state, each stamped with the event's run.
#pragma once

#include <array>
#include <cstdint>

#include "game/core/save/SaveData.h"
#include "game/core/save/SaveRange.h"
#include "game/core/types/SaveEnums.h"

namespace tarn {

class SaveData::EventData {
  public:
    static constexpr int EventNum = 17;
    static constexpr int BingoMax = 9;
    static constexpr int BingoSheetEvent = 14;
    // A result is run × 10^12 + the player's value; a reward state run × 10 + a digit.
    static constexpr double RunOffset = 1000000000000.0;

    int32_t EventData00 = 0;
    int32_t EventData01 = 0;
    std::array<tarn::BingoType, BingoMax> BingoType{};
    std::array<bool, BingoMax> IsBingoHole{};
    std::array<bool, BingoMax> tempIsBingoHole{};
    std::array<double, EventNum> EventIndexData{};
    std::array<int32_t, EventNum> EventRewardFlag{};
    int32_t StartEventDay = 0;
    int32_t EventType = -1;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("EventData00", s.EventData00);
        v("EventData01", s.EventData01);
        v("BingoType", s.BingoType);
        v("IsBingoHole", s.IsBingoHole);
        v("tempIsBingoHole", s.tempIsBingoHole);
        v("EventIndexData", s.EventIndexData);
        v("EventRewardFlag", s.EventRewardFlag);
        v("StartEventDay", s.StartEventDay);
        v("EventType", s.EventType, SaveRange{-1, EventNum - 1});
    }

    // The event calendar of day d: group (d div 7) mod 7, run d div 49, and the kind running that
    // day. A negative day counts as day 0.
    static int EventGroup(int day);
    static int EventRun(int day);
    static int CurrentEventKind(int day);

    // Counters of the running event: adding caps at the current kind's maximum; setting stores
    // the value as given while the stored one is within that maximum. Both raise the game
    // manager's event-data flag when they change something.
    void AddEventData00(int add);
    void AddEventData01(int add);
    void setEventData00(int value);
    void setEventData01(int value);
    void EventDataReset();
    int getEventData00() const { return EventData00; }
    int getEventData01() const { return EventData01; }

    void setBingoType(int cell, tarn::BingoType type);
    tarn::BingoType getBingoType(int cell) const;
    // Marks, for the current outing, every cell a landed fish fills: its kind (FishManager.FishType)
    // and size class (SchoolChild.SizeType: Monster 0, Big 1, Middle 2, Small 3) at or above the
    // cell's size step.
    void setHoleBingo(int fishType, int sizeType);
    void setHoleBingo(int cell, bool flag);
    bool getHoleBingo(int cell) const;
    void setTempIsBingoHole(int cell, bool flag);
    bool getTempIsBingoHole(int cell) const;
    // Copies the outing's marks onto the shown ones.
    void setTempIsBingoHole();

    // Run-stamped reads: a value from an older run is started afresh for the current run; the old
    // forms read last week's event (day - 7). -1 for a kind outside 0 to 16.
    double getEventIndexData(int eventType);
    double getEventIndexOldData(int eventType);
    int getEventRewardFlag(int eventType);
    int getOldEventRewardFlag(int eventType);

    void setEventIndexData(int eventType, double value);
    void setEventRewardFlag(int eventType, int flag);
    double getEventIndexDataIndex(int i) const;
    int getEventRewardFlagIndex(int i) const;
    int getEventReward(int eventType) const;

    int getStartEventDay() const { return StartEventDay; }
    void setStartEventDay(int day) { StartEventDay = day; }
    int getEventType() const { return EventType; }
    void setEventType(int kind) { EventType = kind; }

    bool operator==(const EventData&) const = default;

    // The day from which last week's event is seen: a week back, or the day itself in the first
    // week of the calendar (never below 0).
    static int OldDay(int day) { return day >= 7 ? day - 7 : (day < 0 ? 0 : day); }
    static int PreviousEventKind(int day) { return CurrentEventKind(OldDay(day)); }

  private:
    double IndexDataForDay(int eventType, int day, bool old);
    int RewardFlagForDay(int eventType, int day);
};

}  // namespace tarn
