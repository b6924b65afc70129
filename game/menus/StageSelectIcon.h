// One course's icon on a course select: a press makes it the course of the coming outing and goes on
// to the free-fishing conditions or to the course's mission screen and card ring.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace tarn {

class MissionGUI;

class StageSelectIcon : public eng::Behaviour {
  public:
    // --- editor data ---
    int mStageSelectIndex = 0;  // a course, 0 to 5
    eng::Ref<eng::GameObject> m_CurrentStageSelectGUI;
    eng::Ref<eng::GameObject> m_ConditionSelectGUI;
    eng::Ref<MissionGUI> m_MissionGUI;
    eng::Ref<eng::GameObject> m_RotationMissionGUI;

    void PressedStageSelectIcon();
    void PressMissionStageSelectIcon();
    void PressFreeFishingSelectIcon();

    TARN_METHODS(StageSelectIcon, PressedStageSelectIcon, PressMissionStageSelectIcon,
                 PressFreeFishingSelectIcon);
};

}  // namespace tarn
