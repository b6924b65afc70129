#include "game/hud/LevelUpGUI.h"

#include "game/core/GameManager.h"

namespace tarn {

void LevelUpGUI::OnEnable() {
    mLevelText = "Lv " + std::to_string(GameManager::Instance()->PlayerLV());
    if (eng::Animator* animator = mAnimator.Get()) animator->Play("PopAnimation");
}

}  // namespace tarn
