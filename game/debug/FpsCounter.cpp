#include "game/debug/FpsCounter.h"

namespace tarn {

bool FpsCounter::Tick(float frameTime) {
    ++m_Frames;
    m_Time += frameTime;
    if (m_Time < 1.0f) return false;
    bool changed = false;
    // The same count as last time leaves the label alone.
    if (m_Frames != m_LastCount) {
        m_Text = "FPS:" + std::to_string(m_Frames);
        m_LastCount = m_Frames;
        changed = true;
    }
    m_Frames = 0;
    m_Time = 0.0f;
    return changed;
}

}  // namespace tarn
