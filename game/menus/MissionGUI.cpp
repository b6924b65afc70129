#include "game/menus/MissionGUI.h"

#include <string>

#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/types/Tarn3Define.h"
#include "game/language/AutoTextSetter.h"
#include "game/menus/ConditionSelectGUI.h"
#include "game/menus/FishingDeparture.h"
#include "game/menus/RotationGUI.h"
#include "game/menus/SettingGUI.h"
#include "game/modes/missions/MissionStartGUI.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
using DetailLure = GameManagerTypes::LureConditionType;

void ShowDetailPart(eng::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
void ShowDetailPart(const eng::Ref<eng::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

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

std::string MissionGUI::TimeText(int hour, int minute) {
    return std::to_string(hour) + ":" + Utility::TwoDigits(minute);
}

std::string MissionGUI::CastLimitText(const MissionInfoTbl::MissionInfo& row, bool english) {
    if (row.castingRestriction < 0 || row.lureTypeRestriction != DetailLure::ALL) return {};
    return std::to_string(row.castingRestriction) + (english ? " cast" : "回まで");
}

std::string MissionGUI::KeeperSizeText(float keeperCm, bool english) {
    // The English "no size" text is the Japanese players' word too: the release shipped it so.
    if (keeperCm > 0) return Utility::ShortestText(keeperCm) + (english ? "cm" : "cm以上");
    return english ? "所有尺寸" : "全て";
}

std::string MissionGUI::OpenedText(int missionNumber, bool english) {
    if (english)
        return std::string(Tarn3Define::MissionOpenText_En_00) + std::to_string(missionNumber) +
               std::string(Tarn3Define::MissionOpenText_En_01);
    return std::string(Tarn3Define::MissionOpenText_Jp_00) + std::to_string(missionNumber) +
           std::string(Tarn3Define::MissionOpenText_Jp_01);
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
    const bool english = gm->CheckLanguage();
    const int course = int(gm->getCourseType());
    auto load = [](const eng::Ref<AutoTextSetter>& label, const std::string& name) {
        // Loaded once per change: the setter reads its file on every call.
        if (AutoTextSetter* t = label.Get(); t && t->textFileName != name) t->setTextFileName(name, 0);
    };
    if (m_MissionNumText) m_MissionNumText->set_text("No." + std::to_string(gm->MissionNum() + 1));
    load(m_TimeZoneText, "mission/time_zone_" + Utility::TwoDigits(int(info.time)));
    load(m_SeasonText, "mission/season_" + Utility::TwoDigits(int(info.season)));
    load(m_WeatherText, "mission/weather_" + Utility::TwoDigits(int(info.weather)));
    load(m_WaterTemperatureText,
         "mission/water_temperature_" + Utility::TwoDigits(int(info.waterTemperature)));
    if (m_StartTimeText) m_StartTimeText->set_text(TimeText(info.startTimeHour, info.startTimeMinute));
    if (m_EndTimeText) m_EndTimeText->set_text(TimeText(info.endTimeHour, info.endTimeMinute));
    const std::string description = MissionStartGUI::DescriptionFileName(course, gm->MissionNum());
    if (!description.empty()) load(m_MissionContents, description);

    const bool lureLimited = info.lureTypeRestriction != DetailLure::ALL;
    load(m_LimitLureText, "mission/lure_limit_" + Utility::TwoDigits(int(info.lureTypeRestriction)));
    ShowDetailPart(m_LimitLureText.Get(), lureLimited);
    ShowDetailPart(mLureTypeFrame.Get(), lureLimited);
    const std::string casts = CastLimitText(info, english);
    if (m_CastingLimitText) m_CastingLimitText->set_text(casts);
    ShowDetailPart(m_CastingLimitText.Get(), !casts.empty());
    ShowDetailPart(mCastNumFrame.Get(), !casts.empty());
    if (mKeeperSizeText) mKeeperSizeText->set_text(KeeperSizeText(info.KeeperSize_cm, english));

    if (mSelectStageName && course >= 0 && course < int(ConditionSelectGUI::mSelectStageFileName.size()))
        mSelectStageName->SetSprite(std::string(ConditionSelectGUI::mSelectStageFileName[size_t(course)]) +
                                    (english ? "en" : "jp"));
    // The notice of a mission that a first clear opened: once.
    if (gm->ClearMissionNum != -1) {
        OpenMissionOpenWindow(gm->ClearMissionNum);
        gm->ClearMissionNum = -1;
    }
}

void MissionGUI::MissionGUIUpdate() {
    if (m_LockGoFishingGUI) m_LockGoFishingGUI->SetActive(IsGoLocked());
}

void MissionGUI::OpenMissionOpenWindow(int missionNumber) {
    GameManager* gm = GameManager::Instance();
    gm->OpenMissionWindowFlag = true;
    ShowDetailPart(mFilter, true);
    ShowDetailPart(mMissionOpenFrame, true);
    if (eng::SpriteText* text = mMissionOpenText.Get()) {
        text->set_text(OpenedText(missionNumber, gm->CheckLanguage()));
        text->gameObject()->SetActive(true);
    }
}

void MissionGUI::CloseWindow() {
    GameManager::Instance()->OpenMissionWindowFlag = false;
    ShowDetailPart(mFilter, false);
    ShowDetailPart(mMissionOpenFrame, false);
    ShowDetailPart(mMissionOpenText.Get(), false);
}

void MissionGUI::ReturnStageSelect() {
    // The notice lies over the screen: it is closed first.
    if (GameManager::Instance()->OpenMissionWindowFlag) return;
    SoundManager::Instance()->PlaySE("seCancel");
    gameObject()->SetActive(false);
    if (m_CurrentRotationGUI) m_CurrentRotationGUI->SetActive(false);
    if (m_MissionStageSelectGUI) m_MissionStageSelectGUI->SetActive(true);
}

void MissionGUI::OpenSettingGUI() {
    // The lock lies over the Go button: a locked mission is not started through it.
    if (IsGoLocked() || GameManager::Instance()->OpenMissionWindowFlag) return;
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
