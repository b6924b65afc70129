// Scene-wide drawing settings: fog and ambient light. Reset to these defaults with every new engine.
#pragma once

#include "engine/math/Color.h"

namespace eng {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
  public:
    static bool fog() { return s.fog; }
    static void set_fog(bool on) { s.fog = on; }
    static FogMode fogMode() { return s.fogMode; }
    static void set_fogMode(FogMode mode) { s.fogMode = mode; }
    static const Color& fogColor() { return s.fogColor; }
    static void set_fogColor(const Color& c) { s.fogColor = c; }
    static float fogStartDistance() { return s.fogStart; }
    static void set_fogStartDistance(float d) { s.fogStart = d; }
    static float fogEndDistance() { return s.fogEnd; }
    static void set_fogEndDistance(float d) { s.fogEnd = d; }
    static float fogDensity() { return s.fogDensity; }
    static void set_fogDensity(float d) { s.fogDensity = d < 0.0f ? 0.0f : d; }

    // The flat ambient colour; the sky colour is the same setting under its other name.
    static const Color& ambientLight() { return s.ambientSky; }
    static void set_ambientLight(const Color& c) { s.ambientSky = c; }
    static const Color& ambientSkyColor() { return s.ambientSky; }
    static void set_ambientSkyColor(const Color& c) { s.ambientSky = c; }
    static const Color& ambientEquatorColor() { return s.ambientEquator; }
    static void set_ambientEquatorColor(const Color& c) { s.ambientEquator = c; }
    static const Color& ambientGroundColor() { return s.ambientGround; }
    static void set_ambientGroundColor(const Color& c) { s.ambientGround = c; }
    static float ambientIntensity() { return s.ambientIntensity; }
    static void set_ambientIntensity(float i) { s.ambientIntensity = i; }

    // How much fog covers a point at this distance: 0 clear, 1 fully fogged (0 with fog off).
    static float FogFactor(float distance);

    static void Reset() { s = State(); }

  private:
    struct State {
        bool fog = false;
        FogMode fogMode = FogMode::ExponentialSquared;
        Color fogColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
        float fogStart = 0.0f;
        float fogEnd = 300.0f;
        float fogDensity = 0.01f;
        Color ambientSky = Color(0.212f, 0.227f, 0.259f, 1.0f);
        Color ambientEquator = Color(0.114f, 0.125f, 0.133f, 1.0f);
        Color ambientGround = Color(0.047f, 0.043f, 0.035f, 1.0f);
        float ambientIntensity = 1.0f;
    };
    static State s;
};

inline RenderSettings::State RenderSettings::s;

}  // namespace eng
