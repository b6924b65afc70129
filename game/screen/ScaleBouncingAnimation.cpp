/*
 * Both public starts meet in Launch and differ only in the delay before the tween. The target and
 * method name are read when a cycle ends, so values changed during the tween are the ones used.
 */
#include "game/screen/ScaleBouncingAnimation.h"

#include "engine/tween/Tween.h"
#include "game/screen/AnimationEndMessage.h"

namespace tarn {

void ScaleBouncingAnimation::Launch(float delay) {
    const eng::Ref<ScaleBouncingAnimation> self(this);
    eng::Tween::ScaleTo(gameObject(), eng::Axes{.x = lastScale.x, .y = lastScale.y},
                        {.time = scalingTime,
                         .delay = delay,
                         .easeType = easeType,
                         .loopType = loopType,
                         .onCompleteAction = [self] {
                             if (auto* a = self.Get())
                                 AnimationEndMessage::Send(a->targetObject, a->methodName);
                         }});
}

}  // namespace tarn
