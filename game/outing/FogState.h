// The scene's fog settings as one camera found them, so a per-camera fog switch can leave them
// exactly as they were after that camera has drawn.
#pragma once

#include "engine/math/Color.h"
#include "engine/render/RenderSettings.h"

namespace tarn {

struct FogState {
    bool saved = false;
    bool fog = false;
    eng::FogMode mode = eng::FogMode::Linear;
    float start = 0.0f, end = 0.0f, density = 0.0f;
    eng::Color color;

    void Save() {
        fog = eng::RenderSettings::fog();
        mode = eng::RenderSettings::fogMode();
        start = eng::RenderSettings::fogStartDistance();
        end = eng::RenderSettings::fogEndDistance();
        density = eng::RenderSettings::fogDensity();
        color = eng::RenderSettings::fogColor();
        saved = true;
    }
    // Nothing to restore when the switch saw no drawing start.
    void Restore() {
        if (!saved) return;
        eng::RenderSettings::set_fog(fog);
        eng::RenderSettings::set_fogMode(mode);
        eng::RenderSettings::set_fogStartDistance(start);
        eng::RenderSettings::set_fogEndDistance(end);
        eng::RenderSettings::set_fogDensity(density);
        eng::RenderSettings::set_fogColor(color);
        saved = false;
    }
};

}  // namespace tarn
