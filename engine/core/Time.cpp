/*
 * Advances the frame clocks: BeginFrame adds a frame's time, TakeFixedSteps turns the scaled part
 * into whole steps, and BeginFixedStep and EndFixedStep bracket a step.
 */
#include "engine/core/Time.h"

namespace eng {

void Time::Reset() {
    s_DeltaTime = s_UnscaledDeltaTime = 0;
    s_TimeScale = 1;
    s_FixedDeltaTime = 0.02f;
    s_Time = s_FixedTime = s_UnscaledTime = s_FixedAccumulator = 0;
    s_FrameCount = 0;
    s_InFixed = false;
}

void Time::BeginFrame(float realDelta) {
    if (realDelta < 0) realDelta = 0;
    s_UnscaledDeltaTime = realDelta;
    s_UnscaledTime += realDelta;
    // Capped before scaling: a 1 s frame at timeScale 2 adds 2/3 s.
    float capped = realDelta < s_MaximumDeltaTime ? realDelta : s_MaximumDeltaTime;
    s_DeltaTime = capped * s_TimeScale;
    s_Time += s_DeltaTime;
    s_FixedAccumulator += s_DeltaTime;
    ++s_FrameCount;
}

int Time::TakeFixedSteps() {
    // A small tolerance keeps 1/30 s frames from drifting into an extra step by rounding.
    const double step = s_FixedDeltaTime;
    int steps = 0;
    // With a 0.02 s step, 1/30 s frames yield 1, 2, 2 steps; the remainder carries over.
    while (s_FixedAccumulator + 1e-6 >= step) {
        s_FixedAccumulator -= step;
        ++steps;
    }
    if (s_FixedAccumulator < 0) s_FixedAccumulator = 0;
    return steps;
}

void Time::BeginFixedStep() {
    s_FixedTime += s_FixedDeltaTime;
    s_InFixed = true;
}

void Time::EndFixedStep() {
    s_InFixed = false;
}

}  // namespace eng
