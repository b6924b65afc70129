#include "game/modes/TournamentEndNowRankGUI.h"

#include "engine/sprite/SpriteButton.h"
#include "game/core/GameManager.h"

namespace tarn {

void TournamentEndNowRankGUI::OpenFilter() {
    ++mOpenCount;
    if (eng::GameObject* filter = m_Filter.Get()) filter->SetActive(true);
}

void TournamentEndNowRankGUI::CloseFilter() {
    if (eng::GameObject* filter = m_Filter.Get()) filter->SetActive(false);
}

void TournamentEndNowRankGUI::ReturnMenu() {
    GameManager::Instance()->LoadGameToTitle();
    CloseFilter();
}

void TournamentEndNowRankGUI::Update() {
    eng::GameObject* ok = m_OKButton.Get();
    auto* button = ok ? ok->GetComponent<eng::SpriteButton>() : nullptr;
    if (!button) return;
    const std::string& message = OkButtonMessage.empty() ? std::string("CloseFilter") : OkButtonMessage;
    if (button->messageName() != message) {
        button->set_targetObject(gameObject());
        button->set_messageName(message);
    }
}

}  // namespace tarn
