// The outing's lure equip window, slid out beside the casting panel: the ten lures with their
// levels, a lock with a buy button on each lure not owned, and under a mission's or tournament's
// lure condition every lure outside the allowed pair shut. A tap equips a lure at once for the aim
// and the cast range box; the model on the line is exchanged when the window closes.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/shop/LureEquipRules.h"

namespace eng {
class Sprite;
class SpriteText;
}  // namespace eng

namespace tarn {

class BassLure;
class CommonGUI;
class LureAction;
class LureStrengtheningDialogGUI;
class PushReleaseLure;

class EquipWindow : public eng::Behaviour {
  public:
    enum class State { Open = 0, Close, Animation };
    static constexpr int LureNum = LureEquipRules::LureNum;
    static constexpr int FrameNum = LureNum / 2;

    // The open bounce moves m_OpenButton out to its place; the close bounce moves its child
    // m_CloseButton back in, and the parent then takes over the child's offset. Each carries a
    // FallBouncingAnimation and an AutoScalePosition.
    eng::Ref<eng::GameObject> m_OpenButton, m_CloseButton;
    eng::Ref<eng::GameObject> m_SelectCursor, m_LureEquip;
    eng::Ref<eng::Sprite> m_PushBackIcon;
    eng::Ref<eng::GameObject> m_TouchCover, m_TouchBackButton;
    std::vector<eng::Ref<eng::GameObject>> m_HideEquipButtonPress;
    eng::Ref<BassLure> m_BassLure;
    eng::Ref<LureAction> m_LureAction;
    eng::Ref<CommonGUI> mCommonGUI;
    std::array<eng::Ref<eng::Sprite>, LureNum> m_LureIcon;
    std::array<eng::Ref<PushReleaseLure>, LureNum> m_LureLockIcon;
    std::array<eng::Ref<eng::Sprite>, FrameNum> m_LureFrame;
    std::array<eng::Ref<eng::SpriteText>, LureNum> m_LureLvText;
    eng::Ref<eng::GameObject> m_BuyEndWindow, m_BuyActiveWindow, m_CoinShortageWindow;
    eng::Ref<LureStrengtheningDialogGUI> m_PurchaseWindowGUI;

    State CurrentState() const { return mState; }
    int EquipOpenLureIndex() const { return mEquipOpenLureIndex; }
    void ReleaseIndex(int lure) { mReleaseIndex = lure; }
    // The lure condition of the outing: a mission's or a tournament's, none in free fishing.
    static LureEquipRules::Restriction Restriction();
    static LureEquipRules::Owned OwnedLures();

    void Start() override;
    void EquipWindowSetUp();
    // The first stand-up of an outing: a random lure where nothing restricts the choice.
    void RandomSelectEquipWindow();
    void startButtonAnimation();
    void startLureEquipButtonCloseAnimation();
    void OnEndShowAnimation();
    void OnEndHideAnimation();
    void tutorialChangeLureSerectCursor(int lureNum);
    void PressedEquipButton();
    void CloseLureStrengtheningEndDialogGUI();
    void closeCoinShortageWindow();
    // Equips `lure` (a lure icon's tap).
    void SelectLure(int lure);

    TARN_METHODS(EquipWindow, startButtonAnimation, OnEndShowAnimation, OnEndHideAnimation,
                 PressedEquipButton, CloseLureStrengtheningEndDialogGUI, closeCoinShortageWindow);

  private:
    void MoveCursor(int lure);
    // The cover's parts take taps only while the window is fully out.
    void SetCoverPress(bool on);
    void RefreshLevels();
    // Starts the bounce on `mover` at its layout scale; false when it has none.
    static bool StartBounce(const eng::Ref<eng::GameObject>& mover);
    void ExchangeModel();
    int Equipped() const;
    State mState = State::Close;
    int mEquipOpenLureIndex = 2;
    int mReleaseIndex = 0;
};

// The lock over a lure: its buy button opens the lure buy for a lure not owned that the outing
// allows; a lure outside the condition stays shut.
class PushReleaseLure : public eng::Behaviour {
  public:
    eng::Ref<LureStrengtheningDialogGUI> m_PurchaseWindowGUI;
    eng::Ref<EquipWindow> m_EquipWindow;
    bool isLooked = true;
    bool isSpecificLook = false;
    int mIndex = 0;

    void Awake() override;
    void PushButton();

    TARN_METHODS(PushReleaseLure, PushButton);
};

// A lure icon of the window: a tap equips its lure.
class LureIconSelect : public eng::Behaviour {
  public:
    int LureIndex = 0;
    eng::Ref<EquipWindow> m_EquipWindow;

    void pushLureIcon();

    TARN_METHODS(LureIconSelect, pushLureIcon);
};

}  // namespace tarn
