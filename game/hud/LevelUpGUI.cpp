/*
 * Each time the popup is enabled it reads the player's current level, plays the pop animation and
 * writes the level into the "LevelText" child, skipping an animator or label that is absent.
 */
#include "game/hud/LevelUpGUI.h"

#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"

namespace tarn {

void LevelUpGUI::OnEnable() {
    mLevelText = "Lv " + std::to_string(GameManager::Instance()->PlayerLV());
    if (eng::Animator* animator = mAnimator.Get()) animator->Play("PopAnimation");
    if (eng::Transform* t = transform()->Find("LevelText"))
        if (auto* label = t->gameObject()->GetComponent<eng::SpriteText>()) label->set_text(mLevelText);
}

}  // namespace tarn
