// The mission-clear screen of the outing: it grades the clear, books it, spins its stars, shows
// the first-clear coins and then hands over to the catch list (solo) or the versus result list,
// with a share of the clear as a screenshot for solo missions.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/modes/missions/MissionClearBook.h"

namespace eng {
class Sprite;
class SpriteText;
}  // namespace eng

namespace tarn {

class BattleMissionLogGUI;

class MissionClearAnime : public eng::Behaviour {
  public:
    enum class StateType {
        StartWait = 0,
        Init,
        StartScaleAnime,
        ScaleAnimeNow,
        ScaleAnimeEnd,
        StarRotation00,
        StarRotationNow00,
        StarRotationEnd00,
        StarRotation01,
        StarRotationNow01,
        StarRotationEnd01,
        StarRotation02,
        StarRotationNow02,
        StarRotationEnd02,
        Wait,
        MoveFishingLog,
    };

    static constexpr int starNum = 3;
    static constexpr const char* onStarFileName = "e_star_on";
    static constexpr const char* offStarFileName = "e_star_off";
    static constexpr float rotationVectorY = 90.0f;
    static constexpr float rotationTime = 0.05f;
    static constexpr float startRotationVectorY = 450.0f;
    static constexpr float startRotationTime = 0.25f;
    static constexpr int Hour = 60;
    static constexpr float ShareWaitSeconds = 2.0f;

    // --- editor data ---
    float mStartWaitTime = 0.3f;
    float mWaitTime = 0.5f;
    eng::Ref<eng::GameObject> filter;
    eng::Ref<eng::Sprite> mMissionClear;
    std::array<eng::Ref<eng::GameObject>, starNum> mMissionStar;
    eng::Ref<eng::GameObject> mShareMissionClear;
    std::array<eng::Ref<eng::Sprite>, starNum> mShareMissionClearStar;
    std::vector<eng::Ref<eng::GameObject>> mFastClearBonus;
    eng::Ref<eng::SpriteText> mCoinNum;
    eng::Ref<eng::GameObject> mShareButton, mOkButton, mShareLogo;
    eng::Ref<eng::GameObject> mTimeParent;
    eng::Ref<BattleMissionLogGUI> m_BattleMissionLogGUI;
    eng::Ref<eng::GameObject> m_LandingGUI;
    // Opens the catch list in its end state (a screen above the modes); installed by the Game scene.
    std::function<void()> OpenFishLog;

    void OnEnable() override;
    void Update() override;

    // Messages of the screen's animations.
    void ScaleAnimeEnd();
    void StarRotationChange00() { StarRotationChange(0); }
    void StarRotationChange01() { StarRotationChange(1); }
    void StarRotationChange02() { StarRotationChange(2); }
    void StarRotationEnd00();
    void StarRotationEnd01();
    void StarRotationEnd02();
    void UpdateFade(float alpha);
    // Buttons.
    void TouchOkButton();
    void TouchShareButton();
    void CloseMissionClearAnime();
    void SetNpcData(int num) { fishNum = num; }
    void SetNpcData(float weight) { fishWeight = weight; }

    StateType State() const { return mState; }
    const MissionClearBook::Outcome& Booked() const { return mOutcome; }
    int ShownCount() const { return mShownCount; }
    bool IsSharing() const { return mSharing; }
    bool IsClosed() const { return mClosed; }

    TARN_METHODS(MissionClearAnime, ScaleAnimeEnd, StarRotationChange00, StarRotationChange01,
                 StarRotationChange02, StarRotationEnd00, StarRotationEnd01, StarRotationEnd02, UpdateFade,
                 TouchOkButton, TouchShareButton, CloseMissionClearAnime);

  private:
    void Prepare();
    void Grade();
    void StartStar(int star);
    void StarRotationChange(int star);
    void ShowButtons();
    eng::Coroutine ShareSequence();

    StateType mState = StateType::StartWait;
    float mTime = 0;
    int mStarNum = 0;
    int mSaveClearStarNum = 0;
    int mBeforeStar = 0;
    int fishNum = 0;
    float fishWeight = 0;
    MissionClearBook::Outcome mOutcome;
    int mShownCount = 0;
    bool mPrepared = false;
    // A share is under way: the buttons stay hidden and take no presses until it closes the screen.
    bool mSharing = false;
    // The close ran: the list opens once, whatever is pressed after.
    bool mClosed = false;
};

}  // namespace tarn
