/*
 * Gives a new system record one fixed starting time, parsed once, for both of its stamps.
 */
#include "game/core/save/SaveData_SystemData.h"

namespace tarn {

DateTime SaveData::SystemData::InitialDayTime() {
    static const DateTime initial = *DateTime::Parse("2016/04/01 00:00:00");
    return initial;
}

SaveData::SystemData::SystemData() : nowDayTime(InitialDayTime()), bonusDayTime(InitialDayTime()) {}

}  // namespace tarn
