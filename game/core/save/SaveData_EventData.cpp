/*
 * Keeps the event record in step with the event calendar. The day from SaveDataLink gives a run
 * and a current event kind. Index values and reward flags carry their run in their upper part, and
 * the getters that take an event type compare it with the day's run and overwrite outdated
 * entries, so reading can change the record. Bingo marks gather in a temporary array until they
 * are copied to the lasting one.
 */
#include "game/core/save/SaveData_EventData.h"

#include <cmath>

#include "game/core/save/SaveDataIndex.h"
#include "game/core/save/SaveDataLink.h"
#include "game/core/types/DebugLogHook.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

using ED = SaveData::EventData;

int ED::EventGroup(int day) {
    // A negative day would give a negative remainder below, and CurrentEventKind uses the result
    // as a table index.
    if (day < 0) day = 0;
    return (day / Tarn3Define::EventHoldingPeriod) % Tarn3Define::EventGroupMax;
}

int ED::EventRun(int day) {
    return day < 0 ? 0 : day / Tarn3Define::EventsMaxNumDays;
}

// The kinds of a group take turns, one per run: in a group of three, runs 0, 1, 2, 3 pick offsets
// 0, 1, 2, 0 from the group's first kind.
int ED::CurrentEventKind(int day) {
    const int g = EventGroup(day);
    return Tarn3Define::EventGroupMaxTbl[g] + EventRun(day) % Tarn3Define::EventGroupMaxNum[g];
}

namespace {
void AddCapped(int32_t& counter, int add, const int (&maxTable)[17]) {
    if (add <= 0) return;
    const int64_t max = maxTable[ED::CurrentEventKind(SaveDataLink::EventCourseDay())];
    // Summed in 64 bits so that a large add cannot overflow before the cap applies. With a maximum
    // of 100, 90 plus 20 stores 100.
    int64_t sum = int64_t(counter) + add;
    if (sum > max) sum = max;
    counter = int32_t(sum);
    SaveDataLink::EventDataUpdated();
}

void SetWithinMax(int32_t& counter, int value, const int (&maxTable)[17]) {
    const int max = maxTable[ED::CurrentEventKind(SaveDataLink::EventCourseDay())];
    if (value <= 0 || counter > max) return;
    counter = value;
    SaveDataLink::EventDataUpdated();
}
}  // namespace

void ED::AddEventData00(int add) {
    AddCapped(EventData00, add, Tarn3Define::MaxEventData00Tbl);
}
void ED::AddEventData01(int add) {
    AddCapped(EventData01, add, Tarn3Define::MaxEventData01Tbl);
}
void ED::setEventData00(int value) {
    SetWithinMax(EventData00, value, Tarn3Define::MaxEventData00Tbl);
}
void ED::setEventData01(int value) {
    SetWithinMax(EventData01, value, Tarn3Define::MaxEventData01Tbl);
}

// Clears the two counters alone; bingo cells, index values and reward flags stay, and no update is
// signalled.
void ED::EventDataReset() {
    EventData00 = 0;
    EventData01 = 0;
}

void ED::setBingoType(int cell, tarn::BingoType type) {
    if (SaveDataIndex::Check(cell, BingoMax, "setBingoType")) BingoType[size_t(cell)] = type;
}

// A bad cell returns the type with value 0, which a caller cannot tell from a cell that really
// holds it.
tarn::BingoType ED::getBingoType(int cell) const {
    if (!SaveDataIndex::Check(cell, BingoMax, "getBingoType")) return tarn::BingoType{};
    return BingoType[size_t(cell)];
}

void ED::setHoleBingo(int fishType, int sizeType) {
    // Monster 0 .. Small 3 fill cells up to the steps 3 .. 0; a cell's step is small 0 to big 2.
    if (sizeType < 0 || sizeType > 3) return;
    // A cell's value is fish * 3 + step. Fish 2 with size 1 gives step 2 and marks cells holding
    // 6, 7 or 8; with size 3 it gives step 0 and marks only those holding 6.
    const int step = 3 - sizeType;
    for (int cell = 0; cell < BingoMax; ++cell) {
        const int b = int(BingoType[size_t(cell)]);
        if (fishType == b / 3 && step >= b % 3) {
            tempIsBingoHole[size_t(cell)] = true;
            SaveDataLink::EventDataUpdated();
        }
    }
}

// Chosen by a bool second argument and writes the lasting marks directly. Passing 1 instead of
// true picks the overload above, which takes a fish and a size.
void ED::setHoleBingo(int cell, bool flag) {
    if (SaveDataIndex::Check(cell, BingoMax, "setHoleBingo")) IsBingoHole[size_t(cell)] = flag;
}

bool ED::getHoleBingo(int cell) const {
    return SaveDataIndex::Check(cell, BingoMax, "getHoleBingo") && IsBingoHole[size_t(cell)];
}

void ED::setTempIsBingoHole(int cell, bool flag) {
    if (SaveDataIndex::Check(cell, BingoMax, "setTempIsBingoHole")) tempIsBingoHole[size_t(cell)] = flag;
}

bool ED::getTempIsBingoHole(int cell) const {
    return SaveDataIndex::Check(cell, BingoMax, "getTempIsBingoHole") && tempIsBingoHole[size_t(cell)];
}

// Copies the whole array, so a cell unmarked in the temporary marks loses its lasting mark too.
void ED::setTempIsBingoHole() {
    IsBingoHole = tempIsBingoHole;
}

// A stored value is run * RunOffset plus the progress within that run. In run 5, the current kind
// restarts at 5 * RunOffset if its value is from run 4 or earlier; another kind keeps run 4 and
// restarts from run 3 or earlier. Returns -1 for a bad type, or for another kind whose value lies
// in a later run.
double ED::IndexDataForDay(int eventType, int day, bool old) {
    if (eventType < 0 || eventType >= EventNum) {
        DebugLogHook::Write("getEventIndexData インデックスエラー");
        return -1;
    }
    const double r = EventRun(day);
    double& value = EventIndexData[size_t(eventType)];
    // The run a value belongs to, taken as a whole number the way the game always has.
    const double b = std::trunc(value / RunOffset);
    if (eventType == CurrentEventKind(day)) {
        if (b < r) {
            // Stored before the card is dealt, so the next read in this run finds b equal to r and
            // deals no second card.
            value = r * RunOffset;
            if (old && eventType == BingoSheetEvent) SaveDataLink::CreateRandomBingoCard();
        } else if (b > r) {
            DebugLogHook::Write("getEventIndexData インデックスエラー");
        }
    } else if (b > r) {
        DebugLogHook::Write("getEventIndexData インデックスエラー");
        return -1;
    } else if (b < r - 1) {
        value = r * RunOffset;
    }
    return value;
}

double ED::getEventIndexData(int eventType) {
    return IndexDataForDay(eventType, SaveDataLink::EventCourseDay(), false);
}

double ED::getEventIndexOldData(int eventType) {
    return IndexDataForDay(eventType, OldDay(SaveDataLink::EventCourseDay()), true);
}

// The flag is run * 10 plus a last digit. In run 7, 73 is kept; 62 is kept for a kind that is not
// current but becomes 70 for the current one. A later run, such as 81, also becomes 70.
int ED::RewardFlagForDay(int eventType, int day) {
    if (eventType < 0 || eventType >= EventNum) {
        DebugLogHook::Write("getEventRewardFlag インデックスエラー");
        return -1;
    }
    const int r = EventRun(day);
    int32_t& v = EventRewardFlag[size_t(eventType)];
    const int b = v / 10;
    const bool keep = eventType == CurrentEventKind(day) ? b == r : (b == r || b == r - 1);
    if (!keep) v = r * 10;
    return v;
}

int ED::getEventRewardFlag(int eventType) {
    return RewardFlagForDay(eventType, SaveDataLink::EventCourseDay());
}

int ED::getOldEventRewardFlag(int eventType) {
    return RewardFlagForDay(eventType, OldDay(SaveDataLink::EventCourseDay()));
}

// The value must already include its run * RunOffset part, because the next getEventIndexData
// takes the run from it.
void ED::setEventIndexData(int eventType, double value) {
    if (SaveDataIndex::Check(eventType, EventNum, "setEventIndexData"))
        EventIndexData[size_t(eventType)] = value;
}

// The flag needs its run * 10 part: a bare 3 stored in run 7 counts as run 0, and
// getEventRewardFlag turns it into 70.
void ED::setEventRewardFlag(int eventType, int flag) {
    if (SaveDataIndex::Check(eventType, EventNum, "setEventRewardFlag"))
        EventRewardFlag[size_t(eventType)] = flag;
}

// Returns the entry as stored, run part included, without renewing an outdated one. A bad index
// gives 0 here, not -1.
double ED::getEventIndexDataIndex(int i) const {
    return SaveDataIndex::Check(i, EventNum, "getEventIndexDataIndex") ? EventIndexData[size_t(i)] : 0.0;
}

int ED::getEventRewardFlagIndex(int i) const {
    return SaveDataIndex::Check(i, EventNum, "getEventRewardFlagIndex") ? EventRewardFlag[size_t(i)] : 0;
}

// Does not compare runs, so the flag may still belong to an earlier run.
int ED::getEventReward(int eventType) const {
    return SaveDataIndex::Check(eventType, EventNum, "getEventReward") ? EventRewardFlag[size_t(eventType)]
                                                                       : 0;
}

}  // namespace tarn
