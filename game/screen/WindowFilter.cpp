/*
 * Shows a window's filter and sets its alpha; the two are linked only through the window's own
 * UpdateFade.
 */
#include "game/screen/WindowFilter.h"

#include "engine/sprite/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn::WindowFilter {

void Open(eng::GameObject* window, eng::GameObject* filter) {
    // The tween runs on the window, where UpdateFade is called, and ignores the time scale, so a
    // stopped game still gets its filter.
    if (window)
        eng::Tween::ValueTo(window, 0.0f, Tarn3Define::FilterAlphaRate,
                            {.time = 0, .ignoreTimeScale = true, .onUpdate = "UpdateFade"});
    if (filter) filter->SetActive(true);
}

void SetAlpha(eng::GameObject* filter, float alpha) {
    if (!filter) return;
    if (auto* sprite = filter->GetComponent<eng::Sprite>()) {
        eng::Color c = sprite->color();
        c.a = alpha;
        sprite->set_color(c);
    }
}

}  // namespace tarn::WindowFilter
