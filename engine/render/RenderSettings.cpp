#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace eng {

float RenderSettings::FogFactor(float distance) {
    if (!s.fog) return 0.0f;
    float visible = 1.0f;  // share of the surface colour that survives
    switch (s.fogMode) {
        case FogMode::Linear:
            visible = s.fogEnd > s.fogStart ? (s.fogEnd - distance) / (s.fogEnd - s.fogStart)
                                            : (distance < s.fogEnd ? 1.0f : 0.0f);
            break;
        case FogMode::Exponential:
            visible = std::exp(-s.fogDensity * distance);
            break;
        case FogMode::ExponentialSquared: {
            const float d = s.fogDensity * distance;
            visible = std::exp(-d * d);
            break;
        }
    }
    return 1.0f - std::clamp(visible, 0.0f, 1.0f);
}

}  // namespace eng
