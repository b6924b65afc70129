// A course select: the six courses as icons, each always taking presses. Its slots hold the
// courses in the order CircleLake, ThunderLake, then NorthWetland to RedRiver.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/types/SaveEnums.h"

namespace tarn {

class StageSelectIcon;

class StageSelctGUI : public eng::Behaviour {
  public:
    static constexpr int SlotNum = 6;
    // The course of slot i: course i with the first two exchanged.
    static constexpr CourseType SlotCourse(int slot) {
        return slot == 0 ? CourseType::CircleLake : slot == 1 ? CourseType::ThunderLake : CourseType(slot);
    }

    // --- editor data, by slot ---
    std::array<eng::Ref<eng::GameObject>, SlotNum> m_FishIcon;
    std::array<eng::Ref<StageSelectIcon>, SlotNum> m_StageIcon;

    void OnEnable() override { OpenSlots(); }
    void Update() override { OpenSlots(); }

  private:
    void OpenSlots();
};

}  // namespace tarn
