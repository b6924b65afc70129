// Sets the game's frame rate target of 30 frames per second and keeps the frames-per-second label.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/debug/FpsCounter.h"

namespace tarn {

class FpsManager : public eng::Behaviour {
  public:
    static constexpr int TargetFrameRate = 30;

    // The label's text, "FPS:<count>" from the end of the first one-second window.
    std::string fpsLabel;
    // Whether the shown label is drawn: the text stays only while the debug flag for it is set.
    // The canvas Text component (fpsLabelText) takes fpsLabel and this once the canvas UI exists.
    bool LabelVisible() const { return m_LabelVisible; }
    const FpsCounter& Counter() const { return m_Counter; }

    void Start() override;
    void Update() override;

  private:
    FpsCounter m_Counter;
    bool m_LabelVisible = false;
};

}  // namespace tarn
