// The first-launch screen's category menu: the face and clothes icons, lit for the open category,
// and the OK button that leads on to the walk-through.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace eng {
class Sprite;
class SpriteText;
}  // namespace eng

namespace tarn {

class FirstStartShopMenuGUI : public eng::Behaviour {
  public:
    static constexpr std::array<const char*, 2> IconName{"button_shop_k_face_", "button_shop_k_body_"};

    std::array<eng::Ref<eng::Sprite>, 2> m_CategoryIcon;
    eng::Ref<eng::GameObject> mGameGUI;      // the first-launch screen
    eng::Ref<eng::GameObject> mNameEditGUI;  // the walk-through
    eng::Ref<eng::SpriteText> mCoinText;     // the coins, the setup's gift included

    void OnEnable() override { CategoryIconUpdate(); }
    void Update() override { CategoryIconUpdate(); }
    void CategoryIconUpdate();
    void TouchOkButton();

    TARN_METHODS(FirstStartShopMenuGUI, TouchOkButton);
};

}  // namespace tarn
