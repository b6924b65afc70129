/*
 * Shows the filter of a window and sets its opacity; the tween reports to the window's
 * \"UpdateFade\" by name, so renaming that method breaks the link.
 */
#include "game/modes/tournaments/TournamentWindowFilter.h"

#include "engine/sprite/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn::TournamentWindowFilter {

void Open(eng::GameObject* window, eng::GameObject* filter) {
    if (window)
        eng::Tween::ValueTo(window, 0.0f, Tarn3Define::FilterAlphaRate,
                            {.time = 0, .ignoreTimeScale = true, .onUpdate = "UpdateFade"});
    if (filter) filter->SetActive(true);
}

// Only alpha changes, the tint stays; a missing filter or sprite is ignored.
void SetAlpha(eng::GameObject* filter, float alpha) {
    auto* sprite = filter ? filter->GetComponent<eng::Sprite>() : nullptr;
    if (!sprite) return;
    eng::Color c = sprite->color();
    c.a = alpha;
    sprite->set_color(c);
}

}  // namespace tarn::TournamentWindowFilter
