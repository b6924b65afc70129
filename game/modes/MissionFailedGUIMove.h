// The mission-failed screen of the outing: it stops the clock and the rivals, drops its banner onto
// the screen, turns it, holds it a moment and opens the catch list (solo) or the versus result
// list. A failure books nothing.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace tarn {

class AutoScalePosition;
class BattleMissionLogGUI;
class FallBouncingAnimation;
class RotationBouncingAnimation;

class MissionFailedGUIMove : public eng::Behaviour {
  public:
    enum class StateType {
        Init = 0,
        InitStart,
        InitStartRotation,
        InitEndRotation,
        WaitRotation,
        Wait,
        MoveMissionSelect,
    };

    // --- editor data ---
    float mInScreenWaitTime = 1.0f;
    eng::Ref<FallBouncingAnimation> mFallBouncingAnimeStart;
    eng::Ref<AutoScalePosition> mAutoScalePosStart;
    eng::Ref<RotationBouncingAnimation> mFallBouncingAnimeRotation;
    eng::Ref<eng::GameObject> filter;
    eng::Ref<BattleMissionLogGUI> m_BattleMissionLogGUI;
    // Opens the catch list in its end state (a screen above the modes); installed by the Game scene.
    std::function<void()> OpenFishLog;

    void OnEnable() override;
    void Update() override;

    // Messages of the banner's animations.
    void StartRotation();
    void EndRotation();
    void UpdateFade(float alpha);
    void Wait();
    void StartMove();
    void MoveMissionSelect();

    StateType State() const { return mState; }
    int ShownCount() const { return mShownCount; }

    TARN_METHODS(MissionFailedGUIMove, StartRotation, EndRotation, UpdateFade, Wait, StartMove,
                 MoveMissionSelect);

  private:
    StateType mState = StateType::Init;
    float mTime = 0;
    int mShownCount = 0;
    bool mPrepared = false;
    bool mListOpened = false;
};

}  // namespace tarn
