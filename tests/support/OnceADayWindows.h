// Answers the main menu's once-a-day window that is up (the daily bonus's two pages, the release
// present), as a player taps OK, for tests that go past the first visit of a day.
#pragma once

#include "engine/core/GameObject.h"
#include "game/menus/GameGUIManager.h"
#include "game/shop/DailyBonusGUI.h"
#include "game/shop/ReleaseMemorialGUI.h"

namespace tarn::test {

inline void AnswerOnceADayWindow() {
    if (auto* bonus = eng::FindObjectOfType<DailyBonusGUI>()) {
        if (bonus->m_ItemLog->activeSelf()) bonus->OKPush1();
        if (bonus->m_LogInBonus->activeSelf()) bonus->OKPush2();
    }
    GameGUIManager* manager = GameGUIManager::Instance();
    if (manager->mReleaseMemorialGUI->mParent->activeSelf())
        manager->mReleaseMemorialGUI->closeReleaseMemorialGUI();
}

}  // namespace tarn::test
