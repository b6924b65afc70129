// What draws a frame. The frame pass hands it each camera in depth order with the renderers that
// camera sees (sorted by sorting order); the desktop front end draws them, the null renderer writes
// down what it was asked. ReadPixels gives the last finished frame, for screenshots.
#pragma once

#include <vector>

#include "engine/render/Image.h"

namespace eng {

class Camera;
class Renderer;

class IRenderer {
  public:
    virtual ~IRenderer() = default;
    virtual void BeginFrame(int width, int height) = 0;
    // Between the camera's OnPreRender and OnPostRender: fog and ambient light are read as they are now.
    virtual void DrawCamera(const Camera& camera, const std::vector<Renderer*>& renderers) = 0;
    virtual void EndFrame() = 0;
    // The last finished frame at screen size, RGB, bottom row first.
    virtual Image ReadPixels() const = 0;
    // False for a renderer that only writes down what it was asked: its picture is always black.
    virtual bool drawsPictures() const { return true; }
};

}  // namespace eng
