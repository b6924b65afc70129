/*
 * Fills and runs one dialog object that serves three views. Open reads the saved level, remembers
 * the lure, level and view, sets every text, picture and bar for them, and shows the object last.
 * The button handler then buys for the remembered lure and hands over to the end dialog or the
 * coin-shortage window. Update keeps the coin count current, and LateUpdate fits the bars' end
 * pieces to the lengths Open has set.
 */
#include "game/shop/LureStrengtheningDialogGUI.h"

#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCollection.h"
#include "engine/sprite/SpriteText.h"
#include "game/angler/LureInfoTbl.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/language/AutoTextSetter.h"
#include "game/language/LanguageManager.h"
#include "game/language/SpriteLocalization.h"
#include "game/outing/StageFlow.h"
#include "game/shop/ShopListRules.h"
#include "game/shop/ShopPurchase.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
// An unset reference is skipped, so a scene may leave out a part of the dialog.
void LureDialogShow(const eng::Ref<eng::GameObject>& go, bool on) {
    if (eng::GameObject* g = go.Get()) g->SetActive(on);
}
std::string LureName(int lure) {
    return "common/lure_name_" + ShopListRules::Padded(lure, 2);
}
std::string LureIconName(int lure) {
    return "lure_icon" + ShopListRules::Padded(lure, 2);
}

}  // namespace

// The length goes into the x scale alone; 0 gives an empty bar.
void LureStrengtheningDialogGUI::SetBar(const eng::Ref<eng::Transform>& bar, float length) const {
    if (eng::Transform* t = bar.Get()) t->set_localScale({length, 1, 1});
}

// The caller picks the view and Open doesn't check it against the saved level, so Strengthen must
// be used for an owned lure: at level 0 the current bars would ask the table for index -1. A bad
// index returns before any field changes, which leaves the dialog as it was.
void LureStrengtheningDialogGUI::Open(int index, View view) {
    if (index < 0 || index >= ShopPurchase::MaxLureLevel) {
        eng::Log::Error("LureStrengtheningDialogGUI: no lure " + std::to_string(index));
        return;
    }
    const int level = GameManager::Instance()->PlayerData().getLureLv(index);
    mView = view;
    mCurrentIndex = index;
    mCurrentLevel = level;
    isMaxlv = view == View::Max;
    if (AutoTextSetter* name = m_LureName.Get()) name->LoadText(0, LureName(index));
    if (eng::Sprite* icon = m_LureIcon.Get()) icon->SetSprite(LureIconName(index));

    // Without a table the prices come from a default ShopInfo, so the dialog still opens.
    const ShopPurchase prices(m_ShopInfoTbl ? m_ShopInfoTbl->getShopInfo() : ShopInfoTbl::ShopInfo{});
    // The maximum view has no next step to pay for and passes -1 in place of a price.
    const int price = view == View::Buy ? ShopPurchase::LureBuyPrice : isMaxlv ? -1 : prices.LurePrice(level);
    if (eng::SpriteText* t = m_LurePurchaseNum.Get()) t->set_text(ShopListRules::LureDialogPriceText(price));
    if (eng::SpriteText* t = m_LureLv.Get()) {
        t->gameObject()->SetActive(view != View::Buy);
        t->set_text(ShopListRules::LureDialogLevelLine(isMaxlv ? ShopPurchase::MaxLureLevel : level));
    }
    // The current bars show this level (index level - 1), the next bars the level after it.
    // Every scene that shows the dialog carries the lure table; without it the bars stay empty.
    LureInfoTbl* found = LureInfoTbl::Find();
    // n is a zero-based level index. The table's maximum is passed along with the value so that
    // the bar length is relative to it.
    const auto power = [&](int n) {
        return found ? ShopListRules::AppealBarLength(found->getLurePowerLvReinforcement(index, n),
                                                      found->getLurePowerMax())
                     : 0.0f;
    };
    const auto range = [&](int n) {
        return found ? ShopListRules::AppealBarLength(found->getLureRangeLvReinforcement(index, n),
                                                      found->getLureRangeMax())
                     : 0.0f;
    };
    // Strengthening from level 4 compares index 3 with index 4. A lure not owned has no current
    // level, so the buy view shows index 0, the level the purchase gives.
    const int current = view == View::Buy ? 0 : level - 1;
    SetBar(m_AppealPowerBarMain, power(current));
    SetBar(m_AppealRangeBarMain, range(current));
    const int next = view == View::Buy ? 0 : level;
    // In the maximum view the conditional skips the call, so the table is not asked for an index
    // past level 10.
    SetBar(m_AppealPowerNextBarMain, isMaxlv ? 0.0f : power(next));
    SetBar(m_AppealRangeNextBarMain, isMaxlv ? 0.0f : range(next));
    for (const auto& bar : {m_AppealPowerNextBarMain, m_AppealRangeNextBarMain})
        if (eng::Transform* t = bar.Get()) t->gameObject()->SetActive(view != View::Buy);
    // Each text is switched both on and off, because the same object is reopened for other views
    // and would keep the last one's state.
    LureDialogShow(m_StrengthFixText, view == View::Strengthen);
    LureDialogShow(m_StrengthMaxFixText, isMaxlv);
    LureDialogShow(m_PurchaseText, view == View::Buy);
    if (eng::Sprite* button = m_StrengthButton.Get()) {
        // "button_yes" is the menus' own picture; the upgrade picture is the shop's.
        std::string name;
        // The names are given in their "_jp" form and turned into the game language's name.
        SpriteLocalization::MakeLocalizedSpriteName(view == View::Buy ? "button_yes_jp" : "button_upgrade_jp",
                                                    name);
        // The collection is set together with the name, since the button may still hold the other
        // view's collection from an earlier opening.
        button->SetSprite(eng::SpriteCollection::Load(view == View::Buy ? "Menu" : "Shop"), name);
        // The maximum view's button does not react.
        if (auto* box = button->gameObject()->GetComponent<eng::BoxCollider>()) box->set_enabled(!isMaxlv);
    }
    if (eng::Sprite* cancel = m_CancelButton.Get())
        SpriteLocalization::SetSpriteWrapper(cancel, view == View::Buy ? "button_no_jp" : "button_cancel_jp");
    gameObject()->SetActive(true);
}

// Buys the first level or the next one for the lure Open remembered. On success the end dialog is
// filled before it is shown; on failure no end dialog appears. Either way this dialog closes, so
// another step needs a new Open.
void LureStrengtheningDialogGUI::PressedLureStrengtheningButton() {
    if (isMaxlv) return;
    // Keeps the level used for the message at 1 or more.
    if (mCurrentLevel < 1) mCurrentLevel = 1;
    // Read before BuyLure, which changes the saved level; afterwards a first purchase could not be
    // told from a strengthening.
    const int before = GameManager::Instance()->PlayerData().getLureLv(mCurrentIndex);
    ShopPurchase purchase(m_ShopInfoTbl ? m_ShopInfoTbl->getShopInfo() : ShopInfoTbl::ShopInfo{});
    const ShopPurchase::Result result = purchase.BuyLure(mCurrentIndex);
    if (result == ShopPurchase::Result::Bought) {
        if (AutoTextSetter* name = m_LureNameText.Get()) name->LoadText(0, LureName(mCurrentIndex));
        if (eng::Sprite* icon = m_EndDialogLureIcon.Get()) icon->SetSprite(LureIconName(mCurrentIndex));
        if (eng::SpriteText* text = m_StrengthText.Get()) {
            const bool japanese = LanguageManager::Instance().IsJapanese();
            if (before == 0) {
                std::string path = japanese ? "Text/jp" : "Text/en";
                path += "/shop/bought";
                auto bought = eng::Resources::LoadText(path);
                // A text file that fails to load leaves the line empty and does not stop the
                // purchase's end dialog.
                text->set_text(bought ? bought->text : std::string());
            } else {
                // mCurrentLevel is still the level from the opening, so a lure opened at 4 is
                // announced as level 5.
                text->set_text(ShopListRules::LureLevelUpMessage(mCurrentLevel + 1, japanese));
            }
        }
        LureDialogShow(m_LevelUpSprite, before != 0);
        SoundManager::Instance()->PlaySE("seButton");
        LureDialogShow(m_LureStrengtheningEndDialogGUI, true);
    } else {
        // Other refusals get just the cancel sound and the close.
        if (result == ShopPurchase::Result::CoinShortage) LureDialogShow(m_CoinShortageGUI, true);
        SoundManager::Instance()->PlaySE("seCancel");
    }
    gameObject()->SetActive(false);
}

void LureStrengtheningDialogGUI::CloseStrengtheningDialogGUI() {
    SoundManager::Instance()->PlaySE("seCancel");
    // The shop has no running outing to resume; the clock is touched only where a StageFlow is
    // found.
    if (StageFlow* flow = StageFlow::Find()) flow->IsTimeTimer(true);
    gameObject()->SetActive(false);
}

void LureStrengtheningDialogGUI::Update() {
    if (eng::SpriteText* coins = m_NowCoinText.Get())
        coins->set_text(std::to_string(GameManager::Instance()->PlayerData().Money()));
}

// Runs after the Updates of the frame and reads each main bar's actual x scale, so the end pieces
// follow whatever set it. Both ends of a pair must be present or that pair is skipped.
void LureStrengtheningDialogGUI::LateUpdate() {
    const auto keep = [](const eng::Ref<eng::Transform>& bar, const eng::Ref<eng::Transform>& end) {
        if (eng::Transform* b = bar.Get())
            if (eng::Transform* e = end.Get())
                e->set_localScale({ShopListRules::EndPieceScale(b->localScale().x), 1, 1});
    };
    keep(m_AppealPowerBarMain, m_AppealPowerBarRight);
    keep(m_AppealRangeBarMain, m_AppealRangeBarRight);
    // The maximum view has no next level, so its next bars' end pieces are left alone.
    if (!isMaxlv) {
        keep(m_AppealPowerNextBarMain, m_AppealPowerNextBarRight);
        keep(m_AppealRangeNextBarMain, m_AppealRangeNextBarRight);
    }
}

}  // namespace tarn
