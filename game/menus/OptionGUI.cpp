/*
 * Ties the options screen to the saved settings. OnEnable loads the sliders and the course marker
 * from the game manager, Update writes the volumes back every frame so that changes are heard at
 * once, and closing stores them a last time and saves. A course change is split in two around a
 * fade: changeCourse remembers the choice and fadeOutComp applies it. The web pages go through
 * static functions that need no open screen.
 */
#include "game/menus/OptionGUI.h"

#include <optional>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/host/Browser.h"
#include "engine/host/Host.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/tables/TableJsonReader.h"
#include "game/core/types/Tarn3Define.h"
#include "game/debug/DebugManager.h"
#include "game/debug/DebugParams.h"
#include "game/device/HandheldUtil.h"
#include "game/menus/OptionSlider.h"
#include "game/menus/VibrationGUI.h"
#include "game/outing/StageParent.h"
#include "game/screen/Fade.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {

using OptionStatus = GameManagerTypes::GameStatusNum;
constexpr const char* kWebPagesAsset = "Data/WebPages";

// Null when no debug manager exists; asking IsCreateAlive first keeps Instance from being called
// then. Callers treat null as debug mode off.
const DebugParams* OptionDebug() {
    return DebugManager::IsCreateAlive() ? DebugManager::Instance()->DebugParams() : nullptr;
}

}  // namespace

std::string OptionGUI::WebHost() {
    // Read when a page is asked for: a rare tap, and a run may change its asset folder.
    auto json = TableJsonReader::LoadAsset(kWebPagesAsset, nullptr);
    // The asset must be an object with a text "host"; anything else is logged and gives an empty
    // string, which OpenPage then refuses to open.
    if (json && json->is_object() && json->contains("host") && (*json)["host"].is_string())
        return (*json)["host"].get<std::string>();
    eng::Log::Error(eng::Format("{0}: no \"host\"; the web pages do not open", kWebPagesAsset));
    return {};
}

// Joins host, path and ending as they are, adding no slash, so the host setting and the path
// constants have to fit together.
std::string OptionGUI::PageURL(Page page, Platform platform, bool amazonDevice, bool english) {
    using D = Tarn3Define;
    // Other always takes the Amazon pages, whatever amazonDevice says; the flag matters on Android
    // only. Android with the flag set gets the Amazon terms but still the Google legal notice, as
    // that case does not look at this value.
    const bool amazon = platform == Platform::Other || (platform == Platform::Android && amazonDevice);
    std::string_view path;
    bool suffix = true;
    switch (page) {
        case Page::TermsOfService:
            path = platform == Platform::IPhone ? D::TermsOfService_Ios
                   : amazon                     ? D::TermsOfService_Amazon
                                                : D::TermsOfService_Google;
            break;
        case Page::PrivacyPolicy:
            path = platform == Platform::IPhone ? D::PrivacyPolicy_Ios
                   : amazon                     ? D::PrivacyPolicy_Amazon
                                                : D::PrivacyPolicy_Google;
            break;
        case Page::DataTakeoverGuide:
            path = platform == Platform::IPhone ? D::DataInheritanceGuide_Ios
                   : amazon                     ? D::DataInheritanceGuide_Amazon
                                                : D::DataInheritanceGuide_Google;
            break;
        case Page::Law:
            // The legal notice is the Google store's page on every Android device.
            path = platform == Platform::IPhone    ? D::Accounting_Ios
                   : platform == Platform::Android ? D::Accounting_Google
                                                   : D::Accounting_Amazon;
            suffix = false;
            break;
    }
    // The legal notice has one address for both languages, so it gets no ending; the other pages
    // take the English or the Japanese one.
    const std::string_view ending = !suffix ? std::string_view() : english ? D::Html_En : D::Html_Jp;
    std::string url = WebHost();
    url.append(path.data(), path.size()).append(ending.data(), ending.size());
    return url;
}

// With this fixed answer OpenPage picks the Amazon variant of each page, and the Kindle check does
// not change the result.
OptionGUI::Platform OptionGUI::RunningPlatform() {
    // Desktop builds run on neither phone.
    return Platform::Other;
}

void OptionGUI::OpenPage(Page page) {
    GameManager* gm = GameManager::Instance();
    const bool english = gm && gm->CheckLanguage();
    const bool kindle = gm && gm->KindleCheck();
    // rfind with position 0 can match only at the start, so this is a prefix test that does not
    // search the rest of the address.
    const std::string url = PageURL(page, RunningPlatform(), kindle, english);
    // Without a host the address would be a bare path.
    if (url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0) eng::Host::Browser().OpenURL(url);
}

void OptionGUI::OnEnable() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const CourseType home = gm->PlayerData().CourseType();
    PlaceUseMark(home);
    // The sliders must be loaded before the first Update, which copies their values into the game
    // manager and would otherwise overwrite the stored volumes.
    mSaveBGMSliderValue = gm->BGMVolume();
    mSaveSESliderValue = gm->SEVolume();
    if (OptionSlider* s = m_SliderBGM.Get()) s->set_value(mSaveBGMSliderValue);
    if (OptionSlider* s = m_SliderSE.Get()) s->set_value(mSaveSESliderValue);
    EnableCourseButtons(home);
    if (eng::GameObject* law = m_SCTLGUI.Get()) law->SetActive(true);
    const DebugParams* debug = OptionDebug();
    // Without debug parameters the restore button is hidden.
    if (eng::GameObject* restore = m_RestoreButton.Get()) restore->SetActive(debug && debug->IsDebugMode());
    // The switch needs a device that can vibrate. Debug parameters can hide it but cannot force it
    // to show.
    if (VibrationGUI* v = m_VibrationGUI.Get())
        v->gameObject()->SetActive(HandheldUtil::Instance().vibrator() &&
                                   !(debug && debug->IsNotVibration()));
}

void OptionGUI::Update() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    OptionSlider* bgm = m_SliderBGM.Get();
    OptionSlider* se = m_SliderSE.Get();
    // While the back key window is open the sliders are put back to the last values seen before
    // it, so dragging one behind the window changes nothing. Otherwise the current values are
    // remembered. With 0.7 remembered, a drag to 0.2 under the window is set back to 0.7 before it
    // is stored.
    if (gm->IsOpenBackKeyWindowFlag) {
        if (bgm) bgm->set_value(mSaveBGMSliderValue);
        if (se) se->set_value(mSaveSESliderValue);
    } else {
        if (bgm) mSaveBGMSliderValue = bgm->value();
        if (se) mSaveSESliderValue = se->value();
    }
    StoreVolumes();
}

void OptionGUI::StoreVolumes() {
    GameManager* gm = GameManager::Instance();
    if (OptionSlider* s = m_SliderBGM.Get()) gm->BGMVolume(s->value());
    if (OptionSlider* s = m_SliderSE.Get()) gm->SEVolume(s->value());
    SoundManager* sound = SoundManager::Instance();
    // The sound manager is given the game manager's values, not the sliders', so it still gets the
    // stored volume when a slider is not set.
    sound->BGMVolume(gm->BGMVolume());
    sound->SEVolume(gm->SEVolume());
}

void OptionGUI::closeOptionGUI() {
    GameManager* gm = GameManager::Instance();
    gm->GameStatus(OptionStatus::MainMenu);
    // The volumes are stored before Save below, so the save holds the sliders' final positions.
    StoreVolumes();
    gameObject()->SetActive(false);
    if (eng::GameObject* menu = m_MainMenuGUI.Get()) menu->SetActive(true);
    gm->Save();
    SoundManager::Instance()->PlaySE("seCancel");
}

void OptionGUI::buttonUp() {
    SoundManager::Instance()->PlaySE("seButton");
}

// All course buttons are switched off first, so no second choice can be made during the fade. The
// choice waits in mChangeCourseType because the fade calls fadeOutComp by name, without an
// argument; that name must stay in TARN_METHODS.
void OptionGUI::changeCourse(CourseType courseType) {
    for (const auto& c : m_CourseCollider)
        if (eng::BoxCollider* box = c.Get()) box->set_enabled(false);
    mChangeCourseType = courseType;
    Fade::Instance()->FadeOut(Fade::Instance()->DefaultFadeTime(), gameObject(), "fadeOutComp");
    SoundManager::Instance()->PlaySE("seButton");
}

// Called by the fade once the screen is covered, so the stage is swapped out of sight. FadeIn
// comes last, after the marker and the buttons match the new course.
void OptionGUI::fadeOutComp() {
    GameManager* gm = GameManager::Instance();
    gm->PlayerData().CourseType(mChangeCourseType);
    gm->Save();
    PlaceUseMark(mChangeCourseType);
    // The new home course is saved even when no stage exists to be changed.
    if (StageParent::IsCreateAlive()) StageParent::Instance()->StageChange(mChangeCourseType);
    EnableCourseButtons(mChangeCourseType);
    Fade::Instance()->FadeIn();
}

// Moves the single marker under the chosen course's object, centred on it. Its local z is kept, so
// its depth relative to the button stays the same. A course outside 0 to 5 or an unset object
// leaves the marker where it was.
void OptionGUI::PlaceUseMark(CourseType course) {
    const int c = int(course);
    eng::GameObject* mark = m_UseMark.Get();
    if (!mark || c < 0 || c >= CourseNum || !m_CourseTrans[size_t(c)]) return;
    eng::Transform* t = mark->transform();
    const float z = t->localPosition().z;
    t->SetParent(m_CourseTrans[size_t(c)]->transform(), false);
    t->set_localPosition({0, 0, z});
}

// The current home course's button stays off, so it cannot be chosen again; the other five are
// switched on, which also undoes the lock made by changeCourse.
void OptionGUI::EnableCourseButtons(CourseType except) {
    for (int c = 0; c < CourseNum; ++c)
        if (eng::BoxCollider* box = m_CourseCollider[size_t(c)].Get()) box->set_enabled(c != int(except));
}

void OptionGUI::openTermsOfServiceURL() {
    OpenPage(Page::TermsOfService);
    SoundManager::Instance()->PlaySE("seButton");
}

void OptionGUI::OpenPrivacyPolicyURL() {
    OpenPage(Page::PrivacyPolicy);
    SoundManager::Instance()->PlaySE("seButton");
}

void OptionGUI::openSpecifiedCommercialTransactionLawURL() {
    OpenPage(Page::Law);
    SoundManager::Instance()->PlaySE("seButton");
}

void OptionGUI::OpenDataTakeover() {
    SoundManager::Instance()->PlaySE("seButton");
    gameObject()->SetActive(false);
    if (eng::GameObject* takeover = m_DataTakeoverGUI.Get()) takeover->SetActive(true);
}

void OptionGUI::StartTutorial() {
    SoundManager::Instance()->PlaySE("seButton");
    if (eng::GameObject* w = m_StartTutorialConfirmationGUI.Get()) w->SetActive(true);
}

// The flags, the status and the course are all set before the scene load is requested, so the
// "Game" scene finds them in place.
void OptionGUI::TouchYesButton() {
    SoundManager::Instance()->PlaySE("seButton");
    GameManager* gm = GameManager::Instance();
    gm->IsTutorialStartFlag = true;
    gm->GameStatus(OptionStatus::Tutorial);
    gm->setCourseType(CourseType::CircleLake);
    // Begun from the options: the main menu brings the options back when the tutorial ends.
    gm->StartPlaceTutorialFlag = false;
    gm->LoadNextScene("Game");
}

void OptionGUI::TouchNoButton() {
    SoundManager::Instance()->PlaySE("seCancel");
    if (eng::GameObject* w = m_StartTutorialConfirmationGUI.Get()) w->SetActive(false);
}

void OptionGUI::OpenRestore() {
    SoundManager::Instance()->PlaySE("seButton");
    if (eng::GameObject* w = m_RestoreWindow.Get()) w->SetActive(true);
}

}  // namespace tarn
