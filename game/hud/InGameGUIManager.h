// The fishing scene's screen manager: its panel set, of which one is open at a time, the switches
// between steering, casting, retrieving, fighting and landing, and the outing's first fade-in,
// owed until the fish placement has arrived.
#pragma once

#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/hud/Panels.h"

namespace tarn {

class InGameGUIManager : public Singleton<InGameGUIManager> {
  public:
    // Scene references: the panels in scene order (the first is the one the outing starts on).
    std::vector<eng::Ref<GUIBase>> guiArray;
    eng::Ref<eng::GameObject> m_EquipWindow, m_PauseButton, m_BoatMoveGUI, mFightGUI, m_MissionStartFilter,
        m_MissionStartGUI, m_RodEvaluation;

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
    void CloseGUI();
    // The panel open now, or null.
    GUIBase* OpenGUI() const;

    // Hides both button sets.
    virtual void hideButton() { mButtonsShown = false; }
    virtual void startFishOnMessage() { mFishOnMessage = true; }
    virtual void setVisibleTensionGauge(bool isVisible) { mTensionGaugeVisible = isVisible; }
    // The mission's fade-in completion: shows the mission start panel.
    void GameStartFadeInComp();

    // The fight's hook-off and time-up panels.
    virtual void startHookOffMessage() { mHookOffMessage = true; }
    enum class ButtonType { CameraController = 0, Fight };
    virtual void changeButton(ButtonType buttonSet) { mButtonSet = buttonSet; }
    bool GetRewardFlag() const { return mRewardFlag; }
    void SetRewardFlag(bool ready) { mRewardFlag = ready; }
    // The retry offer may show its video.
    bool RewardIsReady = false;
    // The tutorial's fight steps.
    bool IsTutorialFishing = false, TutorialJump = false, TutorialJumpPause = false, TutorialJumpEnd = false;
    bool IsReelIn = false, IsFishOnMessageEnd = false, IsPerfect = false;
    // Set at a hook-off and when the catch result is left: the reel's hold ends.
    bool FightEndTouchFlag = false;
    bool IsHookOffMessage() const { return mHookOffMessage; }
    ButtonType ButtonSet() const { return mButtonSet; }

    bool IsFightGUI() const { return mIsFightGUI; }
    bool IsButtonsShown() const { return mButtonsShown; }
    bool IsTensionGaugeVisible() const { return mTensionGaugeVisible; }
    bool IsNotEndLoading() const { return mNotEndLoading; }

    void Awake() override;
    void Start() override;
    void Update() override;

    // --- stand, sit and cast ---
    eng::Ref<eng::GameObject> m_CastingPoint;  // the cast-point marker
    // The hook-off retries of the current cast.
    int ReStartFightNum = 0;
    // The tutorial's casting step is on, and its scripted stick while the others run.
    bool TutorialCastingFlag = false;
    float TutorialAnalogKeyPositionX = 0.0f;
    // The stand-up / sit-down toggle: the angler counts as seated while the boat camera is on.
    void castingCoroutine();
    eng::Coroutine changeCastingCamera();
    virtual void setActiveLineLengthGUI(bool active) { mLineLengthGUI = active; }
    bool IsLineLengthGUI() const { return mLineLengthGUI; }
    bool IsOpenLureEquipWindow() const { return mIsOpenLureEquipWindow; }

  private:
    bool mIsOpenLureEquipWindow = false;
    bool mLineLengthGUI = false;

    template <class T>
    T* Find() const {
        for (const auto& ref : guiArray)
            if (GUIBase* gui = ref.Get())
                if (T* found = gui->gameObject()->GetComponent<T>()) return found;
        return nullptr;
    }
    template <class T>
    void SwitchTo() {
        if (T* gui = Find<T>()) CnageGUI(gui);
    }
    void FadeInOuting(bool owed);

    bool mRetrieveGUIDrawFlag = false;
    bool mIsFightGUI = false;
    bool mButtonsShown = true;
    bool mFishOnMessage = false;
    bool mTensionGaugeVisible = false;
    bool mNotEndLoading = false;
    bool mHookOffMessage = false;
    bool mRewardFlag = false;
    ButtonType mButtonSet = ButtonType::Fight;

    TARN_METHODS(InGameGUIManager, GameStartFadeInComp, castingCoroutine, changeCastingCamera);
};

}  // namespace tarn
