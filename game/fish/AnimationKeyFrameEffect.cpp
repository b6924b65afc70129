#include "game/fish/AnimationKeyFrameEffect.h"

#include "engine/core/GameObject.h"
#include "game/fish/FishAnimController.h"

namespace tarn {

void AnimationKeyFrameEffect::fishTurnEnd() {
    if (FishAnimController* anim = GetComponent<FishAnimController>()) anim->changeMotion(0);
}

}  // namespace tarn
