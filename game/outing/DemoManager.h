// The pre-outing demo scene "Demo": sets the course backdrop, places the cinematic rig for the
// course and the number of rivals, plays the matching animation and loads the fishing scene once
// when the demo ends (its last event or a skip).
#pragma once

#include <string>

#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/core/types/SaveEnums.h"

namespace eng {
class Animator;
}

namespace tarn {

class DemoAnimeParent;

class DemoManager : public Singleton<DemoManager> {
  public:
    // The rig seats the player and at most two rivals.
    static constexpr int MaxNpcCount = 2;
    // Without a cinematic the still rig is shown this long after the fade-in.
    static constexpr float StillHoldSeconds = 1.0f;

    eng::Ref<eng::Animator> m_DemoAnime;
    eng::Ref<DemoAnimeParent> m_DemoAnimeParent;

    void Awake() override;
    void Start() override;

    int NpcCount() const { return m_NpcCount; }
    CourseType getCourseType() const { return m_CourseType; }
    bool DemoEnd() const { return m_DemoEnd; }
    // True the first time raises the flag and loads the fishing scene; later sets do nothing.
    void DemoEnd(bool end);
    // Raises the flag without loading anything (the demo is left for the menu).
    void DemoEnd_Single(bool end) {
        if (end) m_DemoEnd = true;
    }
    // The state played for a rival count: "Demo_NpcNum_00" .. "02"; empty for any other count.
    static std::string StateName(int npcCount);
    // The rivals of the mode: the mission row's (also in the modes it serves), 2 in a tournament,
    // none in free fishing.
    static int RivalCountOfMode();

    void callGameStartFadeInComp() {}
    // Ends a demo that has no animation to end it.
    void EndWithoutAnimation() { DemoEnd(true); }

    TARN_METHODS(DemoManager, callGameStartFadeInComp, EndWithoutAnimation);

  private:
    int m_NpcCount = 0;
    CourseType m_CourseType = CourseType::ThunderLake;
    bool m_DemoEnd = false;
};

}  // namespace tarn
