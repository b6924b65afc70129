/*
 * Draws the ten lure rows from the saved levels and turns a row's press into the right view of the
 * lure dialog. The base list calls the redraw through Redraw and presses through RowPressed.
 * Nothing about the levels is cached here: both paths read the player data anew, so they follow a
 * purchase made in the dialog without being told.
 */
#include "game/shop/LureStrengtheningGUI.h"

#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/language/SpriteLocalization.h"
#include "game/shop/LureStrengtheningDialogGUI.h"
#include "game/shop/ShopListRules.h"
#include "game/shop/ShopPurchase.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
void LureShow(const eng::Ref<eng::GameObject>& go, bool on) {
    if (eng::GameObject* g = go.Get()) g->SetActive(on);
}
}  // namespace

// Sets each row to one of two layouts: price, level and button below level 10, or the completed
// button at it.
void LureStrengtheningGUI::LureStrengtheningGUIUpdate() {
    const ShopPurchase prices(m_ShopInfotbl ? m_ShopInfotbl->getShopInfo() : ShopInfoTbl::ShopInfo{});
    const SaveData::PlayerData& player = GameManager::Instance()->PlayerData();
    for (int i = 0; i < LureNum; ++i) {
        const size_t k = size_t(i);
        const int level = player.getLureLv(i);
        const bool top = level >= ShopPurchase::MaxLureLevel;
        for (const auto* part : {&m_WhiteBack[k], &m_CoinIcon[k], &m_StrengthButton[k]})
            LureShow(*part, !top);
        LureShow(m_StrengthCompButton[k], top);
        for (const auto* text : {&m_LureLevelText[k], &m_CoinNum[k]})
            if (eng::SpriteText* t = text->Get()) t->gameObject()->SetActive(!top);
        // A top row's texts are hidden and it has no next price, so LurePrice is not asked for
        // level 10.
        if (top) continue;
        if (eng::SpriteText* t = m_LureLevelText[k].Get())
            t->set_text(ShopListRules::LureRowLevelText(level));
        if (eng::SpriteText* t = m_CoinNum[k].Get()) t->set_text(std::to_string(prices.LurePrice(level)));
        // Level 0 means not owned and gets the buy picture; levels 1 to 9 get the strengthen
        // picture.
        if (eng::Sprite* picture = m_StrengthRawImage[k].Get())
            SpriteLocalization::SetSpriteWrapper(
                picture, level <= 0 ? "button_lure_buy_jp" : "button_lure_strength_jp");
    }
}

// Max is taken from the pressed button itself; for other actions the saved level chooses between
// buying and strengthening. With no dialog or a bad index nothing opens and no sound plays.
void LureStrengtheningGUI::RowPressed(int index, RowAction action) {
    LureStrengtheningDialogGUI* dialog = m_Dialog.Get();
    if (!dialog || index < 0 || index >= LureNum) return;
    const int level = GameManager::Instance()->PlayerData().getLureLv(index);
    if (action == RowAction::Max)
        dialog->OpenLureStrengtheningDialogMaxGUI(index);
    else if (level <= 0)
        dialog->OpenLureBuyDialogGUI(index);
    else
        dialog->OpenLureStrengtheningDialogGUI(index);
    SoundManager::Instance()->PlaySE("seButton");
}

void LureStrengtheningGUI::CloseLureStrengtheningEndDialogGUI() {
    LureShow(m_LureStrengtheningEndDialogGUI, false);
    SoundManager::Instance()->PlaySE("seButton");
}

}  // namespace tarn
