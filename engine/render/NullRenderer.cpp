#include "engine/render/NullRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace eng {

void NullRenderer::BeginFrame(int width, int height) {
    m_Width = width;
    m_Height = height;
    m_Draws.clear();
}

void NullRenderer::DrawCamera(const Camera& camera, const std::vector<Renderer*>& renderers) {
    CameraDraw d;
    d.cameraId = camera.GetInstanceID();
    d.camera = camera.name();
    d.depth = camera.depth();
    d.fog = RenderSettings::fog();
    d.fogColor = RenderSettings::fogColor();
    d.renderers.reserve(renderers.size());
    for (const Renderer* r : renderers) d.renderers.push_back(r->name());
    m_Draws.push_back(std::move(d));
}

void NullRenderer::EndFrame() {
    ++m_Frames;
    m_LastDraws.swap(m_Draws);
    if (m_LastFrame.width != m_Width || m_LastFrame.height != m_Height)
        m_LastFrame = Image(m_Width, m_Height);
}

}  // namespace eng
