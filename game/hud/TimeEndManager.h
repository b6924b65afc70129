// The HUD's end-time display: the end in force on two digit rows.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/screen/NumberCounter.h"

namespace tarn {

class TimeEndManager : public eng::Behaviour {
  public:
    eng::Ref<NumberCounter> m_HourCounter, m_MinuteCounter;

    void endTimeUpdate(int hour, int minutes) {
        if (NumberCounter* h = m_HourCounter.Get()) h->SetNum(hour);
        if (NumberCounter* m = m_MinuteCounter.Get()) m->SetNum(minutes);
    }
};

}  // namespace tarn
