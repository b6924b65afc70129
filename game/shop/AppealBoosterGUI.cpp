/*
 * Fills the fish choice from the item and the course, then hands the chosen kind to ItemUse. A
 * choice runs from AppealBoosterFishSelect, which ends the outing's hold, to the window, which
 * uses the item and hides itself; cancelling ends the hold in the window. The item id must be set
 * before opening, since the icon, texts and count are read then.
 */
#include "game/shop/AppealBoosterGUI.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/fish/FishManager.h"
#include "game/shop/ItemManager.h"
#include "game/shop/ItemUse.h"
#include "game/shop/ItemWindowParts.h"
#include "game/sound/SoundManager.h"

namespace tarn {

// Kind 3 looks for Button_03 under FishIcon; a missing parent or child gives null, which Refresh
// skips.
eng::GameObject* AppealBoosterGUI::FishButton(int kind) const {
    eng::Transform* icons = transform()->Find("FishIcon");
    eng::Transform* button = icons ? icons->Find("Button_" + Utility::TwoDigits(kind)) : nullptr;
    return button ? button->gameObject() : nullptr;
}

void AppealBoosterGUI::OpneAppealBoosterGUI() {
    gameObject()->SetActive(true);
    Refresh();
}

void AppealBoosterGUI::Refresh() {
    ItemWindowParts::Picture(m_Icon, ItemWindowParts::ItemIcon(m_ItemID));
    ItemWindowParts::TextFile(m_ItemNameText, ItemUse::NameFile(m_ItemID));
    ItemWindowParts::TextFile(m_ItemDescriptionText,
                              "common/item_description_use_" + Utility::TwoDigits(m_ItemID));
    ItemWindowParts::Text(
        m_ItemPossessionNumText,
        ItemWindowParts::Count(GameManager::Instance()->PlayerData().getItemPossessionNum(m_ItemID)));
    const FishManager* fish = FishManager::Find();
    // The name list sets how many kinds are handled: a button whose kind has no entry there keeps
    // its look and collider as they were.
    for (int k = 0; k < int(m_FishNameText.size()); ++k) {
        ItemWindowParts::TextFile(m_FishNameText[size_t(k)], ItemUse::FishNameFile(k));
        eng::GameObject* button = FishButton(k);
        if (!button) continue;
        // Only a kind that swims on this course can be chosen.
        const bool found = fish && fish->checkFindFish(FishManager::FishType(k));
        if (auto* look = button->GetComponent<eng::Sprite>())
            look->SetSprite(found ? "button_fish_a" : "button_fish_c");
        // Set both ways, like the picture, so a button switched off at one opening comes back at
        // the next.
        if (auto* box = button->GetComponent<eng::Collider>()) box->set_enabled(found);
    }
}

// The hold is not ended here: the fish button does that before it calls.
void AppealBoosterGUI::SelectAppealBoosterFish(int index) {
    ItemUse::UseOnKind(*ItemManager::Instance(), m_ItemID, index);
    gameObject()->SetActive(false);
    SoundManager::Instance()->PlaySE("seButton");
}

void AppealBoosterGUI::CloseAppealBoosterWindow() {
    ItemUse::HoldOuting(false);
    gameObject()->SetActive(false);
    SoundManager::Instance()->PlaySE("seCancel");
}

void AppealBoosterFishSelect::SelectAppealBoosterFish() {
    ItemUse::HoldOuting(false);
    if (AppealBoosterGUI* window = m_AppealBoosterGUI.Get())
        window->SelectAppealBoosterFish(mAppealBoosterFishSelectIndex);
}

}  // namespace tarn
