// Scene-wide drawing settings: fog and ambient light, read by the renderer as each camera draws.
// Every new engine starts from the defaults.
#pragma once

#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/render/RenderSystem.h"

namespace eng {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
  public:
    static bool fog() { return St().fog; }
    static void set_fog(bool on) { St().fog = on; }
    static FogMode fogMode() { return St().fogMode; }
    static void set_fogMode(FogMode mode) { St().fogMode = mode; }
    static const Color& fogColor() { return St().fogColor; }
    static void set_fogColor(const Color& c) { St().fogColor = c; }
    static float fogStartDistance() { return St().fogStart; }
    static void set_fogStartDistance(float d) { St().fogStart = d; }
    static float fogEndDistance() { return St().fogEnd; }
    static void set_fogEndDistance(float d) { St().fogEnd = d; }
    static float fogDensity() { return St().fogDensity; }
    static void set_fogDensity(float d) { St().fogDensity = d; }

    // The flat ambient colour; the sky colour is the same setting under its other name.
    static const Color& ambientLight() { return St().ambientSky; }
    static void set_ambientLight(const Color& c) { St().ambientSky = c; }
    static const Color& ambientSkyColor() { return St().ambientSky; }
    static void set_ambientSkyColor(const Color& c) { St().ambientSky = c; }
    static const Color& ambientEquatorColor() { return St().ambientEquator; }
    static void set_ambientEquatorColor(const Color& c) { St().ambientEquator = c; }
    static const Color& ambientGroundColor() { return St().ambientGround; }
    static void set_ambientGroundColor(const Color& c) { St().ambientGround = c; }
    static float ambientIntensity() { return St().ambientIntensity; }
    static void set_ambientIntensity(float i) { St().ambientIntensity = i; }

    // How much fog covers a point at this distance: 0 clear, 1 fully fogged (0 with fog off).
    static float FogFactor(float distance);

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
    // The settings of the running engine's run; using them joins its drawing pass.
    static State& St() {
        RenderSystem::EnsureHooked();
        return Engine::CurrentRunState<State>();
    }
};

}  // namespace eng
