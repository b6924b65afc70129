/*
 * Fills the reward labels whenever the table is shown, and hides it again on close.
 */
#include "game/shop/RewardConfirmationGUI.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/sprite/SpriteText.h"
#include "game/shop/CoinPresent.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void RewardConfirmationGUI::OnEnable() {
    const std::vector<std::string> texts = CoinPresent::RewardConfirmationTexts();
    // Stops at the shorter of the labels and the texts, so surplus labels keep their text and
    // surplus texts are dropped.
    for (size_t i = 0; i < m_CoinNum.size() && i < texts.size(); ++i)
        if (eng::SpriteText* text = m_CoinNum[i].Get()) text->set_text(texts[i]);
}

void RewardConfirmationGUI::CloseRewardConfirmationGUI() {
    SoundManager::Instance()->PlaySE("seCancel");
    gameObject()->SetActive(false);
}

}  // namespace tarn
