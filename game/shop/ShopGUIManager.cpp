/*
 * Runs the shop scene: the category panels, the two cameras and the clothes being tried on. Start
 * places the scene for the player's course and opens the lure category. OpenShopCategory drops any
 * try-on, stores the scroll position of the panel being left, swaps panels and cameras, and
 * restarts the camera phase. Update then carries that phase from Init through Move to End, reading
 * the camera type the category switch has set.
 */
#include "game/shop/ShopGUIManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/outing/BoatManager.h"
#include "game/outing/StageParent.h"
#include "game/screen/Fade.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
void ShopShow(const eng::Ref<eng::GameObject>& go, bool on) {
    if (eng::GameObject* g = go.Get()) g->SetActive(on);
}
void ShopPlace(const eng::Ref<eng::GameObject>& go, const eng::Vector3& position) {
    if (eng::GameObject* g = go.Get()) g->transform()->set_position(position);
}
}  // namespace

// The scene positions depend on the saved course. Without a table the row is a default one.
SettingMenuTransTbl::SettingMenuTrans ShopGUIManager::Row() const {
    const int course = int(GameManager::Instance()->PlayerData().CourseType());
    if (SettingMenuTransTbl* table = m_SettingMenuTransTbl.Get())
        return table->getSettingMenuTransTbl(course);
    return {};
}

// Both callers run ResetTryon first, so the player manager already holds the equipped face and
// clothes as its try-on values.
void ShopGUIManager::DressEquipped() {
    if (PlayerManager* players = PlayerManager::Find()) players->ChangeDressTexture(false);
}

// The choice is kept here and copied to the player manager, if there is one, so the two must be
// changed together through this method.
void ShopGUIManager::TryonFace(int face) {
    mTryonFace = face;
    if (PlayerManager* players = PlayerManager::Find()) players->TryonFace = face;
}

void ShopGUIManager::TryonClothes(int clothes) {
    mTryonClothes = clothes;
    if (PlayerManager* players = PlayerManager::Find()) players->TryonClothes = clothes;
}

// Ends a try-on by making the saved equipment the tried-on set; it saves nothing.
void ShopGUIManager::ResetTryon() {
    const SaveData::PlayerData& player = GameManager::Instance()->PlayerData();
    TryonFace(player.getEquipFace());
    TryonClothes(player.getEquipClothes());
}

void ShopGUIManager::Start() {
    GameManager* gm = GameManager::Instance();
    const CourseType course = gm->PlayerData().CourseType();
    const SettingMenuTransTbl::SettingMenuTrans row = Row();
    if (StageParent* stage = StageParent::Find()) stage->StageChange(course);
    SettingMenuTransTbl::PlaceMenuScene(row, m_MainCamera.Get(), m_Boat.Get(), m_Player.Get());
    const int c = int(course);
    // The check for 0 to 5 guards the index into the stage name table.
    if (eng::MeshRenderer* sky = m_SkyTexture.Get(); sky && c >= 0 && c < 6) {
        const std::string path = "Texture/Sky/" + std::string(Tarn3Define::StageNameTbl[c]) + "_sky_00";
        // The texture is loaded first as a test, so a course without a sky picture keeps the
        // material's present one.
        if (eng::Resources::Load<eng::Texture>(path, false))
            if (auto material = sky->material()) material->set_mainTexture(path);
    }
    ResetTryon();
    DressEquipped();
    if (PlayerManager* players = PlayerManager::Find()) players->PlayMotion("DemoWaiting");
    if (BoatManager* boats = BoatManager::Find())
        boats->setBoatTextureChange(int(gm->PlayerData().getEquipBoat()));
    Fade::Instance()->FadeIn(Fade::Instance()->DefaultFadeTime());
    // Both indices start on the lure panel, so the first category switch stores that panel's
    // scroll and does not count as a return from the boat.
    mCurrentIndex = mPreIndex = LureIndex;
    for (int i = 0; i < CategoryNum; ++i) ShopShow(m_ShopCategory[size_t(i)], i == LureIndex);
    ShopShow(m_MainCamera, true);
    ShopShow(m_BoatCamera, false);
}

// Order matters: the scroll position is stored while mCurrentIndex still names the old panel, and
// mPreIndex is updated after the camera choice that reads it.
void ShopGUIManager::OpenShopCategory(int openIndex) {
    if (openIndex < 0 || openIndex >= CategoryNum) {
        eng::Log::Error("ShopGUIManager: no category " + std::to_string(openIndex));
        return;
    }
    // Clothes tried on but not equipped don't carry over into the next category.
    ResetTryon();
    DressEquipped();
    GameManager* gm = GameManager::Instance();
    if (eng::Transform* scroll = m_ScrollBar[size_t(mCurrentIndex)].Get())
        gm->SetShopScrollBarPosY(GameManager::ShopNum(mCurrentIndex), scroll->localPosition().y);
    mCurrentIndex = openIndex;
    // Hides every panel before showing one, so exactly the chosen category remains whichever was
    // open.
    for (const auto& panel : m_ShopCategory) ShopShow(panel, false);
    ShopShow(m_ShopCategory[size_t(openIndex)], true);
    const SettingMenuTransTbl::SettingMenuTrans row = Row();
    if (openIndex == BoatIndex) {
        ShopShow(m_MainCamera, false);
        ShopShow(m_BoatCamera, true);
    } else {
        // The face category uses a closer target of its own; the remaining non-boat categories
        // share the normal one.
        const bool face = openIndex == FaceIndex;
        // Coming back from the boat camera jumps: the main camera was out of sight.
        if (mPreIndex == BoatIndex) ShopPlace(m_MainCamera, face ? row.CameraFacePos : row.CameraNormalPos);
        ShopShow(m_MainCamera, true);
        ShopShow(m_BoatCamera, false);
        m_CurrentCameraType = face ? CameraType::FaceCamera : CameraType::NormalCamera;
    }
    // Restarts the move even if one is under way; it continues from wherever the main camera is
    // now.
    m_CameraMovePhase = CameraMovePhase::Init;
    mPreIndex = mCurrentIndex;
    SoundManager::Instance()->PlaySE("seButton");
}

void ShopGUIManager::Update() {
    const SettingMenuTransTbl::SettingMenuTrans row = Row();
    switch (m_CameraMovePhase) {
        case CameraMovePhase::Init:
            // Zeroed at each restart, otherwise a finished move's factor of 1 would make the next
            // one jump.
            mCameraMoveDamping = 0.0f;
            // The boat camera is set straight to its place and does not glide.
            if (eng::GameObject* camera = m_BoatCamera.Get()) {
                camera->transform()->set_position(row.CameraBoatPos);
                camera->transform()->set_eulerAngles(row.CameraBoatAngle);
            }
            m_CameraMovePhase = CameraMovePhase::Move;
            break;
        case CameraMovePhase::Move: {
            // The main camera also moves while the boat camera is shown, toward the last face or
            // normal target.
            const eng::Vector3 target =
                m_CurrentCameraType == CameraType::FaceCamera ? row.CameraFacePos : row.CameraNormalPos;
            if (eng::GameObject* camera = m_MainCamera.Get()) {
                // The start is the camera's present position, not the move's first one, so the
                // steps build on each other. At 0.1 s a frame the factors are 0, 0.2, 0.4, 0.6,
                // 0.8 and 1, and a distance of 10 shrinks to 10, 8, 4.8, 1.92, 0.384 and 0.
                const eng::Vector3 from = camera->transform()->position();
                camera->transform()->set_position(
                    eng::Vector3::Lerp(from, target, std::clamp(mCameraMoveDamping, 0.0f, 1.0f)));
            }
            // Tested after the camera is placed and before the factor grows, so the last step has
            // run with a factor of 1 and lands on the target.
            if (mCameraMoveDamping >= 1.0f) m_CameraMovePhase = CameraMovePhase::End;
            // Growing by 2 a second, the factor reaches 1 after about half a second at any frame
            // rate.
            mCameraMoveDamping += 2.0f * eng::Time::deltaTime();
            break;
        }
        case CameraMovePhase::Wait:
        case CameraMovePhase::End:
            break;
    }
}

void ShopGUIManager::CloseCoinShortageGUI() {
    ShopShow(m_CoinShortageGUI, false);
    SoundManager::Instance()->PlaySE("seButton");
}

void ShopGUIManager::ClosePurchaseWarningGUI() {
    ShopShow(m_PurchaseWarningGUI, false);
    SoundManager::Instance()->PlaySE("seButton");
}

}  // namespace tarn
