#include "game/modes/tournaments/TournamentPastIndexGUI.h"

#include <string>

#include "engine/sprite/Sprite.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/modes/tournaments/TournamentReward.h"
#include "game/online/NCMBEventManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void TournamentPastIndexGUI::OpenTournamentPastIndex() {
    gameObject()->SetActive(true);
    if (mParent) mParent->SetActive(true);
    if (mTournamentIndex.empty()) mTournamentIndex.assign(SlotNum, 0);
    // Built for a server day that is only a guess the index would offer the wrong tournaments.
    mFillWaiting = NCMBEventManager::Instance()->IsNiftyTimePending();
    if (!mFillWaiting) {
        Fill();
        return;
    }
    // Marks of the day before would point at the wrong slots until the clock answers.
    for (auto& mark : mRewardIcon)
        if (eng::GameObject* go = mark.Get()) go->SetActive(false);
}

void TournamentPastIndexGUI::Update() {
    if (mFillWaiting && !NCMBEventManager::Instance()->IsNiftyTimePending()) {
        mFillWaiting = false;
        Fill();
    }
}

void TournamentPastIndexGUI::Fill() {
    GameManager* gm = GameManager::Instance();
    const int day = NCMBEventManager::EventCourseDay();
    const std::string suffix = gm->CheckLanguage() ? "_en" : "_jp";
    const std::array<bool, SlotNum> marks = TournamentReward::PendingSlots(*gm, day);
    for (int k = 0; k < SlotNum; ++k) {
        const int n = TournamentReward::TournamentOfDay(TournamentReward::DayOfSlot(day, k));
        mTournamentIndex[size_t(k)] = n;
        if (eng::Sprite* icon = mTournamentIcon[size_t(k)].Get())
            icon->SetSprite("tournaments_main_img" + Utility::TwoDigits(n) + suffix);
        if (eng::GameObject* mark = mRewardIcon[size_t(k)].Get()) mark->SetActive(marks[size_t(k)]);
    }
}

void TournamentPastIndexGUI::CloseTournamentPastIndex() {
    mFillWaiting = false;
    gameObject()->SetActive(false);
}

void TournamentPastIndexGUI::OpenSlot(int slot) {
    if (mFillWaiting) return;
    if (mTournamentIndex.size() != size_t(SlotNum)) mTournamentIndex.assign(SlotNum, 0);
    OpenPastRanking(mTournamentIndex[size_t(slot)], slot);
}

void TournamentPastIndexGUI::OpenPastRanking(int index, int flagIndex) {
    mSaveIndex = index;
    mSaveFlagIndex = flagIndex;
    const int day = TournamentReward::DayOfSlot(NCMBEventManager::EventCourseDay(), flagIndex);
    const bool reward = TournamentReward::IsPending(*GameManager::Instance(), day);
    if (openPastTournament) openPastTournament(flagIndex, reward);
    if (mParent) mParent->SetActive(false);
    SoundManager::Instance()->PlaySE("seButton");
}

void TournamentPastIndexGUI::ClosePastRanking() {
    // Rebuilt whenever it is not on screen: a reward paid meanwhile loses its mark, and the way in
    // from the day's notice never opened the index at all.
    if (!IsOpen()) OpenTournamentPastIndex();
    gameObject()->SetActive(true);
    SoundManager::Instance()->PlaySE("seCancel");
}

void TournamentPastIndexGUI::EndReward() {
    if (mSaveFlagIndex >= 0 && mSaveFlagIndex < SlotNum)
        if (eng::GameObject* mark = mRewardIcon[size_t(mSaveFlagIndex)].Get()) mark->SetActive(false);
}

}  // namespace tarn
