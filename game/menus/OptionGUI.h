// The options screen: the home course behind the menus (changed under a fade), the music and
// effect volumes, the vibration switch, the web pages, the way to the data takeover, the tutorial
// restart and, in debug mode only, the restore window. Closing returns to the main menu and saves.
#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/core/types/SaveEnums.h"

namespace eng {
class BoxCollider;
}

namespace tarn {

class OptionSlider;
class VibrationGUI;

class OptionGUI : public eng::Behaviour {
  public:
    static constexpr int CourseNum = 6;
    // The pages the screen and the takeover guide open, and the platforms that choose them.
    enum class Page { TermsOfService, PrivacyPolicy, Law, DataTakeoverGuide };
    enum class Platform { Android, IPhone, Other };

    std::array<eng::Ref<eng::GameObject>, CourseNum> m_CourseTrans;
    std::array<eng::Ref<eng::BoxCollider>, CourseNum> m_CourseCollider;
    eng::Ref<eng::GameObject> m_UseMark;
    CourseType mChangeCourseType = CourseType::ThunderLake;
    eng::Ref<OptionSlider> m_SliderBGM, m_SliderSE;
    float mSaveBGMSliderValue = 0.5f, mSaveSESliderValue = 0.5f;
    eng::Ref<eng::GameObject> m_MainMenuGUI, m_SCTLGUI, m_DataTakeoverGUI, m_StartTutorialConfirmationGUI,
        m_RestoreButton, m_RestoreWindow;
    eng::Ref<VibrationGUI> m_VibrationGUI;

    void OnEnable() override;
    void Update() override;

    void closeOptionGUI();
    void buttonUp();
    void changeCourseType00() { changeCourse(CourseType::ThunderLake); }
    void changeCourseType01() { changeCourse(CourseType::CircleLake); }
    void changeCourseType02() { changeCourse(CourseType::NorthWetland); }
    void changeCourseType03() { changeCourse(CourseType::LakeAcer); }
    void changeCourseType04() { changeCourse(CourseType::SouthWetland); }
    void changeCourseType05() { changeCourse(CourseType::RedRiver); }
    void changeCourse(CourseType courseType);
    void fadeOutComp();
    void openTermsOfServiceURL();
    void OpenPrivacyPolicyURL();
    void openSpecifiedCommercialTransactionLawURL();
    void OpenDataTakeover();
    void StartTutorial();
    void TouchYesButton();
    void TouchNoButton();
    void OpenRestore();

    // The address of a page: the web host (a setting) and the page's path for the platform, with
    // the language's ending where the page has one.
    static std::string PageURL(Page page, Platform platform, bool amazonDevice, bool english);
    // The platform this game runs on, and the page opened on it through the host's browser.
    static Platform RunningPlatform();
    static void OpenPage(Page page);
    // The web host of every page, from "Data/WebPages"; empty (no page opens) when it is missing.
    static std::string WebHost();

    TARN_METHODS(OptionGUI, closeOptionGUI, buttonUp, changeCourseType00, changeCourseType01,
                 changeCourseType02, changeCourseType03, changeCourseType04, changeCourseType05, fadeOutComp,
                 openTermsOfServiceURL, OpenPrivacyPolicyURL, openSpecifiedCommercialTransactionLawURL,
                 OpenDataTakeover, StartTutorial, TouchYesButton, TouchNoButton, OpenRestore);

  private:
    void PlaceUseMark(CourseType course);
    void EnableCourseButtons(CourseType except);
    void StoreVolumes();
};

}  // namespace tarn
