/*
 * Lays the icons of the active items out afresh on every Update, starting from the place mFight
 * selects.
 */
#include "game/shop/ItemIconGUI.h"

#include "game/shop/ItemManager.h"

namespace tarn {

void ItemIconGUI::SetPosBoatMove() {
    mFight = false;
    Update();
}

void ItemIconGUI::SetPosFight() {
    mFight = true;
    Update();
}

void ItemIconGUI::Update() {
    const ItemManager* items = ItemManager::Find();
    eng::Vector3 at = mFight ? m_FightPos : m_BoatMovePos;
    for (int n = 0; n < ItemNum; ++n) {
        eng::GameObject* icon = m_ItemIcon[size_t(n)].Get();
        if (!icon) continue;
        const bool on = items && items->FlagCheckNum(n);
        if (icon->activeSelf() != on) icon->SetActive(on);
        if (!on) continue;
        icon->transform()->set_localPosition(at);
        // Only a shown icon moves the place on: with items 0 and 3 on, item 3 sits one step along.
        at = at + m_IconStep;
    }
}

}  // namespace tarn
