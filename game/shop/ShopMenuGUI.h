// The shop's menu strip: the coin count and the five category icons, redrawn every frame so a
// purchase shows at once, and the way back to the main menu.
#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace eng {
class Sprite;
class SpriteText;
}  // namespace eng

namespace tarn {

class ShopMenuGUI : public eng::Behaviour {
  public:
    std::array<std::string, 5> IconName{"button_shop_item_", "button_shop_boat_", "button_shop_lure_",
                                        "button_shop_k_face_", "button_shop_k_body_"};
    std::array<eng::Ref<eng::Sprite>, 5> m_CategoryIcon;
    eng::Ref<eng::SpriteText> m_CoinText;

    void OnEnable() override { Update(); }
    void Update() override {
        TextUpdate();
        CategoryIconUpdate();
    }
    void TextUpdate();
    void CategoryIconUpdate();
    void moveMainMenu();

    TARN_METHODS(ShopMenuGUI, moveMainMenu);
};

}  // namespace tarn
