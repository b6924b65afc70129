/*
 * Records what each camera would draw into a list that BeginFrame rewinds and EndFrame swaps with
 * the last finished one.
 */
#include "engine/render/NullRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace eng {

void NullRenderer::BeginFrame(int width, int height) {
    m_Width = width;
    m_Height = height;
    m_Count = 0;
}

void NullRenderer::DrawCamera(const Camera& camera, const std::vector<Renderer*>& renderers) {
    // The list grows only when a frame has more camera draws than this buffer has held; otherwise
    // an old record is overwritten.
    if (m_Count == m_Draws.size()) m_Draws.emplace_back();
    CameraDraw& d = m_Draws[m_Count++];
    d.cameraId = camera.GetInstanceID();
    d.camera = camera.name();
    d.depth = camera.depth();
    d.fog = RenderSettings::fog();
    d.fogColor = RenderSettings::fogColor();
    d.renderers.resize(renderers.size());
    for (size_t i = 0; i < renderers.size(); ++i) d.renderers[i] = renderers[i]->name();
}

void NullRenderer::EndFrame() {
    ++m_Frames;
    m_LastDraws.swap(m_Draws);
    // Counts swap along with their lists, since a list may hold stale records past its count.
    std::swap(m_LastCount, m_Count);
    if (m_LastFrame.width != m_Width || m_LastFrame.height != m_Height)
        m_LastFrame = Image(m_Width, m_Height);
}

}  // namespace eng
