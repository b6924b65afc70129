/*
 * Takes the player from choosing a fish kind to that kind's weekly and all-time boards, and back
 * again. A choice sends four requests and raises mLoadFlag; Update then waits until the backend
 * has no blocking connection left before it shows the container, builds the list and hides the
 * picker. The kind reaches the lists through GameManager's FishNumber, so that must be set before
 * the rows are built.
 */
#include "game/rankings/BigFishRankingGUI.h"

#include <cstdio>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/sprite/Sprite.h"
#include "game/core/GameManager.h"
#include "game/language/AutoTextSetter.h"
#include "game/online/NCMBEventManager.h"
#include "game/rankings/BigFishRankingListGUI.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
void PlayBigFishSE(const char* name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE(name);
}
void ShowBigFishPart(const eng::Ref<eng::GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}
}  // namespace

// --- the container ---

LeaderBoardGUI* BigFishRankingGUI::TabList(bool weekly) const {
    if (weekly) return m_BigFishWeeklyRankingGUI.Get();
    return m_BigFishAllRankingGUI.Get();
}

// The rows are destroyed before the container is hidden; the next choice builds them again through
// CreateScrollView.
void BigFishRankingGUI::CloseBigFishRanking() {
    DestroyScrollView();
    closeRectangle();
}

void BigFishRankingGUI::closeRectangle() {
    gameObject()->SetActive(false);
    ShowBigFishPart(m_SelectFishKindGUI, true);
    PlayBigFishSE("seCancel");
}

// --- the picker ---

void SelectFishKindGUI::OpenPicker(eng::GameObject* opener) {
    // A null opener is stored as well, and closing the picker then brings no screen back.
    mReturnTo = opener;
    if (opener) opener->SetActive(false);
    gameObject()->SetActive(true);
}

void SelectFishKindGUI::CloseSelectFishKindGUI() {
    PlayBigFishSE("seCancel");
    ShowBigFishPart(mReturnTo, true);
    gameObject()->SetActive(false);
}

void SelectFishKindGUI::OpenBigFishRanking(int kind) {
    // Kinds 0 to 11 pass; 12 is logged and dropped before a request is sent, and the picker stays
    // open.
    if (kind < 0 || kind >= KindNum) {
        eng::Log::Error(eng::Format("SelectFishKindGUI: fish kind {0} has no big-fish board", kind));
        return;
    }
    mLoadFlag = true;
    if (NCMBEventManager* backend = NCMBEventManager::Instance()) {
        backend->GetWeeklyFishData(kind);
        backend->GetWeeklyFishDataOwnRank(kind);
        backend->GetAllFishData(kind);
        backend->GetAllFishDataOwnRank(kind);
    }
    if (GameManager* gm = GameManager::Instance()) gm->FishNumber = kind;
    mFishNum = kind;
    PlayBigFishSE("seButton");
}

void FishKindPickerButton::OpenSelectFishKindGUIToFreeFhising() {
    PlayBigFishSE("seButton");
    if (SelectFishKindGUI* picker = mPicker.Get()) picker->OpenPicker(mConditions.Get());
}

void SelectFishKindGUI::Update() {
    if (!mLoadFlag) return;
    // Without a live backend there is nothing to wait for, and the boards open on what GameManager
    // already holds.
    NCMBEventManager* backend = NCMBEventManager::IsCreateAlive() ? NCMBEventManager::Instance() : nullptr;
    // All four answers, or none that could be sent: the blocking count is back to 0.
    if (backend && backend->GetSyncConnectingCount() != 0) return;
    // Lowered first, so the boards are opened once per choice and not on every frame.
    mLoadFlag = false;
    ShowBigFishPart(m_BigFishRanking, true);
    if (m_BigFishRankingGUI) m_BigFishRankingGUI->CreateScrollView();
    char name[40];
    // The number is padded to two digits: kind 3 gives fish_icon_lb_03.
    std::snprintf(name, sizeof name, "fish_icon_lb_%02d", mFishNum);
    if (m_BigFishIcon) m_BigFishIcon->SetSprite(name);
    std::snprintf(name, sizeof name, "common/fish_name_%02d", mFishNum);
    if (m_FishName) m_FishName->setTextFileName(name, 1);
    gameObject()->SetActive(false);
}

}  // namespace tarn
