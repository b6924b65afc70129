// The "Shop" scene's controller: lays out the angler in the equipped boat on the home course,
// switches the five categories (items, boats, lures, faces, clothes) with their camera moves,
// remembers each list's scroll offset, holds the face and clothes being tried on and owns the
// coin-shortage and stock-full windows that every buy dialog of the shop shows.
#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/core/tables/SettingMenuTransTbl.h"

namespace eng {
class MeshRenderer;
class Transform;
}  // namespace eng

namespace tarn {

class ShopGUIManager : public Singleton<ShopGUIManager> {
  public:
    static constexpr int ItemIndex = 0, BoatIndex = 1, LureIndex = 2, FaceIndex = 3, ClothesIndex = 4;
    static constexpr int CategoryNum = 5;
    enum class CameraMovePhase { Wait = 0, Init, Move, End };
    enum class CameraType { NormalCamera = 0, FaceCamera };

    std::array<eng::Ref<eng::GameObject>, CategoryNum> m_ShopCategory;
    eng::Ref<eng::GameObject> m_CoinShortageGUI, m_PurchaseWarningGUI;
    eng::Ref<eng::GameObject> m_MainCamera, m_BoatCamera;
    eng::Ref<eng::GameObject> m_Boat, m_Player;
    eng::Ref<SettingMenuTransTbl> m_SettingMenuTransTbl;
    eng::Ref<eng::MeshRenderer> m_SkyTexture;
    std::array<eng::Ref<eng::Transform>, CategoryNum> m_ScrollBar;
    CameraMovePhase m_CameraMovePhase = CameraMovePhase::Wait;
    CameraType m_CurrentCameraType = CameraType::NormalCamera;
    float mCameraMoveDamping = 0.0f;

    int CurrentShopIndex() const { return mCurrentIndex; }
    // The tried-on numbers; the angler's dress reads them when asked to wear the tried goods.
    int TryonFace() const { return mTryonFace; }
    void TryonFace(int face);
    int TryonClothes() const { return mTryonClothes; }
    void TryonClothes(int clothes);
    void ResetTryon();

    void Start() override;
    void Update() override;

    void OpenShopCategory(int openIndex);
    void OpenShopCategory0() { OpenShopCategory(ItemIndex); }
    void OpenShopCategory1() { OpenShopCategory(BoatIndex); }
    void OpenShopCategory2() { OpenShopCategory(LureIndex); }
    void OpenShopCategory3() { OpenShopCategory(FaceIndex); }
    void OpenShopCategory4() { OpenShopCategory(ClothesIndex); }
    void CloseCoinShortageGUI();
    void ClosePurchaseWarningGUI();

    TARN_METHODS(ShopGUIManager, OpenShopCategory0, OpenShopCategory1, OpenShopCategory2, OpenShopCategory3,
                 OpenShopCategory4, CloseCoinShortageGUI, ClosePurchaseWarningGUI);

  private:
    SettingMenuTransTbl::SettingMenuTrans Row() const;
    static void DressEquipped();

    int mTryonFace = 0, mTryonClothes = 0;
    int mCurrentIndex = LureIndex;
    int mPreIndex = LureIndex;
};

}  // namespace tarn
