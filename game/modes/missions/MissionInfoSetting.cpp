/*
 * Draws a mission tile straight from the GameManager's stored progress and keeps no copy of it.
 * The lock and state mark are settled when the tile is enabled, while stars and coins are
 * refreshed every frame and so follow a change while the tile is visible.
 */
#include "game/modes/missions/MissionInfoSetting.h"

#include <string>

#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

namespace {
// Accepts a null component, and switches the whole object rather than the sprite alone.
void Show(eng::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
}  // namespace

void MissionInfoSetting::MissionIconSetting() {
    GameManager* gm = GameManager::Instance();
    const CourseType course = gm->getCourseType();
    const int m = m_MissionIndex;
    eng::Sprite* lock = m_LockIcon.Get();
    if (lock) {
        Show(lock, !gm->isCourseRelease(course, m));
        if (eng::Sprite* weight = m_MissionWeight.Get(); weight && !gm->CheckLanguage()) {
            // The weight pictures carry their words: a Japanese player sees the Japanese one.
            const std::string name = weight->CurrentSpriteName().value_or("");
            for (std::string_view english : Tarn3Define::MissionWeightFileName) {
                if (name != english) continue;
                // Cuts the three characters of the English suffix, so a name ending in "_en" ends
                // in "_jp". Only listed names are touched.
                weight->SetSprite(name.substr(0, name.size() - 3) + JAPANESE_SUFFIX);
                break;
            }
        }
    }
    eng::Sprite* state = m_StateIcon.Get();
    if (!state) return;
    // Relies on the lock having been set above. A tile without a lock icon is treated as open.
    if (lock && lock->gameObject()->activeSelf()) {
        Show(state, false);
    } else if (gm->getStarNum(course, m) >= 1) {
        Show(state, true);
        state->SetSprite("icon_crear");
    } else if (gm->getOncePlay(course, m)) {
        // Played but not yet cleared: neither new nor cleared, so no mark.
        Show(state, false);
    } else {
        Show(state, true);
        state->SetSprite("icon_new");
    }
}

void MissionInfoSetting::MissionStarSetting() {
    GameManager* gm = GameManager::Instance();
    const int stars = gm->getStarNum(gm->getCourseType(), m_MissionIndex);
    for (size_t k = 0; k < m_StarIcon.size(); ++k) {
        eng::Sprite* star = m_StarIcon[k].Get();
        if (!star) continue;
        // With two stars, icons 0 and 1 are lit and icon 2 is dark; with none, all are hidden and
        // the coins take their place.
        star->SetSprite(int(k) < stars ? "e_star_on" : "e_star_off");
        Show(star, stars != 0);
    }
    if (eng::GameObject* coin = m_CoinIcon.Get()) coin->SetActive(stars == 0);
    eng::SpriteText* text = m_CoinNum.Get();
    if (stars == 0 && text) text->set_text(std::to_string(gm->getMissionFastClearCoinNum(m_MissionIndex)));
}

}  // namespace tarn
