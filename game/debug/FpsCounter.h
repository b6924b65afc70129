// The frames-per-second label's text: frames are counted over windows of at least one second, and
// at the end of each window the label shows that window's count as "FPS:<count>". The time past one
// second is dropped, so each window starts from nothing.
#pragma once

#include <string>

namespace tarn {

class FpsCounter {
  public:
    // Counts one frame of the given length; true when the label text changed.
    bool Tick(float frameTime);
    // "FPS:36"; empty until the first window has ended.
    const std::string& Text() const { return m_Text; }
    int LastCount() const { return m_LastCount; }

  private:
    int m_Frames = 0;
    float m_Time = 0.0f;
    int m_LastCount = 0;
    std::string m_Text;
};

}  // namespace tarn
