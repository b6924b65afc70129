// The backend manager. For now only the game's day number, which the weekly records and the event
// reads use; the backend connection that sets it from the server clock comes with the online code.
#pragma once

namespace tarn {

class NCMBEventManager {
  public:
    // Whole days from the start date of the backend's settings record to the server's time plus
    // nine hours; 0 until the backend has answered.
    static int EventCourseDay();
    // Keeps the day of the last server clock reading. A negative day cannot be right and is taken
    // as 0, with a log line.
    static void SetEventCourseDay(int day);
};

}  // namespace tarn
