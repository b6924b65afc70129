/*
 * Pays a tournament reward through TournamentReward::Pay and fills the window from the payment
 * that returns, so nothing is shown for a refused one. Sharing runs as a coroutine that swaps the
 * buttons for the logo, waits and closes the window. mSharing keeps a single share running.
 */
#include "game/modes/tournaments/RewardWindowGUI.h"

#include <string>

#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/modes/tournaments/TournamentReward.h"
#include "game/screen/WindowFilter.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
void ShowPart(const eng::Ref<eng::GameObject>& part, bool shown) {
    if (eng::GameObject* go = part.Get()) go->SetActive(shown);
}
void WriteText(const eng::Ref<eng::SpriteText>& text, const std::string& words) {
    if (eng::SpriteText* t = text.Get()) t->set_text(words);
}
}  // namespace

void RewardWindowGUI::OpenFilter() {
    gameObject()->SetActive(true);
    WindowFilter::Open(gameObject(), mFilter.Get());
}

void RewardWindowGUI::UpdateFade(float alpha) {
    WindowFilter::SetAlpha(mFilter.Get(), alpha);
}

bool RewardWindowGUI::openRewardWindow(int rank, int tournamentNum) {
    GameManager* gm = GameManager::Instance();
    const std::optional<TournamentReward::Payment> pay = TournamentReward::Pay(*gm, rank, tournamentNum);
    if (!pay) {
        // A refusal must not take down a reward already on display. When none is, closing also
        // removes the filter that OpenFilter may have put up.
        if (!IsOpen()) closeRewardWindow();
        return false;
    }
    // Paid and saved: only now does the window say so.
    gameObject()->SetActive(true);
    // IsOpen reads this part, so from here the window counts as open.
    ShowPart(mParent, true);
    const bool english = gm->CheckLanguage();
    WriteText(mRank, TournamentReward::PlaceText(rank, english));
    const TournamentReward::Texts words = TournamentReward::Descriptions(pay->band, tournamentNum, english);
    WriteText(mDescription00, words.description00);
    WriteText(mDescription01, words.description01);
    WriteText(mDescription02, words.description02);
    if (eng::Sprite* icon = mTrophyIcon.Get()) icon->SetSprite(pay->band.icon);
    WriteText(mReward, "×" + std::to_string(pay->band.coins));
    ShowPart(mOkButton, true);
    ShowPart(mShareButton, true);
    ShowPart(mShareLogo, false);
    TournamentReward::Announce(*pay);
    return true;
}

void RewardWindowGUI::closeRewardWindow() {
    ShowPart(mFilter, false);
    ShowPart(mParent, false);
    gameObject()->SetActive(false);
}

void RewardWindowGUI::TouchShareButton() {
    // A second press during the wait would start a parallel sequence and share twice.
    if (mSharing) return;
    StartCoroutine(ShareSequence());
}

eng::Coroutine RewardWindowGUI::ShareSequence() {
    mSharing = true;
    SoundManager::Instance()->PlaySE("seButton");
    ShowPart(mShareButton, false);
    ShowPart(mShareLogo, true);
    // The buttons are hidden and the logo is up before ShareAction runs, and they stay so for two
    // seconds.
    ShowPart(mOkButton, false);
    GameManager::Instance()->ShareAction();
    co_await eng::WaitForSeconds{2.0f};
    // The share button stays hidden; the next openRewardWindow shows it again. OK returns here.
    ShowPart(mShareButton, false);
    ShowPart(mShareLogo, false);
    ShowPart(mOkButton, true);
    mSharing = false;
    closeRewardWindow();
}

}  // namespace tarn
