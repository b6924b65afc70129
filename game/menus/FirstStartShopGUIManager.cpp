/*
 * Drives the first-launch screen as a per-frame state machine: fade out, open the face category,
 * place camera, boat and angler, glide the camera to its target, then fade in. Opening a category
 * at any time sends the sequence back to Init, so each switch replays the pose and the fade in.
 * The fades report back through CompleteFadeOut, which only raises a flag that Update picks up on
 * a later pass. The manager also owns the FirstStartSetup that the lists and the coin display
 * read.
 */
#include "game/menus/FirstStartShopGUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/menus/FirstStartShopMenuGUI.h"
#include "game/screen/Fade.h"
#include "game/sound/SoundManager.h"

namespace tarn {

SettingMenuTransTbl::SettingMenuTrans FirstStartShopGUIManager::Row() const {
    const SettingMenuTransTbl* table = m_SettingMenuTransTbl.Get();
    // Without a table the row is a default-constructed one, so the callers need no null check.
    return table ? table->getSettingMenuTransTbl(PoseRow) : SettingMenuTransTbl::SettingMenuTrans{};
}

void FirstStartShopGUIManager::OnEnable() {
    if (m_Boat) m_Boat->SetActive(true);
    // Dressed as saved: a relaunched setup shows what the player had chosen before.
    if (PlayerManager* players = m_PlayerManager.Get()) players->ChangeDressTexture(false);
}

void FirstStartShopGUIManager::MainCameraMoveUpdate() {
    eng::Transform* camera = m_MainCamera ? m_MainCamera->transform() : nullptr;
    switch (m_CameraMovePhase) {
        case CameraMovePhase::Wait:
            // The phase changes in the same pass, so the fade and the grant start once. The method
            // name passed here is also listed in TARN_METHODS, and the two should be renamed
            // together.
            Fade::Instance()->FadeOut(Fade::Instance()->DefaultFadeTime(), gameObject(), "CompleteFadeOut");
            // Held for the tutorial prompt's save: an abandoned setup grants nothing.
            mSetup.GrantStartCoins();
            m_CameraMovePhase = CameraMovePhase::FadeOutWait;
            break;
        case CameraMovePhase::FadeOutWait:
            if (!mFadeEndFlag) return;
            // Both fades raise this same flag, so it has to be lowered when used; left up, it
            // would end FadeInWait before the fade in had finished.
            mFadeEndFlag = false;
            OpenShopCategory(0);
            if (m_FastText) m_FastText->SetActive(true);
            // Hidden after the category is opened and shown again by FastTextFilterTouch, so the
            // introductory text comes first.
            if (mFacePurchaseGUI) mFacePurchaseGUI->SetActive(false);
            m_CameraMovePhase = CameraMovePhase::Init;
            break;
        case CameraMovePhase::Init: {
            // Restarts the glide; a value left over from the last one would make the camera jump
            // to its target on the first Move pass.
            mCameraMoveDamping = 0.0f;
            const SettingMenuTransTbl::SettingMenuTrans row = Row();
            if (camera) {
                // Every glide begins at the normal pose, whichever category was open. For the
                // normal camera that is also the target, so the camera stays put while the damping
                // runs up.
                camera->set_position(row.CameraNormalPos);
                camera->set_eulerAngles(row.CameraNormalAngle);
            }
            if (m_Boat) {
                m_Boat->transform()->set_position(SettingMenuTransTbl::BoatPosForScreen(row));
                m_Boat->transform()->set_eulerAngles(row.BoatAngle);
            }
            if (m_Player) {
                m_Player->transform()->set_localPosition(row.PlayerLocalPos);
                m_Player->transform()->set_localEulerAngles(row.PlayerLocalAngle);
            }
            if (PlayerManager* players = m_PlayerManager.Get()) players->PlayMotion("DemoWaiting");
            m_CameraMovePhase = CameraMovePhase::Move;
            break;
        }
        case CameraMovePhase::Move: {
            if (eng::Camera* cam = m_Main3DCamera.Get())
                cam->set_fieldOfView(Tarn3Define::MainCameraPerspective2);
            const SettingMenuTransTbl::SettingMenuTrans row = Row();
            const eng::Vector3 target =
                m_CurrentCameraType == CameraType::NormalCamera ? row.CameraNormalPos : row.CameraFacePos;
            // The blend starts from the camera's current position, not from a fixed start, so each
            // pass closes a growing share of the distance that is left. The first pass uses 0 and
            // does not move it.
            if (camera)
                camera->set_position(eng::Vector3::Lerp(camera->position(), target, mCameraMoveDamping));
            // Tested before the increment, so the phase ends only after a pass that blended with 1
            // or more. At 2 per second that takes about half a second, whatever the frame rate.
            if (mCameraMoveDamping >= 1.0f) m_CameraMovePhase = CameraMovePhase::FadeIn;
            mCameraMoveDamping += 2.0f * eng::Time::deltaTime();
            break;
        }
        case CameraMovePhase::FadeIn:
            Fade::Instance()->InitFade(0);
            Fade::Instance()->FadeIn(Fade::Instance()->DefaultFadeTime(), gameObject(), "CompleteFadeOut");
            m_CameraMovePhase = CameraMovePhase::FadeInWait;
            break;
        case CameraMovePhase::FadeInWait:
            if (!mFadeEndFlag) return;
            mFadeEndFlag = false;
            m_CameraMovePhase = CameraMovePhase::End;
            break;
        case CameraMovePhase::End:
            break;
    }
}

// Switches the visible category and restarts the camera sequence, even if the same category is
// opened again. An index outside the array is ignored without changing anything.
void FirstStartShopGUIManager::OpenShopCategory(int openIndex) {
    if (openIndex < 0 || openIndex >= int(m_ShopCategory.size())) return;
    GameManager* gm = GameManager::Instance();
    // Uses the old index, so it must run before mCurrentIndex changes. It also comes before any
    // panel is switched, so a list that reads its offset in OnEnable finds the latest value.
    if (eng::Transform* bar = m_ScrollBar[size_t(mCurrentIndex)].Get())
        gm->SetTitleShopScrollBarPosY(GameManager::TitleShopNum(mCurrentIndex), bar->localPosition().y);
    mCurrentIndex = openIndex;
    for (const auto& panel : m_ShopCategory)
        if (panel) panel->SetActive(false);
    if (m_ShopCategory[size_t(openIndex)]) m_ShopCategory[size_t(openIndex)]->SetActive(true);
    if (m_MainCamera) m_MainCamera->SetActive(true);
    if (m_BoatCamera) m_BoatCamera->SetActive(false);
    // Category 0 is the face list and gets the close view; this choice is what Move uses to select
    // its target.
    m_CurrentCameraType = openIndex == 0 ? CameraType::FaceCamera : CameraType::NormalCamera;
    m_CameraMovePhase = CameraMovePhase::Init;
}

void FirstStartShopGUIManager::OpenShopCategory0() {
    SoundManager::Instance()->PlaySE("seButton");
    OpenShopCategory(0);
}

void FirstStartShopGUIManager::OpenShopCategory1() {
    SoundManager::Instance()->PlaySE("seButton");
    OpenShopCategory(1);
}

// Ends the introductory text and brings up what was held back behind it: the category menu and the
// face panel hidden in FadeOutWait.
void FirstStartShopGUIManager::FastTextFilterTouch() {
    SoundManager::Instance()->PlaySE("seButton");
    if (m_FastText) m_FastText->SetActive(false);
    if (FirstStartShopMenuGUI* menu = mShopMenuGUI.Get()) menu->gameObject()->SetActive(true);
    if (mFacePurchaseGUI) mFacePurchaseGUI->SetActive(true);
}

void FirstStartShopGUIManager::CloseCoinShortageGUI() {
    if (m_CoinShortageGUI) m_CoinShortageGUI->SetActive(false);
}

void FirstStartShopGUIManager::ClosePurchaseWarningGUI() {
    if (m_PurchaseWarningGUI) m_PurchaseWarningGUI->SetActive(false);
}

}  // namespace tarn
