// Animation events of the fish and lure models, called by name from their clips. The fish's turn
// motions end here: the swim motion returns; a jump's splashes are placed on the water.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace tarn {

class AnimationKeyFrameEffect : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> m_FishRoot;  // the fish's root bone; the splash events need it

    // The end of a turn motion: back to swimming (motion 0).
    void fishTurnEnd();
    // A jump's first and second splash at the fish on the water; in a fight before the finish, the
    // device vibrates (the second after a wait).
    void callEffectSplash00();
    void callEffectSplash01();
    void WaitSplashDown();

    // The lure model's clips: the appeal of the motion playing, for the equipped lure.
    void addAppealPoint();

    TARN_METHODS(AnimationKeyFrameEffect, fishTurnEnd, callEffectSplash00, callEffectSplash01, WaitSplashDown,
                 addAppealPoint);

  private:
    bool InFightBeforeFinish() const;
};

}  // namespace tarn
