/*
 * Starts one tween from the editor values; its end callback checks a reference to this component
 * first, so nothing is sent once the component is gone.
 */
#include "game/screen/RotationBouncingAnimation.h"

#include "engine/tween/Tween.h"
#include "game/screen/AnimationEndMessage.h"

namespace tarn {

void RotationBouncingAnimation::StartAnimation() {
    const eng::Ref<RotationBouncingAnimation> self(this);
    eng::Tween::RotateAdd(
        gameObject(), rotationVector,
        {.time = rotationTime, .easeType = easeType, .loopType = loopType, .onCompleteAction = [self] {
             if (auto* a = self.Get()) AnimationEndMessage::Send(a->targetObject, a->methodName);
         }});
}

}  // namespace tarn
