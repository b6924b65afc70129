// A light: its kind, colour, intensity and reach. Headless it is only state for a renderer to read.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace eng {

enum class LightType { Spot, Directional, Point };
enum class LightShadows { None, Hard, Soft };

// Setters store what they are given without clamping, so a negative intensity or a zero range
// comes back unchanged and the code that reads it has to cope.
class Light final : public Behaviour {
  public:
    LightType type() const { return m_Type; }
    void set_type(LightType t) { m_Type = t; }
    const Color& color() const { return m_Color; }
    void set_color(const Color& c) { m_Color = c; }
    float intensity() const { return m_Intensity; }
    void set_intensity(float i) { m_Intensity = i; }
    float range() const { return m_Range; }
    void set_range(float r) { m_Range = r; }
    float spotAngle() const { return m_SpotAngle; }
    void set_spotAngle(float a) { m_SpotAngle = a; }
    LightShadows shadows() const { return m_Shadows; }
    void set_shadows(LightShadows s) { m_Shadows = s; }
    int cullingMask() const { return m_CullingMask; }
    void set_cullingMask(int mask) { m_CullingMask = mask; }

  private:
    // Until told otherwise a light is directional, white, at intensity 1 and without shadows.
    LightType m_Type = LightType::Directional;
    Color m_Color = Color::white();
    float m_Intensity = 1.0f;
    float m_Range = 10.0f;
    float m_SpotAngle = 30.0f;
    LightShadows m_Shadows = LightShadows::None;
    // As a signed int, -1 has every bit set, so a test of any single bit passes on a new light,
    // while a mask of 0 fails them all.
    int m_CullingMask = -1;
};

}  // namespace eng
