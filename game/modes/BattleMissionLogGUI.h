// The versus mission's standings list: a row for the player and one per rival, in the order of the
// standings, with the figures the mission's goal compares. Opened from the catch-log button as a
// pause view (back resumes the outing) and at the mission's end as the result (OK leaves it).
#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/core/GameManager.h"

namespace eng {
class Sprite;
class SpriteText;
}  // namespace eng

namespace tarn {

class AutoTextSetter;

class BattleMissionLogGUI : public eng::Behaviour {
  public:
    enum class OpenType { PauseState = 0, LandingState = 1 };
    enum class HideGUI {
        Button = 0,
        VirtualPad,
        EquipWindow,
        TimeParent,
        CameraFrame,
        MissionGUI,
        NpcGetFishIconGUI,
        Num
    };
    static constexpr int MaxCharaNum = 3;
    static constexpr const char* onStarFileName = "e_star_on";
    static constexpr float ShareWaitSeconds = 2.0f;

    // Scene references. The control panels are their shown roots.
    eng::Ref<eng::GameObject> m_BoatMoveGUI, m_CastingGUI;
    eng::Ref<eng::GameObject> m_AnotherWindowCamera, m_CastingCamera;
    eng::Ref<eng::GameObject> m_OkButton, m_QuitButton, m_BackButton;
    std::array<eng::Ref<eng::GameObject>, int(HideGUI::Num)> m_HideGUI;
    std::vector<eng::Ref<eng::GameObject>> m_HideResultGUI;
    std::array<eng::Ref<eng::GameObject>, MaxCharaNum> m_RankFrame, m_Result;
    std::array<eng::Ref<eng::Sprite>, MaxCharaNum> m_RankingFrame, m_FaceTexture, m_ClothesTexture;
    std::array<eng::Ref<eng::SpriteText>, MaxCharaNum> m_NameText, m_Index0_TypeA, m_UnitIndex0_TypeA,
        m_Index0_TypeB, m_UnitIndex0_TypeB, m_Index0_TypeC, m_UnitIndex0_TypeC, m_Index1, m_UnitIndex1;
    eng::Ref<AutoTextSetter> m_CategoryText0, m_CategoryText1, m_DescriptionText;
    eng::Ref<eng::GameObject> mShareButton, mShareMissionClear;
    std::vector<eng::Ref<eng::Sprite>> mShareMissionClearStar;

    OpenType mOpenType = OpenType::PauseState;
    bool mIsActiveBoatMoveGUI = false;
    bool mCloseInterstitialFlag = false;

    // Stores the mode and shows the log; it is built as it becomes active.
    virtual void OpenBattleMissionLog(OpenType type);
    bool IsOpened() const { return gameObject()->activeSelf(); }
    void CloseBattleMissionLog();
    void LoadMainMenu();
    void TouchShareButton();

    void setActiveIndexText(bool shown);
    void setIndexParam(const GameManager::VSMissionFishLogStatus& status, int row);
    static std::string UnitConvertGramToLbs(float grams);
    static std::string UnitConvertCentimeterToInch(float cm);
    // The row the player stands in (-1 before the log is built).
    int PlayerRow() const { return mPlayerRow; }

    void OnEnable() override;

    TARN_METHODS(BattleMissionLogGUI, CloseBattleMissionLog, LoadMainMenu, TouchShareButton);

  private:
    eng::Coroutine ShareSequence();

    int mPlayerRow = -1;
    bool mSharing = false;
};

}  // namespace tarn
