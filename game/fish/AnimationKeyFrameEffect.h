// Animation events of the fish and lure models, called by name from their clips. The fish's turn
// motions end here: the swim motion returns; a jump's splashes are placed on the water; the lures'
// sprays, the spoon's flash and bubbles and the double swisher's blade sprays are placed on the lure.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace tarn {

class AnimationKeyFrameEffect : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> m_FishRoot;          // the fish's root bone; the splash events need it
    eng::Ref<eng::GameObject> m_LureRoot;          // the lure's root bone; the lure effects need it
    eng::Ref<eng::GameObject> m_Bone00, m_Bone01;  // the double swisher's two blades

    // The lure model's parts the lure events place their effects on: its root bone ("Root", the
    // spinner bait's "null/Root") and the double swisher's blades ("prop_back", "prop_front").
    void SetLureParts();

    // The end of a turn motion: back to swimming (motion 0).
    void fishTurnEnd();
    // A jump's first and second splash at the fish on the water; in a fight before the finish, the
    // device vibrates (the second after a wait).
    void callEffectSplash00();
    void callEffectSplash01();
    void WaitSplashDown();

    // The lure model's clips: the appeal of the motion playing, for the equipped lure.
    void addAppealPoint();

    // The lure's effects: a spray at the surface (the dog-walk's and the hop's with their sounds),
    // the double swisher's blade and root sprays, the spoon's flash and bubbles.
    void callEffectSpray02();
    void callEffectSpray03();
    void DoubleSwisherBone00Spray04();
    void DoubleSwisherBone01Spray04();
    void DoubleSwisherBone00Spray05();
    void DoubleSwisherBone01Spray05();
    void DoubleSwisherRootSpray06();
    void SpoonFlashEffect();
    void SpoonBubbleEffect();

    TARN_METHODS(AnimationKeyFrameEffect, fishTurnEnd, callEffectSplash00, callEffectSplash01, WaitSplashDown,
                 addAppealPoint, callEffectSpray02, callEffectSpray03, DoubleSwisherBone00Spray04,
                 DoubleSwisherBone01Spray04, DoubleSwisherBone00Spray05, DoubleSwisherBone01Spray05,
                 DoubleSwisherRootSpray06, SpoonFlashEffect, SpoonBubbleEffect);

  private:
    bool InFightBeforeFinish() const;
    // The effect on the part, nothing when the part is unset; the effect made (or none).
    static eng::GameObject* EffectOn(int type, const eng::Ref<eng::GameObject>& part);
    // A spray on the lure's root, set on the water's surface.
    eng::GameObject* SurfaceSpray(int type);
};

}  // namespace tarn
