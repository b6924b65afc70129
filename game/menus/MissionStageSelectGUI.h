// The mission mode's course select: beside each of the six course buttons the stars earned on the
// course and its cleared missions out of twenty, recomputed every frame while shown. The buttons
// themselves are the course select's (StageSelctGUI), whose slots hold the courses.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class BoxCollider;
class Sprite;
class SpriteText;
}  // namespace eng

namespace tarn {

class MissionStageSelectGUI : public eng::Behaviour {
  public:
    static constexpr int SlotNum = 6;

    // --- editor data, by button slot ---
    std::array<eng::Ref<eng::BoxCollider>, SlotNum> mButton;
    std::array<eng::Ref<eng::SpriteText>, SlotNum> mStarNum, mTotalClearNum, mMissionNum, mTotalClear, mSlash;
    std::array<eng::Ref<eng::Sprite>, SlotNum> mStar, mFream;

    void OnEnable() override { SettingLockGUI(); }
    void Update() override { SettingLockGUI(); }
    void SettingLockGUI();
};

}  // namespace tarn
