// The time-up banner of missions and tournaments: it fades in and out, then shows the mission
// result or, in a tournament, sends the entry and opens the catch list and the standings.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace tarn {

class FishLogGUI;

class TimeUpAlphaAnime : public eng::Behaviour {
  public:
    // How long the send waits for the server clock before it checks the entry anyway.
    static constexpr float NiftyTimeWaitSeconds = 5.0f;

    // The banner's alpha tween: from the current alpha to lastAlpha over scalingTime seconds.
    float scalingTime = 1.0f;
    float lastAlpha = 1.0f;
    float alpha = 0.0f;
    bool m_EndAnimeFlag = false;
    eng::Ref<eng::GameObject> mMissionClear, mMissionFailed;
    eng::Ref<FishLogGUI> m_FishLogGUI;
    float m_SecondTime = 2.0f;
    bool mIsGetTime = false;
    bool mCheckTournamentProfileId = false;

    void OnEnable() override;
    void Update() override;
    void EndAnime();
    void EndAnimationInit();

  private:
    void StartFade();
    float mClockWait = 0.0f;
    bool mHideWhenSent = false;

    TARN_METHODS(TimeUpAlphaAnime, EndAnime, EndAnimationInit);
};

}  // namespace tarn
