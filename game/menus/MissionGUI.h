// The mission screen beside the course's mission card ring, in the least form the ring and the
// course select need: it names the front card's mission and its conditions, covers the Go button
// while that mission is locked, goes back to the course select and on to the outing.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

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
    std::array<eng::Ref<RotationGUI>, 6> m_RotationGUI;  // by course
    eng::Ref<eng::GameObject> m_StageSelectGUI;
    eng::Ref<eng::GameObject> m_SettingGUI;  // the pre-fishing setup, where the scene has one
    eng::Ref<eng::GameObject> m_ItemPurchaseGUI;
    eng::Ref<eng::GameObject> m_LockGoFishingGUI;
    eng::Ref<eng::SpriteText> m_MissionNumText;
    eng::Ref<AutoTextSetter> m_SeasonText, m_WeatherText;
    eng::Ref<eng::SpriteText> m_TimeText;
    eng::Ref<eng::Sprite> mSelectStageName;

    eng::GameObject* CurrentRotationGUI() const { return m_CurrentRotationGUI.Get(); }
    void CurrentRotationGUI(eng::GameObject* ring) { m_CurrentRotationGUI = ring; }
    bool IsPressStartButton() const { return mIsPressStartButton; }
    // The ring of the current course, or null.
    RotationGUI* CourseRing() const;
    bool IsGoLocked() const;

    // The ring's front card becomes the current mission; the texts and the lock follow.
    void MissionInfoUpdate();
    void ReturnStageSelect();
    void OpenSettingGUI();

    void Update() override;

    TARN_METHODS(MissionGUI, MissionInfoUpdate, ReturnStageSelect, OpenSettingGUI);

  private:
    void MissionTextUpdate();
    void MissionGUIUpdate();

    eng::Ref<eng::GameObject> m_CurrentRotationGUI;
    bool mIsPressStartButton = false;
};

}  // namespace tarn
