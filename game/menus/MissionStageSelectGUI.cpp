/*
 * Fills the mission course select from the game manager's records, one pass per button slot.
 * StageSelctGUI::SlotCourse turns each slot into its course, so the numbers follow the order of
 * the buttons, not that of the course enum. OnEnable and Update both run the same pass, which
 * keeps no state of its own, so repeating it is harmless.
 */
#include "game/menus/MissionStageSelectGUI.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/menus/StageSelctGUI.h"

namespace tarn {

void MissionStageSelectGUI::SettingLockGUI() {
    GameManager* gm = GameManager::Instance();
    for (int slot = 0; slot < SlotNum; ++slot) {
        const size_t i = size_t(slot);
        const CourseType course = StageSelctGUI::SlotCourse(slot);
        if (eng::SpriteText* stars = mStarNum[i].Get())
            stars->set_text(std::to_string(gm->getStarCourseNum(course)));
        if (eng::SpriteText* clears = mTotalClearNum[i].Get())
            clears->set_text(std::to_string(gm->getMissionClearNum(course)));
        if (eng::SpriteText* all = mMissionNum[i].Get())
            all->set_text(std::to_string(Tarn3Define::MissionMaxNum));
        // Every course is open.
        if (eng::BoxCollider* box = mButton[i].Get()) box->set_enabled(true);
        // Labels and sprites are switched on through their own objects on every pass, so one
        // hidden elsewhere reappears on the next. An unset reference is skipped.
        for (eng::SpriteText* t : {mStarNum[i].Get(), mTotalClearNum[i].Get(), mMissionNum[i].Get(),
                                   mTotalClear[i].Get(), mSlash[i].Get()})
            if (t) t->gameObject()->SetActive(true);
        for (eng::Sprite* s : {mStar[i].Get(), mFream[i].Get()})
            if (s) s->gameObject()->SetActive(true);
    }
}

}  // namespace tarn
