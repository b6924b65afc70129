#include "game/menus/MissionGUI.h"

#include <string>

#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/language/AutoTextSetter.h"
#include "game/menus/ConditionSelectGUI.h"
#include "game/menus/FishingDeparture.h"
#include "game/menus/RotationGUI.h"
#include "game/menus/SettingGUI.h"
#include "game/sound/SoundManager.h"

namespace tarn {

RotationGUI* MissionGUI::CourseRing() const {
    const int course = int(GameManager::Instance()->getCourseType());
    if (course < 0 || course >= int(m_RotationGUI.size())) return nullptr;
    return m_RotationGUI[size_t(course)].Get();
}

bool MissionGUI::IsGoLocked() const {
    GameManager* gm = GameManager::Instance();
    const int mission = gm->MissionNum();
    return mission != 0 && !gm->isCourseRelease(gm->getCourseType(), mission);
}

void MissionGUI::MissionInfoUpdate() {
    if (RotationGUI* ring = CourseRing()) ring->MissionInfoUpdate();
    MissionTextUpdate();
    MissionGUIUpdate();
}

void MissionGUI::Update() {
    MissionTextUpdate();
    MissionGUIUpdate();
}

void MissionGUI::MissionTextUpdate() {
    GameManager* gm = GameManager::Instance();
    const auto& info = gm->GetMissionInformation();
    if (m_MissionNumText) m_MissionNumText->set_text("No." + std::to_string(gm->MissionNum() + 1));
    if (m_SeasonText)
        m_SeasonText->setTextFileName("mission/season_" + Utility::TwoDigits(int(info.season)), 0);
    if (m_WeatherText)
        m_WeatherText->setTextFileName("mission/weather_" + Utility::TwoDigits(int(info.weather)), 0);
    if (m_TimeText)
        m_TimeText->set_text(std::to_string(info.startTimeHour) + ":" +
                             Utility::TwoDigits(info.startTimeMinute) + " ～ " +
                             std::to_string(info.endTimeHour) + ":" + Utility::TwoDigits(info.endTimeMinute));
    const int course = int(gm->getCourseType());
    if (mSelectStageName && course >= 0 && course < int(ConditionSelectGUI::mSelectStageFileName.size()))
        mSelectStageName->SetSprite(std::string(ConditionSelectGUI::mSelectStageFileName[size_t(course)]) +
                                    (gm->CheckLanguage() ? "en" : "jp"));
}

void MissionGUI::MissionGUIUpdate() {
    if (m_LockGoFishingGUI) m_LockGoFishingGUI->SetActive(IsGoLocked());
}

void MissionGUI::ReturnStageSelect() {
    SoundManager::Instance()->PlaySE("seCancel");
    gameObject()->SetActive(false);
    if (m_CurrentRotationGUI) m_CurrentRotationGUI->SetActive(false);
    if (m_StageSelectGUI) m_StageSelectGUI->SetActive(true);
}

void MissionGUI::OpenSettingGUI() {
    // The lock lies over the Go button: a locked mission is not started through it.
    if (IsGoLocked()) return;
    SoundManager::Instance()->PlaySE("seButton");
    // The setup screen's back brings this course's ring back with the screen.
    if (eng::GameObject* settingGo = m_SettingGUI.Get())
        if (auto* setting = settingGo->GetComponent<SettingGUI>())
            setting->m_3DRotationGUI = m_CurrentRotationGUI;
    if (!FishingDeparture::OpenSetting(m_SettingGUI.Get(), m_ItemPurchaseGUI.Get())) return;
    gameObject()->SetActive(false);
    if (m_CurrentRotationGUI) m_CurrentRotationGUI->SetActive(false);
}

}  // namespace tarn
