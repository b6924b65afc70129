/*
 * Stores the pressed icon's course in the GameManager, then swaps the course select for the next
 * screen, chosen by the game status. A status other than Mission or FreeFishing stores the course
 * and changes no screen.
 */
#include "game/menus/StageSelectIcon.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/menus/MissionGUI.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void StageSelectIcon::PressedStageSelectIcon() {
    SoundManager::Instance()->PlaySE("seButton");
    // Checked before the cast below, so a wrong editor index never becomes a stored CourseType.
    if (mStageSelectIndex < 0 || mStageSelectIndex >= int(CourseType::Num)) {
        eng::Log::Error("StageSelectIcon: course " + std::to_string(mStageSelectIndex) +
                        " is not one of the six; the press chooses nothing");
        return;
    }
    GameManager* gm = GameManager::Instance();
    gm->setCourseType(CourseType(mStageSelectIndex));
    using Status = GameManager::GameStatusNum;
    if (gm->GameStatus() == Status::Mission)
        PressMissionStageSelectIcon();
    else if (gm->GameStatus() == Status::FreeFishing)
        PressFreeFishingSelectIcon();
}

void StageSelectIcon::PressMissionStageSelectIcon() {
    if (m_CurrentStageSelectGUI) m_CurrentStageSelectGUI->SetActive(false);
    if (m_MissionGUI) {
        // Updated before it is shown, and after the press has stored the course.
        m_MissionGUI->MissionInfoUpdate();
        m_MissionGUI->gameObject()->SetActive(true);
    }
    if (m_RotationMissionGUI) {
        m_RotationMissionGUI->SetActive(true);
        // The mission screen is handed the ring that belongs to this icon's course.
        if (m_MissionGUI) m_MissionGUI->CurrentRotationGUI(m_RotationMissionGUI.Get());
    }
}

void StageSelectIcon::PressFreeFishingSelectIcon() {
    if (m_ConditionSelectGUI) m_ConditionSelectGUI->SetActive(true);
    if (m_CurrentStageSelectGUI) m_CurrentStageSelectGUI->SetActive(false);
}

}  // namespace tarn
