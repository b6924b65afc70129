/*
 * Lets the arrow and random buttons change one FreeFishingConditions object, and shows and
 * publishes that object every frame. The button handlers neither redraw nor store anything
 * themselves: the next Update refreshes the labels and writes a new record to GameManager. Going
 * fishing therefore needs no copying step of its own.
 */
#include "game/menus/ConditionSelectGUI.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/language/AutoTextSetter.h"
#include "game/menus/FishingDeparture.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
// Asked of GameManager on each use, so no copy of the course is kept here.
CourseType Course() {
    return GameManager::Instance()->getCourseType();
}
}  // namespace

// Each time the screen is enabled the conditions start afresh for the current course, so earlier
// choices are dropped.
void ConditionSelectGUI::OnEnable() {
    mConditions.Reset(Course());
    TextUpdate();
    const int course = int(Course());
    // A course outside the table, which holds 0 to 5, leaves the picture unchanged. Course 0 in
    // English gives "menu_field_thunder_en".
    if (mSelectStageName && course >= 0 && course < int(mSelectStageFileName.size()))
        mSelectStageName->SetSprite(std::string(mSelectStageFileName[size_t(course)]) +
                                    (GameManager::Instance()->CheckLanguage() ? "en" : "jp"));
}

void ConditionSelectGUI::Update() {
    TextUpdate();
    FreeFishingInfoUpdate();
}

void ConditionSelectGUI::TextUpdate() {
    if (m_SeasonText) m_SeasonText->setTextFileName(mConditions.SeasonTextName(), 0);
    if (m_WeatherText) m_WeatherText->setTextFileName(mConditions.WeatherTextName(), 0);
    if (m_WaterTempText) m_WaterTempText->setTextFileName(mConditions.WaterTempTextName(), 0);
    if (m_TimeText) m_TimeText->set_text(mConditions.TimeText());
}

void ConditionSelectGUI::FreeFishingInfoUpdate() {
    // A new start point every frame: the outing gets the one of the last frame shown.
    const int n = eng::Random::Range(0, FreeFishingInitTransTbl::PairsDrawn);
    GameManager::Instance()->SetFreeFishingInfo(mConditions.Record(Course(), n, m_FreeFishingTransInfoTbl));
}

// Shared by the steps that take no argument. The season steps can't use it because they need the
// course, which limits the seasons on offer.
void ConditionSelectGUI::Arrow(void (FreeFishingConditions::*step)()) {
    SoundManager::Instance()->PlaySE("seButton");
    (mConditions.*step)();
}

void ConditionSelectGUI::SeasonLeftPress() {
    SoundManager::Instance()->PlaySE("seButton");
    mConditions.SeasonLeft(Course());
}
void ConditionSelectGUI::SeasonRightPress() {
    SoundManager::Instance()->PlaySE("seButton");
    mConditions.SeasonRight(Course());
}
void ConditionSelectGUI::WeatherLeftPress() {
    Arrow(&FreeFishingConditions::WeatherLeft);
}
void ConditionSelectGUI::WeatherRightPress() {
    Arrow(&FreeFishingConditions::WeatherRight);
}
void ConditionSelectGUI::TimeLeftPress() {
    Arrow(&FreeFishingConditions::TimeLeft);
}
void ConditionSelectGUI::TimeRightPress() {
    Arrow(&FreeFishingConditions::TimeRight);
}
void ConditionSelectGUI::WaterTempLeftPress() {
    Arrow(&FreeFishingConditions::WaterTempLeft);
}
void ConditionSelectGUI::WaterTempRightPress() {
    Arrow(&FreeFishingConditions::WaterTempRight);
}

void ConditionSelectGUI::RandomButtonPress() {
    SoundManager::Instance()->PlaySE("seButton");
    mConditions.Randomize(Course());
}

// This screen hides only if the setup screen really opened; otherwise it stays, so the player
// isn't left with nothing.
void ConditionSelectGUI::OpenSettingGUI() {
    SoundManager::Instance()->PlaySE("seButton");
    if (FishingDeparture::OpenSetting(m_SettingGUI.Get(), m_ItemPurchaseGUI.Get()))
        gameObject()->SetActive(false);
}

// Passes no conditions along: the record written by the latest Update is the one in force.
void ConditionSelectGUI::GoFishingPress() {
    GameManager::Instance()->LoadDemoScene();
}

void ConditionSelectGUI::ClosseConditionSelectGUI() {
    SoundManager::Instance()->PlaySE("seCancel");
    gameObject()->SetActive(false);
    if (m_StageSelectGUI) m_StageSelectGUI->SetActive(true);
}

}  // namespace tarn
