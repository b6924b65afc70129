/*
 * Overrides the scene-wide fog just before its camera draws, relying on OnPostRender to undo it.
 */
#include "game/outing/FogOnCamera.h"

#include "engine/core/Format.h"
#include "game/debug/DebugManager.h"

namespace tarn {

void FogOnCamera::OnPreRender() {
    // Must come before the setters, or Restore would bring back this camera's own fog.
    revertFogState.Save();
    eng::RenderSettings::set_fog(true);
    eng::RenderSettings::set_fogMode(eng::FogMode::Exponential);
    eng::RenderSettings::set_fogStartDistance(0.0f);
    eng::RenderSettings::set_fogEndDistance(m_FogEndDistance);
    eng::RenderSettings::set_fogColor(eng::Color(m_Color.r, m_Color.g, m_Color.b, 1.0f));
    DebugManager::DebugLog(eng::Format("打开了雾效：{0}", eng::RenderSettings::fog() ? "True" : "False"));
}

}  // namespace tarn
