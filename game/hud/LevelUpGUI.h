// The level-up popup of the catch result: the new level and its pop animation.
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tarn {

class LevelUpGUI : public eng::Behaviour {
  public:
    std::string mLevelText;
    eng::Ref<eng::Animator> mAnimator;

    void OnEnable() override;
};

}  // namespace tarn
