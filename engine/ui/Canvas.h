// A canvas: the root of a tree of canvas elements (objects with a RectTransform). A screen canvas
// covers the screen; its size in canvas units is the screen size divided by the scale factor,
// which either stays as set or follows the screen against a reference resolution (matching its
// width, its height or a blend). Canvases with a higher sorting order are drawn, and hit, on top.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace eng::ui {

class RectTransform;

class Canvas : public Behaviour {
  public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    RenderMode renderMode() const { return m_RenderMode; }
    void set_renderMode(RenderMode m) { m_RenderMode = m; }
    // The camera a camera or world canvas is drawn through (any camera component).
    Component* worldCamera() const { return m_Camera.Get(); }
    void set_worldCamera(Component* camera) { m_Camera = camera; }

    ScaleMode uiScaleMode() const { return m_ScaleMode; }
    void set_uiScaleMode(ScaleMode m) { m_ScaleMode = m; }
    Vector2 referenceResolution() const { return m_Reference; }
    void set_referenceResolution(const Vector2& r);
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return m_Match; }
    void set_matchWidthOrHeight(float m) { m_Match = Mathf::Clamp01(m); }
    // Canvas units to screen pixels.
    float scaleFactor() const;
    void set_scaleFactor(float f) { m_ScaleFactor = f > 0 ? f : m_ScaleFactor; }

    int sortingOrder() const { return m_SortingOrder; }
    void set_sortingOrder(int order) { m_SortingOrder = order; }

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    RectTransform* rectTransform() const;
    // The canvas's size in canvas units (a screen canvas: screen ÷ scale factor).
    Vector2 canvasSize() const;
    // Screen pixels (from the lower-left corner) to the root canvas's space (origin at its
    // centre) and back. Only screen canvases map to the screen.
    Vector2 ScreenToCanvas(const Vector2& screen) const;
    Vector2 CanvasToScreen(const Vector2& canvasPoint) const;

    void Awake() override;
    // Brings the transforms of the canvas's elements in line with the layout (a parent that grew
    // moves its stretched children).
    void LateUpdate() override;

  private:
    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Component> m_Camera;
    ScaleMode m_ScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 m_Reference = Vector2(960, 540);
    float m_Match = 0;
    float m_ScaleFactor = 1;
    int m_SortingOrder = 0;
};

}  // namespace eng::ui
