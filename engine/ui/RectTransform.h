// The rectangle of a canvas element, beside its object's transform: anchors in the parent's
// rectangle (0..1), a pivot, the size beyond the anchors (sizeDelta) and the pivot's offset from
// the anchors (anchoredPosition). The canvas layout and the hit tests read it; whenever it changes
// it writes the matching local x and y into the transform, so world positions agree, and a local
// position written straight into the transform (a remembered scroll offset put back) is taken up
// as the new anchored position.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace eng::ui {

class Canvas;

class RectTransform : public Component {
  public:
    enum class Axis { Horizontal, Vertical };

    // The object's rect transform, added when it has none.
    static RectTransform* Of(GameObject* object);

    Vector2 anchorMin() const { return m_AnchorMin; }
    void set_anchorMin(const Vector2& a);
    Vector2 anchorMax() const { return m_AnchorMax; }
    void set_anchorMax(const Vector2& a);
    Vector2 pivot() const { return m_Pivot; }
    void set_pivot(const Vector2& p);
    Vector2 sizeDelta() const { return m_SizeDelta; }
    void set_sizeDelta(const Vector2& s);
    Vector2 anchoredPosition() const {
        Sync();
        return m_AnchoredPosition;
    }
    void set_anchoredPosition(const Vector2& p);

    // The rectangle in its own space, relative to the pivot.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The pivot's place in the parent's space (relative to the parent's pivot); z is the
    // transform's.
    Vector3 localPosition() const;
    void set_localPosition(const Vector3& p);

    // The rect transform of the parent object, or null.
    RectTransform* parentRect() const;
    // The nearest canvas on this object or above it.
    Canvas* canvas() const;
    // A point of this element's own space in the root canvas's space (relative to its pivot),
    // through the local positions and scales up the chain (rotation is ignored).
    Vector2 LocalToCanvas(const Vector2& local) const;
    Vector2 CanvasToLocal(const Vector2& canvasPoint) const;
    // The element's rectangle in the root canvas's space.
    Rect CanvasRect() const;
    // Writes the layout into the transform (after a parent's size changed).
    void ApplyToTransform();

  private:
    bool IsRootCanvas() const;
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    Vector2 LocalScale() const;
    // Takes up a local position that was written into the transform directly.
    void Sync() const;
    void Write(const Vector3& local);

    Vector2 m_AnchorMin = Vector2(0.5f, 0.5f);
    Vector2 m_AnchorMax = Vector2(0.5f, 0.5f);
    Vector2 m_Pivot = Vector2(0.5f, 0.5f);
    Vector2 m_SizeDelta = Vector2(100, 100);
    mutable Vector2 m_AnchoredPosition;
    Vector2 m_Written;  // the local x, y last written into the transform
    bool m_HasWritten = false;
};

}  // namespace eng::ui
