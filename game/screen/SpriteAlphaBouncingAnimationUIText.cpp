/*
 * Fades a canvas text from its present alpha to lastAlpha with a value tween, each step passing
 * through OnAnimationUpdate. No running flag is kept, and the end message goes out whenever the
 * component still exists at the end of a cycle.
 */
#include "game/screen/SpriteAlphaBouncingAnimationUIText.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/screen/AnimationEndMessage.h"

namespace tarn {

void SpriteAlphaBouncingAnimationUIText::StartAnimation() {
    eng::ui::Text* t = text.Get();
    // Checked before the tween is made, because its start value comes from the text's colour.
    if (!t) {
        eng::Log::Error("SpriteAlphaBouncingAnimationUIText on " + gameObject()->name() +
                        ": no text to fade");
        return;
    }
    const eng::Ref<SpriteAlphaBouncingAnimationUIText> self(this);
    eng::Tween::ValueTo(gameObject(), t->color().a, lastAlpha,
                        {.time = scalingTime,
                         .easeType = easeType,
                         .loopType = loopType,
                         .onCompleteAction =
                             [self] {
                                 if (auto* a = self.Get())
                                     AnimationEndMessage::Send(a->targetObject, a->methodName);
                             }},
                        [self](float v) {
                            if (auto* a = self.Get()) a->OnAnimationUpdate(v);
                        });
}

void SpriteAlphaBouncingAnimationUIText::OnAnimationUpdate(float value) {
    eng::ui::Text* t = text.Get();
    // The text may disappear while the tween runs; the remaining steps then change nothing.
    if (!t) return;
    eng::Color c = t->color();
    c.a = value;
    t->set_color(c);
}

}  // namespace tarn
