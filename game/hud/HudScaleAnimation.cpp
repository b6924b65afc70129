#include "game/hud/HudScaleAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/hud/InGameGUIManager.h"

namespace tarn {

void HudScaleAnimation::OnEnable() {
    // From the start on every showing: the part was hidden at full size.
    if (eng::Animator* animator = GetComponent<eng::Animator>()) animator->Play(StateName, 0, 0.0f);
}

void HudScaleAnimation::endScaleAnimation() {
    if (InGameGUIManager::IsCreateAlive()) InGameGUIManager::Instance()->endScaleAnimation();
}

}  // namespace tarn
