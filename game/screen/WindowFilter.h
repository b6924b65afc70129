// The dimming filter behind the notices and reward windows: opened at once to 0.8 alpha by
// a zero-time value tween whose updates call the window's UpdateFade.
#pragma once

#include "engine/core/GameObject.h"

namespace tarn::WindowFilter {

// Starts the tween on `window` (its UpdateFade receives the alpha) and shows `filter`.
void Open(eng::GameObject* window, eng::GameObject* filter);
// Sets the alpha of the filter's sprite colour.
void SetAlpha(eng::GameObject* filter, float alpha);

}  // namespace tarn::WindowFilter
