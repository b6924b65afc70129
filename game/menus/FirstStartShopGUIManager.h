// The first-launch screen of the title scene: the entry fade, the starting coins, the two free
// categories (faces, clothes) and the camera pose sequence that frames the angler for each.
#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"
#include "game/core/tables/SettingMenuTransTbl.h"
#include "game/menus/FirstStartSetup.h"

namespace eng {
class Camera;
}

namespace tarn {

class FirstStartShopMenuGUI;
class PlayerManager;

class FirstStartShopGUIManager : public Singleton<FirstStartShopGUIManager> {
  public:
    enum class CameraMovePhase { Wait = 0, FadeOutWait, Init, Move, FadeIn, FadeInWait, End };
    enum class CameraType { NormalCamera = 0, FaceCamera };
    // The course shown behind the title on a first launch: row 1 of the pose table.
    static constexpr int PoseRow = 1;

    std::array<eng::Ref<eng::GameObject>, 2> m_ShopCategory;
    std::array<eng::Ref<eng::Transform>, 2> m_ScrollBar;
    eng::Ref<eng::GameObject> m_MainCamera;
    eng::Ref<eng::Camera> m_Main3DCamera;
    eng::Ref<eng::GameObject> m_BoatCamera;
    eng::Ref<eng::GameObject> m_Boat, m_Player;
    eng::Ref<SettingMenuTransTbl> m_SettingMenuTransTbl;
    eng::Ref<FirstStartShopMenuGUI> mShopMenuGUI;
    eng::Ref<eng::GameObject> mFacePurchaseGUI;
    eng::Ref<eng::GameObject> m_FastText;
    eng::Ref<eng::GameObject> m_CoinShortageGUI, m_PurchaseWarningGUI;
    // The angler's dress and motions.
    eng::Ref<PlayerManager> m_PlayerManager;

    CameraMovePhase m_CameraMovePhase = CameraMovePhase::Wait;
    CameraType m_CurrentCameraType = CameraType::NormalCamera;
    float mCameraMoveDamping = 0.0f;
    bool mFadeEndFlag = false;
    int mCurrentIndex = 0;

    int CurrentShopIndex() const { return mCurrentIndex; }
    void OpenShopCategory(int openIndex);
    void OpenShopCategory0();
    void OpenShopCategory1();
    void FastTextFilterTouch();
    void CompleteFadeOut() { mFadeEndFlag = true; }
    void CloseCoinShortageGUI();
    void ClosePurchaseWarningGUI();

    // The boat and its angler come with the setup and stay through the walk-through.
    void OnEnable() override;
    void Update() override { MainCameraMoveUpdate(); }
    void MainCameraMoveUpdate();

    // The gifts of this setup, written to the record when the tutorial prompt is answered.
    FirstStartSetup& Setup() { return mSetup; }
    const FirstStartSetup& Setup() const { return mSetup; }

    TARN_METHODS(FirstStartShopGUIManager, OpenShopCategory0, OpenShopCategory1, FastTextFilterTouch,
                 CompleteFadeOut, CloseCoinShortageGUI, ClosePurchaseWarningGUI);

  private:
    SettingMenuTransTbl::SettingMenuTrans Row() const;
    FirstStartSetup mSetup;
};

}  // namespace tarn
