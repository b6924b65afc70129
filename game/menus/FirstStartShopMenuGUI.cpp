/*
 * Keeps the category icons and the coin count in step with the shop manager by polling it every
 * frame, so the manager never has to notify this menu.
 */
#include "game/menus/FirstStartShopMenuGUI.h"

#include <string>

#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/menus/FirstStartShopGUIManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void FirstStartShopMenuGUI::CategoryIconUpdate() {
    FirstStartShopGUIManager* manager = FirstStartShopGUIManager::Find();
    // Without a manager the face icon is lit and the coin text is left as it was.
    const int open = manager ? manager->CurrentShopIndex() : 0;
    if (eng::SpriteText* coins = mCoinText.Get(); coins && manager) {
        const std::string shown =
            std::to_string(manager->Setup().ShownMoney(GameManager::Instance()->PlayerData()));
        // Compared first because this runs every frame; the text is rebuilt only when the amount
        // has changed.
        if (coins->text() != shown) {
            coins->set_text(shown);
            coins->Commit();
        }
    }
    for (size_t i = 0; i < m_CategoryIcon.size(); ++i) {
        eng::Sprite* icon = m_CategoryIcon[i].Get();
        if (!icon) continue;
        // With category 1 open, icon 0 becomes "button_shop_k_face_off" and icon 1
        // "button_shop_k_body_on".
        const std::string name = std::string(IconName[i]) + (int(i) == open ? "on" : "off");
        if (icon->CurrentSpriteName() != name) icon->SetSprite(name);
    }
}

// Only swaps the two screens; the gifts stay pending in the setup.
void FirstStartShopMenuGUI::TouchOkButton() {
    if (mGameGUI) mGameGUI->SetActive(false);
    if (mNameEditGUI) mNameEditGUI->SetActive(true);
    SoundManager::Instance()->PlaySE("seButton");
}

}  // namespace tarn
