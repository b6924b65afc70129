#include "game/debug/FpsManager.h"

#include "engine/core/Time.h"
#include "game/debug/DebugManager.h"

namespace tarn {

void FpsManager::Start() {
    eng::Application::set_targetFrameRate(TargetFrameRate);
}

void FpsManager::Update() {
    // Real frame time: the label shows how fast the game draws, also in slow motion.
    if (m_Counter.Tick(eng::Time::unscaledDeltaTime())) {
        fpsLabel = m_Counter.Text();
        if (eng::ui::Text* text = fpsLabelText.Get()) text->set_text(fpsLabel);
    }
    DebugManager* debug = DebugManager::Instance();
    m_LabelVisible = debug && debug->DebugParams() && debug->DebugParams()->IsDrawFPSFlag();
    if (!m_LabelVisible) {
        if (eng::ui::Text* text = fpsLabelText.Get()) text->set_text("");
    }
}

}  // namespace tarn
