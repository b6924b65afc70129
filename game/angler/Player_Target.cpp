// The target camera's side of the aim: the fish that the casting range box holds is marked and its
// place in the cast-point view kept for the HUD's icon (told by the outing's signals); a locked view holds
// the aim on its fish, the stick lets the lock go while it is pushed and locks again when it is let go; a
// locked fish that swims within reach of the boat is let go.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/angler/CastPointView.h"
#include "game/angler/Player.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/types/ItemState.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/FishManager.h"
#include "game/fish/OutingSignals.h"
#include "game/fish/SceneLookup.h"

namespace tarn {

namespace {
bool TargetItemActive() {
    const ItemState* items = ItemState::Scene();
    return items && items->IsActive(ItemType::TargetCamera);
}
const CastPointView* TargetView() {
    return CastPointView::Scene();
}
eng::GameObject* TargetFishObject(int index) {
    FishManager* fm = FishManager::Find();
    return fm && index >= 0 ? fm->getFishGameObject(index) : nullptr;
}
float DistanceFromView(const CastPointView* view, const eng::GameObject* fish) {
    return view && fish ? eng::Vector3::Distance(view->ViewPosition(), fish->transform()->position()) : 0.0f;
}
}  // namespace

bool Player::FishLockUpdate(bool right, bool left, bool far, float stickX, float stickY) {
    const CastPointView* view = TargetView();
    if (!TargetItemActive() || !view || !view->FishFlag()) return false;
    OutingSignals& signals = OutingSignals::Current();
    // Nothing of the water around the aim is seen any more: the lock has lost its ground.
    if (!right && !left && !far) signals.TargetViewLost.Raise();
    // The angler faces the locked fish, in the boat's frame.
    const eng::Transform* boat = transform()->parent();
    const float boatYaw = boat ? boat->eulerAngles().y : 0.0f;
    eng::Vector3 euler = transform()->localEulerAngles();
    euler.y = eng::Mathf::Repeat(view->getTargetQuaternion().eulerAngles().y - boatYaw, 360.0f);
    transform()->set_localEulerAngles(euler);
    if (std::abs(stickY) > AimStickThreshold || (euler.y <= YawMax && stickX > AimStickThreshold) ||
        (euler.y >= YawMin && stickX < -AimStickThreshold))
        mTargetCamera = true;
    if (mTargetCamera) {
        mTargetFishIndex = view->FishArrayIndex();
        m_TargetFishIndex = mTargetFishIndex;
        m_Target3D = TargetFishObject(mTargetFishIndex);
        signals.TargetLockSwung.Raise(DistanceFromView(view, m_Target3D.Get()));
    }
    return true;
}

void Player::TargetStickReleased() {
    if (!mTargetCamera) return;
    OutingSignals& signals = OutingSignals::Current();
    if (TargetItemActive()) {
        m_TargetFishIndex = mTargetFishIndex;
        m_Target3D = TargetFishObject(mTargetFishIndex);
        signals.TargetLockRegained.Raise();
    } else {
        m_Target3D = nullptr;
        m_TargetFishIndex = -1;
    }
    mTargetCamera = false;
    signals.TargetDistancesReset.Raise();
}

void Player::MarkFish(int index) {
    m_TargetFishIndex = index;
    m_Target3D = TargetFishObject(index);
}

void Player::RefreshViewportPosition() {
    const CastPointView* view = TargetView();
    const eng::Camera* lens = view ? view->getCastPointCamera() : nullptr;
    eng::GameObject* guiObject = GameManager::IsAlive() ? GameManager::Instance()->GUICamera() : nullptr;
    const eng::SpriteCamera* gui = guiObject ? guiObject->GetComponent<eng::SpriteCamera>() : nullptr;
    const eng::GameObject* fish = m_Target3D.Get();
    if (!lens || !gui || !fish) return;
    // The view's rectangle is undone: the place is the one the fish would have in a full screen.
    const eng::Vector3 v = lens->WorldToViewportPoint(fish->transform()->position());
    m_ViewportPosition = gui->ScreenToWorldPoint(
        {v.x * float(eng::Screen::width()), v.y * float(eng::Screen::height()), 0.0f});
}

void Player::targetItemUpdate() {
    if (mTargetCamera) return;
    if (TargetItemActive()) {
        const CastPointView* view = TargetView();
        const bool following = view && view->FishFlag();
        FishManager* fm = FishManager::Find();
        const int index = fm ? fm->checkFishBoxRange() : -1;
        if (index >= 0) {
            if (!following) MarkFish(index);
            RefreshViewportPosition();
        } else if (!following) {
            m_Target3D = nullptr;
            m_TargetFishIndex = -1;
        }
    }
    OutingSignals& signals = OutingSignals::Current();
    signals.TargetDistancesReset.Raise();
    signals.TargetMarkMoved.Raise();
}

void Player::targetSubItemUpdate() {
    OutingSignals& signals = OutingSignals::Current();
    const CastPointView* view = TargetView();
    if (TargetItemActive() && view && !view->FishFlag() && mTargetCamera) {
        MarkFish(mTargetFishIndex);
        RefreshViewportPosition();
        signals.TargetDistanceMeasured.Raise(DistanceFromView(view, m_Target3D.Get()));
    }
    signals.TargetMarkMoved.Raise();
}

void Player::TargetReleaseUpdate() {
    const CastPointView* view = TargetView();
    if (!view || !view->FishFlag() || m_TargetFishIndex == -1) return;
    const eng::GameObject* fish = TargetFishObject(TargetFishNum);
    if (!fish) return;
    eng::Vector3 boat = _BoatTop ? _BoatTop->transform()->position() : GetBoatPos();
    boat.y = 0.0f;
    if (eng::Vector3::Distance(fish->transform()->position(), boat) >= Tarn3Define::MinTargetRange) return;
    OutingSignals::Current().FishTargetLost.Raise();
    mTargetCamera = false;
    m_Target3D = nullptr;
    m_TargetFishIndex = -1;
}

}  // namespace tarn
