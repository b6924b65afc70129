/*
 * Turns a distance into a fog share by working out how much surface colour survives and
 * subtracting it from one.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace eng {

float RenderSettings::FogFactor(float distance) {
    const State& f = St();
    if (!f.fog) return 0.0f;
    float visible = 1.0f;  // share of the surface colour that survives
    switch (f.fogMode) {
        case FogMode::Linear:
            // From 0 to 300, distance 75 leaves 0.75 visible. An empty or reversed range becomes a
            // hard step at the end distance, avoiding division by zero.
            visible = f.fogEnd > f.fogStart ? (f.fogEnd - distance) / (f.fogEnd - f.fogStart)
                                            : (distance < f.fogEnd ? 1.0f : 0.0f);
            break;
        case FogMode::Exponential:
            visible = std::exp(-f.fogDensity * distance);
            break;
        case FogMode::ExponentialSquared: {
            const float d = f.fogDensity * distance;
            visible = std::exp(-d * d);
            break;
        }
    }
    return 1.0f - std::clamp(visible, 0.0f, 1.0f);
}

}  // namespace eng
