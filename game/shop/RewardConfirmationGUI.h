// The tournament reward table: the coins of the five place bands, best band first. The lobby's
// reward-list button shows it; its close button hides it.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteText;
}

namespace tarn {

class RewardConfirmationGUI : public eng::Behaviour {
  public:
    std::array<eng::Ref<eng::SpriteText>, 5> m_CoinNum;

    void OnEnable() override;
    void CloseRewardConfirmationGUI();

    TARN_METHODS(RewardConfirmationGUI, CloseRewardConfirmationGUI);
};

}  // namespace tarn
