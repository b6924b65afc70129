/*
 * Copies the player's money and the shop's current category into the sprites on each call and
 * keeps neither, so nothing has to report a change to it.
 */
#include "game/shop/ShopMenuGUI.h"

#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/shop/ShopGUIManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void ShopMenuGUI::TextUpdate() {
    if (eng::SpriteText* text = m_CoinText.Get())
        text->set_text(std::to_string(GameManager::Instance()->PlayerData().Money()));
}

void ShopMenuGUI::CategoryIconUpdate() {
    ShopGUIManager* shop = ShopGUIManager::Find();
    // With no shop controller the lure icon is lit, matching that controller's own starting index.
    const int current = shop ? shop->CurrentShopIndex() : ShopGUIManager::LureIndex;
    for (int i = 0; i < 5; ++i)
        if (eng::Sprite* icon = m_CategoryIcon[size_t(i)].Get())
            icon->SetSprite(IconName[size_t(i)] + (i == current ? "on" : "off"));
}

void ShopMenuGUI::moveMainMenu() {
    GameManager* gm = GameManager::Instance();
    gm->GameStatus(GameManager::GameStatusNum::MainMenu);
    gm->LoadNextScene("MainMenu");
    SoundManager::Instance()->PlaySE("seCancel");
}

}  // namespace tarn
