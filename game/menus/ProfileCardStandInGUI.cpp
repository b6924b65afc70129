/*
 * Fills and shows a simple profile window, then on closing clears the fetched profile and hands
 * control back through the callback given to Show.
 */
#include "game/menus/ProfileCardStandInGUI.h"

#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/types/cTournamentParams.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void ProfileCardStandInGUI::Show(const std::string& name, const std::string& face, const std::string& clothes,
                                 std::function<void()> closeProfile) {
    if (mName) mName->set_text(name);
    if (mFace) mFace->SetSprite(face);
    if (mClothes) mClothes->SetSprite(clothes);
    mCloseProfile = std::move(closeProfile);
    gameObject()->SetActive(true);
}

void ProfileCardStandInGUI::CloseProfile() {
    SoundManager::Instance()->PlaySE("seCancel");
    gameObject()->SetActive(false);
    // The card forgets the profile it fetched, whoever opened it.
    if (GameManager* gm = GameManager::Instance()) gm->WeeklySelectProfile = cTournamentParams{};
    // The callback leaves the member before it runs, so it can call Show again with a new return
    // without that one being cleared, and a second close runs nothing.
    std::function<void()> back = std::move(mCloseProfile);
    mCloseProfile = nullptr;
    if (back) back();
}

}  // namespace tarn
