// The renderer of headless runs: draws nothing, counts frames and keeps a record of the last frame's
// camera draws (which camera, which renderers, the fog at that moment). Its picture is black.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/IRenderer.h"

namespace eng {

class NullRenderer final : public IRenderer {
  public:
    struct CameraDraw {
        int cameraId = 0;    // instance id
        std::string camera;  // object name
        float depth = 0.0f;
        bool fog = false;
        Color fogColor;
        std::vector<std::string> renderers;  // object names, in drawing order
    };

    void BeginFrame(int width, int height) override;
    void DrawCamera(const Camera& camera, const std::vector<Renderer*>& renderers) override;
    void EndFrame() override;
    Image ReadPixels() const override { return m_LastFrame; }
    bool drawsPictures() const override { return false; }

    int frameCount() const { return m_Frames; }
    // The draws of the last finished frame.
    std::span<const CameraDraw> lastFrameDraws() const { return {m_LastDraws.data(), m_LastCount}; }

  private:
    int m_Frames = 0;
    int m_Width = 0;
    int m_Height = 0;
    // Records are reused from frame to frame (names assigned into kept strings), so a headless run
    // does not allocate per renderer per frame.
    std::vector<CameraDraw> m_Draws;
    size_t m_Count = 0;
    std::vector<CameraDraw> m_LastDraws;
    size_t m_LastCount = 0;
    Image m_LastFrame;
};

}  // namespace eng
