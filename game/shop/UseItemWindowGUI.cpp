/*
 * Fills and closes the window in which one item is used. Opening it stores the item index, and the
 * use button later hands that same index to ItemUse, so opening has to come before pressing. Both
 * buttons end alike: the outing hold is released, the window's object is deactivated and a sound
 * is played.
 */
#include "game/shop/UseItemWindowGUI.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/shop/ItemManager.h"
#include "game/shop/ItemUse.h"
#include "game/shop/ItemWindowParts.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void UseItemWindowGUI::OnEnable() {
    ItemWindowParts::Picture(m_UseButton, ItemWindowParts::LanguageSprite("button_use"));
}

void UseItemWindowGUI::OpneUseItemWindow(int itemIndex) {
    GameManager* gm = GameManager::Instance();
    gameObject()->SetActive(true);
    ItemWindowParts::Text(m_PossessionNum,
                          ItemWindowParts::Count(gm->PlayerData().getItemPossessionNum(itemIndex)));
    ItemWindowParts::Picture(m_ItemIcon, ItemWindowParts::ItemIcon(itemIndex));
    ItemWindowParts::TextFile(m_ItemName, ItemUse::NameFile(itemIndex));
    ItemWindowParts::TextFile(m_ItemDescription, ItemUse::DescriptionFile(itemIndex, gm->GameStatus()));
    // The button handler takes no argument, so this field is what ties the item used to the item
    // shown.
    mCurrentItemIndex = itemIndex;
}

void UseItemWindowGUI::PressUseItemButton() {
    ItemUse::Use(*ItemManager::Instance(), mCurrentItemIndex);
    ItemUse::HoldOuting(false);
    gameObject()->SetActive(false);
    SoundManager::Instance()->PlaySE("seButton");
}

void UseItemWindowGUI::CloseItemUseWindow() {
    ItemUse::HoldOuting(false);
    gameObject()->SetActive(false);
    SoundManager::Instance()->PlaySE("seCancel");
}

}  // namespace tarn
