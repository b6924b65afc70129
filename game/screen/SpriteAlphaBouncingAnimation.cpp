/*
 * Runs a value tween from the sprite's present alpha to lastAlpha and feeds each step to
 * OnAnimationUpdate, which writes it to the sprite. Both callbacks go through a checked reference,
 * so they do nothing once the component is gone.
 */
#include "game/screen/SpriteAlphaBouncingAnimation.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/screen/AnimationEndMessage.h"

namespace tarn {

void SpriteAlphaBouncingAnimation::StartAnimation() {
    eng::BaseSprite* s = sprite.Get();
    if (!s) {
        eng::Log::Error("SpriteAlphaBouncingAnimation on " + gameObject()->name() + ": no sprite to fade");
        return;
    }
    const eng::Ref<SpriteAlphaBouncingAnimation> self(this);
    // The start value is taken at the call: a sprite at 0.4 fading to 1 runs from 0.4, with no
    // jump.
    eng::Tween::ValueTo(gameObject(), s->color().a, lastAlpha,
                        {.time = scalingTime,
                         .easeType = easeType,
                         .loopType = loopType,
                         .onCompleteAction =
                             [self] {
                                 auto* a = self.Get();
                                 if (!a || !a->targetObject) return;
                                 a->isAnimation = false;
                                 AnimationEndMessage::Send(a->targetObject, a->methodName);
                             }},
                        [self](float v) {
                            if (auto* a = self.Get()) a->OnAnimationUpdate(v);
                        });
    isAnimation = true;
}

void SpriteAlphaBouncingAnimation::OnAnimationUpdate(float value) {
    eng::BaseSprite* s = sprite.Get();
    if (!s) return;
    // The colour is read afresh at each step, so a tint changed by others during the fade is kept.
    eng::Color c = s->color();
    c.a = value;
    s->set_color(c);
}

}  // namespace tarn
