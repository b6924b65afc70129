// The drawing pass of every frame (headless too, so camera hooks and particles run): particles step
// with scaled time, then each enabled camera in depth order gets OnPreRender on its object's
// behaviours, is drawn by the current renderer with the renderers it sees, and gets OnPostRender.
// The renderer is the null one unless the platform installs another; each new engine starts afresh
// (null renderer, default render settings).
#pragma once

#include <memory>
#include <string>

#include "engine/render/IRenderer.h"

namespace eng {

class Camera;

class RenderSystem {
  public:
    static IRenderer& renderer();
    // Installs a renderer (null restores a fresh null renderer); returns the previous one.
    static std::unique_ptr<IRenderer> SetRenderer(std::unique_ptr<IRenderer> renderer);

    // The last finished frame as an RGB picture of screen size (black before the first frame).
    static Image ReadScreen();
    // Writes the last finished frame as a PNG file; false with a log line when it cannot, and when
    // the renderer draws no pictures (headless): a black file would pass for a frame.
    static bool CaptureScreenshot(const std::string& path);

    // Joins the current engine's frame (once per engine). Cameras and particle systems call it.
    static void EnsureHooked();
    // The drawing pass; the running engine's render phase calls it.
    static void Frame();

  private:
    static void DrawCamera(Camera& camera);
};

}  // namespace eng
