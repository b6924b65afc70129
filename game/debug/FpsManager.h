// Sets the game's frame rate target of 30 frames per second and keeps the frames-per-second label.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/debug/FpsCounter.h"

namespace tarn {

class FpsManager : public eng::Behaviour {
  public:
    static constexpr int TargetFrameRate = 30;

    // The label's text, "FPS:<count>" from the end of the first one-second window.
    std::string fpsLabel;
    // The canvas text that shows it (set by the scene); emptied every frame while the debug flag
    // for the label is clear.
    eng::Ref<eng::ui::Text> fpsLabelText;
    // Whether the label is shown: only while the debug flag for it is set.
    bool LabelVisible() const { return m_LabelVisible; }
    const FpsCounter& Counter() const { return m_Counter; }

    void Start() override;
    void Update() override;

  private:
    FpsCounter m_Counter;
    bool m_LabelVisible = false;
};

}  // namespace tarn
