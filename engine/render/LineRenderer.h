// A polyline drawn as a camera-facing strip: points in world or local space, a width and a colour
// that run from the start to the end of the line.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace eng {

class LineRenderer final : public Renderer {
  public:
    int positionCount() const { return int(m_Positions.size()); }
    // Growing adds points at the origin; shrinking drops the last ones. Negative counts as 0.
    void set_positionCount(int count);
    // An index outside the line is an error line and changes nothing (reads give zero).
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions) { m_Positions = positions; }
    const std::vector<Vector3>& positions() const { return m_Positions; }

    bool useWorldSpace() const { return m_UseWorldSpace; }
    void set_useWorldSpace(bool world) { m_UseWorldSpace = world; }
    bool loop() const { return m_Loop; }
    void set_loop(bool loop) { m_Loop = loop; }

    float startWidth() const { return m_StartWidth; }
    void set_startWidth(float w) { m_StartWidth = w; }
    float endWidth() const { return m_EndWidth; }
    void set_endWidth(float w) { m_EndWidth = w; }
    float widthMultiplier() const { return m_WidthMultiplier; }
    void set_widthMultiplier(float m) { m_WidthMultiplier = m; }
    void SetWidth(float start, float end) {
        m_StartWidth = start;
        m_EndWidth = end;
    }
    const Color& startColor() const { return m_StartColor; }
    void set_startColor(const Color& c) { m_StartColor = c; }
    const Color& endColor() const { return m_EndColor; }
    void set_endColor(const Color& c) { m_EndColor = c; }
    void SetColors(const Color& start, const Color& end) {
        m_StartColor = start;
        m_EndColor = end;
    }

    // The points in world space, as a renderer draws them.
    std::vector<Vector3> WorldPositions() const;
    Bounds bounds() const override;

  protected:
    Bounds LocalBounds() const override;

  private:
    std::vector<Vector3> m_Positions = {Vector3(0, 0, 0), Vector3(0, 0, 1)};
    bool m_UseWorldSpace = true;
    bool m_Loop = false;
    float m_StartWidth = 1.0f;
    float m_EndWidth = 1.0f;
    float m_WidthMultiplier = 1.0f;
    Color m_StartColor = Color::white();
    Color m_EndColor = Color::white();
};

}  // namespace eng
