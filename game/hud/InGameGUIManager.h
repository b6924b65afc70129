// The fishing scene's screen manager: its panel set, of which one is open at a time, the switches
// between steering, casting, retrieving, fighting and landing, and the outing's first fade-in,
// owed until the fish placement has arrived.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"
#include "game/fish/FightInput.h"
#include "game/hud/ItemIconGUI.h"
#include "game/hud/Panels.h"
#include "game/hud/PauseMenu.h"

namespace eng {
class BaseSprite;
class BoxCollider;
class SpriteText;
}  // namespace eng

namespace tarn {

class AutoTextSetter;

class InGameGUIManager : public Singleton<InGameGUIManager> {
    // First, so that the parts of it named below refer into a record that already exists.
    TutorialFightInfo mTutorialFight;

  public:
    // Scene references: the panels in scene order (the first is the one the outing starts on).
    std::vector<eng::Ref<GUIBase>> guiArray;
    eng::Ref<eng::GameObject> m_EquipWindow, m_PauseButton, m_BoatMoveGUI, mFightGUI, m_MissionStartFilter,
        m_MissionStartGUI, m_RodEvaluation;
    // The icons of the items in use: at the boat's place on the boat and casting panels, at the
    // fight's with the lure out, hidden with the result and the cast.
    eng::Ref<ItemIconGUI> mItemIconGUI;
    // The rivals' name labels are made under this object.
    eng::Ref<eng::GameObject> NpcNameLabelCanvas;

    bool RetrieveGUIDrawFlag() const { return mRetrieveGUIDrawFlag; }
    void RetrieveGUIDrawFlag(bool draw) { mRetrieveGUIDrawFlag = draw; }

    // Closes every panel in order, then opens `gui`: the open panel switched to closes and reopens.
    void CnageGUI(GUIBase* gui);
    void ChangeBoatMoveGUI();
    void ChangeCastingGUI();
    void ChangeRetrieveGUI();
    // Opens the fight panel, closing the others.
    virtual void ChangeFightGUI();
    void ChangeLandingGUI();
    // The outing's result panel and the in-game menu; buttons call them.
    void ChangeResultGUI();
    void ChangeGameMenuGUI();
    void CloseGUI();
    // The panel open now, or null.
    GUIBase* OpenGUI() const;

    // Hides both button sets.
    virtual void hideButton() { mButtonsShown = false; }
    // Both run the scene's message panel.
    virtual void startFishOnMessage();
    virtual void setVisibleTensionGauge(bool isVisible) { mTensionGaugeVisible = isVisible; }
    // The mission's fade-in completion: shows the mission start panel.
    void GameStartFadeInComp();

    // The fight's hook-off and time-up panels.
    virtual void startHookOffMessage();
    enum class ButtonType { CameraController = 0, Fight, VirtualPad };
    // Records the set and shows it through the common HUD (the stick or the camera pad).
    virtual void changeButton(ButtonType buttonSet);
    bool GetRewardFlag() const { return mRewardFlag; }
    void SetRewardFlag(bool ready) { mRewardFlag = ready; }
    // The retry offer may show its video.
    bool RewardIsReady = false;
    // The tutorial's fight steps: the parts of the record the fish and the reel read.
    const TutorialFightInfo& TutorialFight() const { return mTutorialFight; }
    bool& IsTutorialFishing = mTutorialFight.IsTutorialFishing;
    bool& TutorialJump = mTutorialFight.TutorialJump;
    bool& TutorialJumpPause = mTutorialFight.TutorialJumpPause;
    bool& TutorialJumpEnd = mTutorialFight.TutorialJumpEnd;
    bool& IsReelIn = mTutorialFight.IsReelIn;
    bool& IsFishOnMessageEnd = mTutorialFight.IsFishOnMessageEnd;
    bool& IsPerfect = mTutorialFight.IsPerfect;
    // The tutorial waits for the first lure-action press.
    bool IsActionStart1 = false;
    // Set at a hook-off and when the catch result is left: the reel's hold ends.
    bool& FightEndTouchFlag = mTutorialFight.FightEndTouchFlag;
    bool IsHookOffMessage() const { return mHookOffMessage; }
    ButtonType ButtonSet() const { return mButtonSet; }

    // The catch result: the tutorial's landing step waits for TutorialLanding; the pause button
    // hides while the result is up.
    bool TutorialLanding = false;
    virtual void setPauseButtonActive(bool active) {
        if (m_PauseButton) m_PauseButton->SetActive(active);
    }
    // Lets the target camera's lock go, through the common HUD.
    virtual void TargetItemCancel();
    int TargetItemCancels() const { return mTargetItemCancels; }
    // The tutorial's override of the rod buttons' looks.
    enum class RodEffectFlag { RodEffectOff = 0, RodEffectOn = 1, RodEffectDefault = 2 };
    RodEffectFlag GetRodEffectFlag() const { return mRodEffectFlag; }
    void SetRodEffectFlag(RodEffectFlag flag) { mRodEffectFlag = flag; }

    bool IsFightGUI() const { return mIsFightGUI; }
    bool IsButtonsShown() const { return mButtonsShown; }
    bool IsTensionGaugeVisible() const { return mTensionGaugeVisible; }
    bool IsNotEndLoading() const { return mNotEndLoading; }

    // ---- The hook-off retry offer: a rewarded video buys one more fight with the fish that got away.
    int mReStartFightMaxNum = 1;
    int GetReStartFightMaxNum() const { return mReStartFightMaxNum; }
    int ReStartFightNum = 0;  // retries granted in this cast; the cast button zeroes it
    eng::Ref<eng::GameObject> mHookOffReward, mLineLength, mCameraController;
    eng::Ref<AutoTextSetter> mHookOffFishName;
    eng::Ref<eng::SpriteText> mHookOffFishSize;  // the HUD's panels draw sprite-font text
    eng::Ref<eng::BaseSprite> mHookOffFishSizeImage;
    // The stick of the tutorial's scripted drive.
    float& TutorialAnalogKeyPositionX = mTutorialFight.TutorialAnalogKeyPositionX;
    float& TutorialAnalogKeyPositionY = mTutorialFight.TutorialAnalogKeyPositionY;
    void DrawHookOffReward();
    // How many retry offers this outing has shown.
    int OffersShown() const { return mOfferSerial; }
    void LookMovieReward();
    void LookEndMovie();
    // A rewarded video closed unearned at the offer: it ends as a "not watched" answer does.
    void FailureMovieReward();
    void NotLookMovieReward();
    void NotCoveredFishType();
    void HookOffGUI(bool flag);
    void closeCastingCancel();
    // The length the offer shows: inches with two decimals in English, else centimetres.
    static std::string HookOffSizeText(float centimetres, bool english);
    // Shows (or, while a fight runs, hides) the live standings and rival icons of a versus mission
    // or a tournament, or the solo mission display.
    static void ShowModeDisplays(bool visible = true);
    bool IsVideoPending() const { return mVideoPending; }
    bool IsOfferLive() const { return mOfferLive; }

    void Awake() override;
    void Start() override;
    void Update() override;

    // --- stand, sit and cast ---
    // Objects hidden when a cast starts.
    std::vector<eng::Ref<eng::GameObject>> m_HideRetriaveGUI;
    void hideRitriaveGameObject();
    eng::Ref<eng::GameObject> m_CastingPoint;  // the cast-point marker
    // The tutorial's casting step is on (its scripted stick is TutorialAnalogKeyPositionX).
    bool& TutorialCastingFlag = mTutorialFight.TutorialCastingFlag;
    // The stand-up / sit-down toggle: the angler counts as seated while the boat camera is on.
    void castingCoroutine();
    eng::Coroutine changeCastingCamera();
    // Shows or hides the common HUD's line meter.
    virtual void setActiveLineLengthGUI(bool active);
    bool IsLineLengthGUI() const { return mLineLengthGUI; }
    bool IsOpenLureEquipWindow() const { return mIsOpenLureEquipWindow; }

    // --- the pause menu (InGameGUIManager_Pause.cpp) ---
    // The pause button: the clock and the rivals stop and the in-game menu takes the place of the
    // boat or casting panel, whose controls hide with it.
    void OpenPauseMenu();
    // Resume: the panel that was open comes back, with the clock and the rivals.
    void ClosePauseMenu();
    // The retry window's yes: the same outing from its start. Not offered in a tournament, whose
    // outing starts from the tournament screens.
    void RetryOuting();
    // The retire window's yes: the outing ends as the catch list's quit ends it (in a tournament
    // through the weigh-in).
    void RetireOuting();
    bool IsPaused() const { return mPaused; }
    static bool CanRetry();
    // Objects hidden while the menu is up and shown again on resume (the control sets, the
    // cast-point view's rig).
    std::vector<eng::Ref<eng::GameObject>> m_PauseHideGameObject;
    eng::Ref<PauseMenu> m_PauseMenu;
    eng::Ref<eng::GameObject> m_PauseRetryButton;

    // --- the tutorial lesson (InGameGUIManager_Tutorial.cpp) ---
    enum class TutorialMainState {
        TutorialStart = 0,
        TutorialHandleActive,
        TutorialSonarActive,
        TutorialMoveStart,
        TutorialTouchFishing,
        TutorialUnderwaterCamera,
        TutorialLureSelect,
        TutorialCastingPointSelect,
        TutorialCastingPoint,
        TutorialCastingStandby,
        TutorialCastingEnd,
        TutorialLureActionStandby,
        TutorialLureActionStart,
        TutorialLureActionEnd,
        TutorialLureActioLevel,
        TutorialLureActionStandby2,
        TutorialLureActionStart2,
        TutorialFishOn,
        TutorialTouchReelStandby,
        TutorialTouchReel,
        TutorialTouchReelPerfect,
        TutorialHook,
        TutorialHook2,
        TutorialRod,
        TutorialJanp,
        TutorialJanpPause,
        TutorialFishingStandby,
        TutorialFishingFree,
        TutorialFishing,
        TutorialLanding,
        TutorialEnd
    };
    enum class TutorialSubState { TutorialSubInit = 0, TutorialSubUpdate, TutorialSubNext };
    static constexpr int TutorialWindowCounterMax = 31;
    static constexpr const char* TutorialTextPath = "tutorial/tutorial";
    // The heights of the upper and the lower window on the 960 x 540 design screen, from its middle:
    // the upper one below the title.
    static constexpr float TutorialWindowHighY = 125.0f;
    static constexpr float TutorialWindowLowY = -170.0f;
    // Scene references of the lesson's own parts and of the HUD parts its steps show or hide.
    eng::Ref<eng::GameObject> mTextUpWindow, mUpTextFishIcon, mTextUnderWindow, mUnderTextFishIcon,
        mTouchFilter, mTitle, mTitleFream, mArrow0, mArrow1, ArrowParent0, ArrowParent1, mFingerIcon,
        mSkipButton, mSkipConfirmationGUI, mInstructionFream, m_TutorialGUI;
    eng::Ref<AutoTextSetter> mTutorialUpText, mTutorialUnderText, mInstructionText;
    eng::Ref<eng::BaseSprite> mTitleSprite;
    eng::Ref<eng::GameObject> mVirtualPad, mPauseButton, mItemEffectEnd, mFishingButton, mCastingButton,
        mMinMap, mSonar, mItemButton, mCastingItemButton, mBackBoatButton, mTime, mBackCastingButton,
        mActionButton, mAppealFream, mTwitchButton, mReelButton, mReelButtonEmissionIcon, mReelButtonEmission,
        mFishLifeGaugeFrame, mFishLifeGauge, mFishLifeGaugeIcon, mTensionGaugeFream, mTensionGauge,
        mTensionGaugeHook, mTensionGaugeOverLay, mRodButton, mEvaluation, mComboUI, mReelRotation, mExpText,
        mExpNum, mExpLine, mCoinIcon, mCoinNum, mCoinLine, mNextButton;
    // The sequencer: one stage of the current step; run by Update while the lesson is on.
    void TutorialUpDate();
    void TouchFilter();
    void SkipTutorial();
    void TouchYesButton();
    void TouchNoButton();
    void endScaleAnimation() { mTutorialScaleAnimationEnd = true; }
    void SetActiveTextUpWindow(bool active);
    void SetActiveTextUnderWindow(bool active);
    void SubInitializeUpWindow(bool flag);
    void SubInitializeUnderWindow(bool flag);
    // The stand-up in the lesson: the fishing button's size comes back and the counter moves on.
    void TutorialStandUp();
    int getTutorialMainState() const { return mTutorialMainState; }
    int TutorialSubStateNum() const { return int(mTutorialSubState); }
    int TutorialStateNum() const { return mTutorialStateNum; }
    int TutorialStateNumOld() const { return mTutorialStateNumOld; }
    int TouchTutorialTextNum() const { return mTouchTutorialTextNum; }
    bool TouchFilterFlag() const { return mTouchFilterFlag; }
    bool TutorialTapSinceWindow() const { return mTutorialTapSinceWindow; }
    // The text file the step's window shows now ("tutorial/tutorialNN"), for tests and the log.
    const std::string& TutorialShownText() const { return mTutorialShownText; }
    float TutorialSkipButtonY() const { return mTutorialSkipButtonY; }
    int TutorialLureShown() const { return countChangeLureNum; }
    bool TutorialStopBoatEnd() const { return mTutorialStopBoatEnd; }
    bool TutorialFinished() const { return mTutorialFinished; }

  private:
    // The lesson's sequencer state.
    int mTutorialMainState = 0;
    TutorialSubState mTutorialSubState = TutorialSubState::TutorialSubInit;
    int mTutorialStateNum = 0, mTutorialStateNumOld = -1, mTouchTutorialTextNum = 0;
    bool mTouchFilterFlag = true;
    // A counted tap since the window last opened or closed: the counter alone stops at 31.
    bool mTutorialTapSinceWindow = false;
    int mCountCheckPoint = 0;
    float nextAngle = 0.0f, nowAngle = 0.0f;
    bool mTutorialStopBoatFlag = false, mTutorialStopBoatEnd = false;
    float mTutorialStopBoatTime = 0.0f;
    float countChangeLureTime = 0.0f;
    int countChangeLureNum = 0;
    bool mTutorialScaleAnimationEnd = false;
    bool mTutorialFinished = false;  // the last step has ended the lesson; the state stays 30
    std::string mTutorialShownText;
    float mTutorialSkipButtonY = 0.0f;
    eng::Ref<eng::BoxCollider> mFishingButtonBoxCollider, mTwitchButtonBoxCollider, mReelButtonBoxCollider;
    eng::Vector3 mFishingButtonInitialColliderSize, mFishingButtonInitialColliderCenter,
        mTwitchButtonInitialColliderSize, mTwitchButtonInitialColliderCenter, mReelButtonInitialColliderSize,
        mReelButtonInitialColliderCenter;
    bool TutorialTapped() const;
    void TutorialCountUp();
    void TutorialStepWindow(bool flag);
    // Sets an opening window at the height where it leaves the step's control or gauge in view.
    void TutorialPlaceWindow(eng::GameObject* window, bool upper) const;
    void TutorialCloseOldWindow();
    void TutorialAdvance(bool nextText = true);
    void TutorialTaps(bool counted);
    void TutorialSkipHeight(int i);
    void TutorialInstruction(const char* which);
    void TutorialTitle(const char* stem);
    void ArrowPositionSet(const eng::Vector2& left, const eng::Vector2& right);
    void TutorialEquipLure(int type);
    void InitializeFishWindow();
    void InitializeRetrieveWindow();
    void DrawReelButton(bool shown);
    void DrawFishLifeGauge(bool shown);
    void DrawTensionGauge(bool shown);
    void DrawTutorialLanding();
    void TutorialFreezeFight();
    void TutorialWidenFreeze();
    void TutorialEnd();
    void TutorialStepInit(int step);
    void TutorialStepUpdate(int step);
    void TutorialStepNext(int step);
    eng::BoxCollider* EnlargeButton(eng::GameObject* button, bool autoScaled, eng::Vector3& size,
                                    eng::Vector3& center);
    static void RestoreButton(eng::BoxCollider* box, const eng::Vector3& size, const eng::Vector3& center);

  private:
    bool mIsOpenLureEquipWindow = false;
    bool mLineLengthGUI = false;
    bool mPaused = false, mPausedFromBoat = false, mPauseClockRan = false, mPauseRivalsRan = false;
    std::vector<eng::Ref<eng::GameObject>> mPauseHidden;  // of m_PauseHideGameObject, those shown

    template <class T>
    T* FindPanel() const {
        for (const auto& ref : guiArray)
            if (GUIBase* gui = ref.Get())
                if (T* found = gui->gameObject()->GetComponent<T>()) return found;
        return nullptr;
    }
    template <class T>
    void SwitchTo() {
        if (T* gui = FindPanel<T>()) CnageGUI(gui);
    }
    void FadeInOuting(bool owed);
    enum class ItemIconPlace { Hidden, Boat, Fight };
    void ItemIcons(ItemIconPlace place);

    bool mRetrieveGUIDrawFlag = false;
    bool mIsFightGUI = false;
    bool mButtonsShown = true;
    bool mFishOnMessage = false;
    bool mTensionGaugeVisible = false;
    bool mNotEndLoading = false;
    bool mHookOffMessage = false;
    bool mRewardFlag = false;
    ButtonType mButtonSet = ButtonType::Fight;
    int mTargetItemCancels = 0;
    RodEffectFlag mRodEffectFlag = RodEffectFlag::RodEffectDefault;

    // The retry offer's state. A video answer counts only for the offer it was asked for; while one
    // is awaited the end of the hook-off message waits for it, so a watched video is never lost and a
    // late one never brings back a released fish.
    void OnVideoAnswer(int offer, bool watched);
    int mOfferSerial = 0;
    bool mOfferLive = false, mVideoPending = false, mHeldNotCovered = false;
    // A watched video restarted the fight: the end of that hook-off's message leaves it alone.
    bool mRetried = false;

    TARN_METHODS(InGameGUIManager, GameStartFadeInComp, DrawHookOffReward, LookMovieReward,
                 NotLookMovieReward, NotCoveredFishType, castingCoroutine, changeCastingCamera, TouchFilter,
                 SkipTutorial, TouchYesButton, TouchNoButton, endScaleAnimation, ChangeResultGUI,
                 ChangeGameMenuGUI, OpenPauseMenu, ClosePauseMenu, RetryOuting, RetireOuting);
};

}  // namespace tarn
