#include "game/online/NCMBEventManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace tarn {

namespace {
int& Day() {
    static int day = 0;
    return day;
}
}  // namespace

int NCMBEventManager::EventCourseDay() {
    return Day();
}

void NCMBEventManager::SetEventCourseDay(int day) {
    if (day < 0) {
        eng::Log::Error(eng::Format("NCMBEventManager: day number {0} is negative; using 0", day));
        day = 0;
    }
    Day() = day;
}

}  // namespace tarn
