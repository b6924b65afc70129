// The HUD's end-time display.
#pragma once

#include "engine/core/Behaviour.h"

namespace tarn {

class TimeEndManager : public eng::Behaviour {
  public:
    int m_HourCounter = 0, m_MinuteCounter = 0;

    void endTimeUpdate(int hour, int minutes) {
        m_HourCounter = hour;
        m_MinuteCounter = minutes;
    }
};

}  // namespace tarn
