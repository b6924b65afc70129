// The mission detail panel beside the course's ring of mission cards: the front card's mission
// with its conditions, times, lure and cast limits, keeper size and description, the lock over the
// Go button while that mission is locked, and once after a first clear the notice of the mission
// that the clear opened. Its buttons go back to the course select, on to the setup screen, or close
// the notice.
#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/core/tables/MissionInfoTbl.h"

namespace eng {
class Sprite;
class SpriteText;
}  // namespace eng

namespace tarn {

class AutoTextSetter;
class RotationGUI;

class MissionGUI : public eng::Behaviour {
  public:
    // --- editor data ---
    eng::Ref<eng::GameObject> m_MissionStageSelectGUI;
    eng::Ref<AutoTextSetter> m_TimeZoneText, m_SeasonText, m_WeatherText, m_WaterTemperatureText;
    eng::Ref<AutoTextSetter> m_MissionContents;
    eng::Ref<AutoTextSetter> m_LimitLureText;
    eng::Ref<eng::SpriteText> m_StartTimeText, m_EndTimeText;
    eng::Ref<eng::SpriteText> m_CastingLimitText;
    eng::Ref<eng::SpriteText> mKeeperSizeText;
    eng::Ref<eng::Sprite> mLureTypeFrame, mCastNumFrame;
    eng::Ref<eng::Sprite> mSelectStageName;
    eng::Ref<eng::SpriteText> m_MissionNumText;  // "No." and the one-based mission number
    eng::Ref<eng::GameObject> m_LockGoFishingGUI;
    eng::Ref<eng::GameObject> m_SettingGUI, m_ItemPurchaseGUI;
    eng::Ref<eng::GameObject> m_3DRotationGUI;
    std::array<eng::Ref<RotationGUI>, 6> m_RotationGUI;  // by course
    eng::Ref<eng::GameObject> mMissionOpenFrame, mFilter;
    eng::Ref<eng::SpriteText> mMissionOpenText;

    eng::GameObject* CurrentRotationGUI() const { return m_CurrentRotationGUI.Get(); }
    void CurrentRotationGUI(eng::GameObject* ring) { m_CurrentRotationGUI = ring; }
    bool IsPressStartButton() const { return mIsPressStartButton; }
    // The ring of the current course, or null.
    RotationGUI* CourseRing() const;
    bool IsGoLocked() const;

    // The texts of a mission row, as the panel shows them.
    static std::string TimeText(int hour, int minute);
    static std::string CastLimitText(const MissionInfoTbl::MissionInfo& row, bool english);
    static std::string KeeperSizeText(float keeperCm, bool english);
    static std::string OpenedText(int missionNumber, bool english);

    // The ring's front card becomes the current mission; the texts and the lock follow.
    void MissionInfoUpdate();
    void OpenMissionOpenWindow(int missionNumber);
    void ReturnStageSelect();
    void OpenSettingGUI();
    void CloseWindow();

    void Update() override;

    TARN_METHODS(MissionGUI, MissionInfoUpdate, ReturnStageSelect, OpenSettingGUI, CloseWindow);

  private:
    void MissionTextUpdate();
    void MissionGUIUpdate();

    eng::Ref<eng::GameObject> m_CurrentRotationGUI;
    bool mIsPressStartButton = false;
};

}  // namespace tarn
