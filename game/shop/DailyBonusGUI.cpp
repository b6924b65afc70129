/*
 * Awake fills the icons of the whole cycle, the first Update in the main menu asks DailyBonus for
 * today's prize, and two OK presses lead through the windows. The prize is already paid and saved
 * when it appears, so the buttons only change what is shown. DrawLogInBonusFlag stays up from
 * Awake until there proves to be no prize or the second OK is pressed.
 */
#include "game/shop/DailyBonusGUI.h"

#include <string>

#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/save/DateTime.h"
#include "game/debug/DebugManager.h"
#include "game/debug/DebugParams.h"
#include "game/language/AutoTextSetter.h"
#include "game/language/LanguageManager.h"
#include "game/online/NCMBEventManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
std::string CountLabel(int num) {
    return "×" + std::to_string(num);
}
}  // namespace

// Serves both the cycle's icons and today's. The coin and item pictures are switched opposite
// ways, so one icon never shows both; kind is not used for coins, and a part that is not set is
// skipped.
void DailyBonusGUI::ShowPrize(Icon& icon, bool coin, int kind, const std::string& count) {
    if (icon.coinIcon) icon.coinIcon->SetActive(coin);
    if (icon.itemIcon) {
        icon.itemIcon->gameObject()->SetActive(!coin);
        if (!coin) icon.itemIcon->SetSprite(ItemIconSpriteName + Utility::TwoDigits(kind));
    }
    if (icon.itemNum) {
        icon.itemNum->gameObject()->SetActive(true);
        icon.itemNum->set_text(count);
    }
}

void DailyBonusGUI::Awake() {
    GameManager::Instance()->DrawLogInBonusFlag = true;
    mIsConnectNiftyBonusTime = true;
    for (int i = 0; i < DailyBonus::SlotNum; ++i) {
        // The same test and row count as the payment, so label and prize agree: with m_ItemGetNum
        // 2 an item slot reads ×2 and a coin slot 200.
        const bool item = DailyBonus::IsItemSlot(m_Params, i, m_ItemRowNum);
        const int n = m_Params.m_ItemGetNum;
        ShowPrize(m_DailyItemIcons[size_t(i)], !item, m_Params.m_ItemType[size_t(i)],
                  item ? CountLabel(n) : std::to_string(n * 100));
        if (eng::GameObject* mark = m_DailyItemIcons[size_t(i)].getFrame.Get()) mark->SetActive(false);
    }
}

void DailyBonusGUI::Update() {
    GameManager* gm = GameManager::Instance();
    // Waiting for the main menu leaves the flag up, so the decision is put off, not lost. Once
    // there, the flag drops first and later frames do nothing.
    if (!mIsConnectNiftyBonusTime || gm->GameStatus() != GameManager::GameStatusNum::MainMenu) return;
    mIsConnectNiftyBonusTime = false;
    NCMBEventManager* backend = NCMBEventManager::Instance();
    // Asked now for the next visit; this visit decides on the time already read.
    backend->GetNiftyBonusTime();
    const bool network = backend->IsPreparedNetwork();
    const int days = network ? backend->BonusPassTime(gm->NowDayTime()) : 0;
    // The manager is asked for only when it already exists; without it the endless bonus is off.
    const DebugParams* debug =
        DebugManager::IsCreateAlive() ? DebugManager::Instance()->DebugParams() : nullptr;
    mPaid = DailyBonus::Decide(*gm, m_Params, m_ItemRowNum, network, days,
                               debug && debug->IsDebugInfinityBonus());
    if (!mPaid) {
        gm->DrawLogInBonusFlag = false;
        return;
    }
    // Lights today's slot and those before it: slot 2 lights three marks. Awake turned them all
    // off, so after a full cycle slot 0 lights just one.
    for (int i = 0; i <= mPaid->slot; ++i)
        if (eng::GameObject* mark = m_DailyItemIcons[size_t(i)].getFrame.Get()) mark->SetActive(true);
    const bool jp = LanguageManager::Instance().IsJapanese();
    std::string name;
    if (mPaid->coin) {
        name = jp ? "コイン" : "Coin";
        // The number is already in coins here, so it is not multiplied by 100 as in Awake.
        ShowPrize(m_TodayItemIcon, true, 0, std::to_string(mPaid->num));
    } else {
        // A missing item name shows an empty name.
        const std::string file = "common/item_name_" + Utility::TwoDigits(mPaid->kind);
        name = AutoTextSetter::GetLocalizationText(file, 0, 0, false, false).value_or("");
        ShowPrize(m_TodayItemIcon, false, mPaid->kind, CountLabel(mPaid->num));
    }
    if (m_ItemText)
        m_ItemText->set_text(name + "       " +
                             (mPaid->coin ? std::to_string(mPaid->num) : CountLabel(mPaid->num)));
    if (m_ItemLog) m_ItemLog->SetActive(true);
    if (m_Filter) m_Filter->SetActive(true);
}

// The first OK swaps m_ItemLog for m_LogInBonus; the filter and DrawLogInBonusFlag stay up until
// the second.
void DailyBonusGUI::OKPush1() {
    SoundManager::Instance()->PlaySE("seButton");
    if (m_ItemLog) m_ItemLog->SetActive(false);
    if (m_LogInBonus) m_LogInBonus->SetActive(true);
}

void DailyBonusGUI::OKPush2() {
    SoundManager::Instance()->PlaySE("seButton");
    GameManager::Instance()->DrawLogInBonusFlag = false;
    if (m_LogInBonus) m_LogInBonus->SetActive(false);
    if (m_Filter) m_Filter->SetActive(false);
}

}  // namespace tarn
