// The free-fishing conditions screen: season (only the course's own), weather, time slot and water
// temperature, each stepped by a pair of arrows or all drawn at random; every frame it writes them,
// the slot's hours and a start point of the course into the record the outing reads.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/menus/FreeFishingConditions.h"
#include "game/outing/FreeFishingInitTransTbl.h"

namespace eng {
class Sprite;
class SpriteText;
}  // namespace eng

namespace tarn {

class AutoTextSetter;

class ConditionSelectGUI : public eng::Behaviour {
  public:
    // The stems of the course-name picture, by course.
    static constexpr std::array<const char*, 6> mSelectStageFileName = {
        "menu_field_thunder_", "menu_field_circle_", "menu_field_north_",
        "menu_field_lake_",    "menu_field_south_",  "menu_field_red_"};

    // --- editor data ---
    eng::Ref<eng::GameObject> m_StageSelectGUI;
    eng::Ref<eng::GameObject> m_SettingGUI;       // the pre-fishing setup, where the scene has one
    eng::Ref<eng::GameObject> m_ItemPurchaseGUI;  // shown with it
    eng::Ref<AutoTextSetter> m_SeasonText, m_WeatherText, m_WaterTempText;
    eng::Ref<eng::SpriteText> m_TimeText;
    eng::Ref<eng::Sprite> mSelectStageName;
    FreeFishingInitTransTbl m_FreeFishingTransInfoTbl = FreeFishingInitTransTbl::Load();

    const FreeFishingConditions& Conditions() const { return mConditions; }

    void OnEnable() override;
    void Update() override;

    void SeasonLeftPress();
    void SeasonRightPress();
    void WeatherLeftPress();
    void WeatherRightPress();
    void TimeLeftPress();
    void TimeRightPress();
    void WaterTempLeftPress();
    void WaterTempRightPress();
    void RandomButtonPress();
    void OpenSettingGUI();
    void GoFishingPress();
    void ClosseConditionSelectGUI();

    TARN_METHODS(ConditionSelectGUI, SeasonLeftPress, SeasonRightPress, WeatherLeftPress, WeatherRightPress,
                 TimeLeftPress, TimeRightPress, WaterTempLeftPress, WaterTempRightPress, RandomButtonPress,
                 OpenSettingGUI, GoFishingPress, ClosseConditionSelectGUI);

  private:
    void TextUpdate();
    void FreeFishingInfoUpdate();
    void Arrow(void (FreeFishingConditions::*step)());

    FreeFishingConditions mConditions;
};

}  // namespace tarn
