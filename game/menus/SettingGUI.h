// The pre-fishing setup screen of the main menu: the player's boat on the water with the angler in
// it, the coins, the item, boat and lure lists, Go for the outing of the current mode and back to
// the screen that opened it. While it is shown the menu's 3D scene takes the course's setup pose.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/tables/SettingMenuTransTbl.h"
#include "game/core/types/SaveEnums.h"

namespace eng {
class Camera;
class Collider;
class Sprite;
class SpriteText;
class Transform;
}  // namespace eng

namespace tarn {

class SettingGUI : public eng::Behaviour {
  public:
    static constexpr int ItemIndex = 0, BoatIndex = 1, LureIndex = 2, CategoryNum = 3;

    eng::Vector3 PlayerLocalPosition{-0.7f, 0.0f, -1.8f};
    eng::Vector3 PlayerLocalEulerAngles{0.0f, 180.0f, 0.0f};
    int mSettingCategoryCurrentIndex = LureIndex;
    std::array<std::string, CategoryNum> IconName{"button_shop_item_", "button_shop_boat_",
                                                  "button_shop_lure_"};

    eng::Ref<eng::SpriteText> m_CoinNumText;
    std::array<eng::Ref<eng::Sprite>, CategoryNum> m_CategoryIcon;
    std::array<eng::Ref<eng::GameObject>, CategoryNum> m_SettingCategory;
    std::array<eng::Ref<eng::Transform>, CategoryNum> m_ScrollBar;
    std::vector<eng::Ref<eng::GameObject>> m_CategoryGUI;
    eng::Ref<eng::GameObject> m_MissionTitleSprite, m_FreeTitleSprite, m_TournamentTitleSprite;
    eng::Ref<eng::GameObject> m_3DRotationGUI, m_MissionGUI, m_ConditionSelectGUI, m_TournamentGUI;
    eng::Ref<SettingMenuTransTbl> m_SettingMenuTransTbl;
    eng::Ref<eng::GameObject> m_MainCamera, m_BoatCamera;
    eng::Ref<eng::Camera> m_Main3DCamera, m_Boat3DCamera;
    eng::Ref<eng::GameObject> m_Boat, m_Player;
    std::array<eng::Ref<eng::Transform>, 6> m_StageCameraTrans;
    eng::Ref<eng::Collider> m_LoadeSceneHideBoxCollider;
    // The tournament lobby's start of the outing; the scene builder installs the lobby's.
    std::function<void()> tournamentGoFishing;

    // Shows the setup screen (and the opener's item panel) in place of the opener: the one way in,
    // for the conditions, mission and tournament screens alike.
    static void Open(eng::GameObject* opener, eng::GameObject* settingGUI, eng::GameObject* itemPurchaseGUI);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OpenShopCategory(int openIndex);
    void OpenShopCategory0() { OpenShopCategory(ItemIndex); }
    void OpenShopCategory1() { OpenShopCategory(BoatIndex); }
    void OpenShopCategory2() { OpenShopCategory(LureIndex); }
    void PressFishingGo();
    void CloseSettingGUI();

    // Raised when the outing starts on the last day of an event period with 30 minutes or less to
    // the server day's change, so the outing's end asks for the server clock again.
    static bool NiftyTimeFlag(int eventCourseDay, int remainHour, int remainMinute);
    // The "MISSION" event's action: the course code and the mission's number from 1 ("RR Lv20").
    static std::string MissionAction(CourseType course, int missionNum);

    TARN_METHODS(SettingGUI, OpenShopCategory0, OpenShopCategory1, OpenShopCategory2, PressFishingGo,
                 CloseSettingGUI);

  private:
    void SettingGUIUpdate();
    void CategoryIconUpdate();
    void HideTitleSprite();
    void OpenSettingCameraTrans();
    void CloseSettingCameraTrans();
    SettingMenuTransTbl::SettingMenuTrans Row() const;
};

}  // namespace tarn
