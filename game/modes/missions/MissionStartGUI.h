// The start banner of a mission outing: the mission's description over a dimming filter once the
// opening fade-in is over; it grows in, stays two seconds, fades out and goes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace tarn {

class AutoTextSetter;
class SpriteAlphaBouncingAnimation;

class MissionStartGUI : public eng::Behaviour {
  public:
    static constexpr float HoldSeconds = 2.0f;

    // --- editor data ---
    eng::Ref<AutoTextSetter> m_DescriptionText;
    std::vector<eng::Ref<SpriteAlphaBouncingAnimation>> m_MissionStartAlphaBouncing;
    // The description's fade: its time, and the text it fades (the banner's own tween).
    float m_DescriptionFadeTime = 0.5f;
    eng::Ref<eng::GameObject> m_MissionFilter;

    // "mission/" + course code + "_mission_" + two-digit index; empty for a course outside 0..5.
    static std::string DescriptionFileName(int course, int mission);

    void OnEnable() override;
    void MissionStartScaleBouncingComp();
    void InvokeScaleBouncingComp();
    void AlphaBouncingComp();
    void UpdateDescriptionAlpha(float alpha);

    TARN_METHODS(MissionStartGUI, MissionStartScaleBouncingComp, InvokeScaleBouncingComp, AlphaBouncingComp,
                 UpdateDescriptionAlpha);

  private:
    bool mFading = false;
};

}  // namespace tarn
