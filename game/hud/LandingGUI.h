// The catch result: the panel shown after a fish is landed, with its level-up popup, share button
// and hand-over to the mission-clear panel. It shows the catch; the catch ledger books it, and the
// panel carries the tournament outing's tally of catches for it.
#pragma once

#include <array>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "game/angler/PlayerManager.h"
#include "game/hud/GUIBase.h"
#include "game/modes/CatchLedger.h"

namespace tarn {

class Fish;
class FishInfoTbl;

class LandingGUI : public GUIBase, public CatchLedger::ReplayTally {
  public:
    static constexpr int stageFishKind = 5;
    // The level-up popup waits one second, counted in frames of a 30-per-second animation.
    static constexpr float WindowWaitFrames = 30.0f;
    static constexpr float ShareWaitSeconds = 2.0f;
    // The size badge's bounce back from the landing's reset.
    static constexpr float SizeIconBounceSeconds = 0.35f;
    // The state of the panel's entry animation.
    static constexpr const char* OpenStateName = "Open";

    // Scene references. The texts keep what they show; a test or the drawing reads them.
    std::string m_WeightNumText, m_LengthText, mWeightUnit, mLengthUnit, m_CoinNumText, mExp;
    std::string mSizeSprite;        // sprite name of the size-class badge ("SizeIcon/SizeSprite")
    std::string mFishPicture;       // sprite name of the kind's picture
    std::string mFishNameAutoText;  // the localised text file of the kind's name
    eng::Ref<eng::GameObject> m_NewRecordIcon;
    std::array<eng::Ref<eng::GameObject>, 2> m_ReleaseFrame, m_ReleaseText;
    eng::Ref<eng::GameObject> mNextButton, mShareButton, mShareLogo, mTimeParent, mBackRectangle;
    eng::Ref<eng::GameObject> mMissionClearGUI, mLevelUpGUI;
    eng::Ref<eng::Light> m_LightUnder, m_LightLanding;
    eng::Ref<FishInfoTbl> m_FishInfoTbl;

    // Panel state, for the whole outing.
    bool mLevelUpFlag = false;
    bool mOpenMissionClear = false;
    bool mIsShareDrawButton = false;
    bool mWindowWaitFlag = false;
    float mWindowWaitTime = 0.0f;

    // --- the result screen ---
    void OpenStart() override;
    void startLandinglight();
    void closeLandinglight();
    void displayReleaseText(const PlayerManager::PlayerGetFishList& list);
    void startMissionClear();
    void CloseLevelUpWindow();
    void CastingReturn();
    void closeRectangle();
    void NoneFishClear();
    void TouchShareButton();
    bool IsSharing() const { return mIsSharing; }

    // --- a landed fish: shown here, booked by the catch ledger ---
    void SettingText(Fish* fish);
    bool checkMissionClear(Fish* fish);
    // The catch-log entry of a landed fish, with its keeper and target-kind flags for the mode.
    static PlayerManager::PlayerGetFishList MakeFishEntry(Fish* fish);
    // What the ledger books of a landed fish: its kind, size, weight, length and what it pays.
    CatchRecord MakeCatchRecord(Fish* fish) const;
    // Shown numbers of the result screen: truncated toward zero to hundredths, two decimals.
    static std::string TruncatedText(float value);
    // A real number in its shortest decimal form (100, 12.5).
    static std::string ShortestText(float value);
    static const char* SizeSpriteName(int sizeType);

    void Update() override;

  private:
    eng::Coroutine ShareSequence();
    static void Show(const eng::Ref<eng::GameObject>& go, bool shown);
    // The drawn texts of the panel, children of its root named as the fields they show.
    void RefreshTexts();
    bool mIsSharing = false;

    TARN_METHODS(LandingGUI, startMissionClear, CloseLevelUpWindow, CastingReturn, closeRectangle,
                 NoneFishClear, TouchShareButton);
};

}  // namespace tarn
