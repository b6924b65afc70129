/*
 * Drives the cast-point view in a fixed order: the rig moves toward its target and takes the
 * angler's rotation, then the pivot is set to the depth for the equipped lure, and last the range
 * box is placed and kept off the bottom. The fish flag chooses between following the target
 * directly and standing back from it, while startFishTarget and endFishTarget change which object
 * is the target. Heights are measured from the water surface at y = 0.
 */
#include "game/outing/CastPointCamera.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "game/angler/FishRangeBox.h"
#include "game/angler/Player.h"
#include "game/core/types/ItemState.h"
#include "game/fish/FishManager.h"
#include "game/fish/SceneLookup.h"
#include "game/outing/CameraRig.h"
#include "game/outing/StageCameraManager.h"

namespace tarn {

int CastPointCamera::LureType() {
    Player* player = CameraRig::Angler();
    const int type = player ? player->CurrentEquipBassLure : 0;
    // The result indexes the per-lure arrays, so a number outside 0 to 9, or no angler, reads as
    // type 0.
    return type >= 0 && type < LureTypeNum ? type : 0;
}

void CastPointCamera::CreationStep() {
    PivotBasedCamera::CreationStep();
    // Kept so that leaving full screen can restore the small picture's place.
    if (eng::Camera* camera = m_Camera.Get()) mDefaultViewRect = camera->rect();
}

void CastPointCamera::StartStep() {
    StageCameraManager::Instance()->RegisterCastPointCamera(this);
}

void CastPointCamera::FollowTarget(float deltaTime) {
    eng::Transform* target = m_Target.Get();
    Player* player = CameraRig::Angler();
    if (deltaTime <= 0.0f || !target || !player) return;
    eng::Transform* t = transform();
    // The share of the remaining gap closed in this step: speed 3 and 0.02 s give 0.06, so the rig
    // slows as it nears the target.
    const float k = m_MoveSpeed * deltaTime;
    if (!m_FishFlag) t->set_position(eng::Vector3::Lerp(t->position(), target->position(), k));
    t->set_rotation(player->transform()->rotation());
    if (eng::Transform* pos = m_CameraPos.Get()) pos->set_localEulerAngles(TopViewRotation);
    if (m_FishFlag) {
        // A chosen fish is framed where the box stands in front of the view, at the surface.
        eng::Vector3 forward = t->forward();
        forward.y = 0.0f;
        forward = forward.normalized();
        // The goal lies the box's distance behind the fish on the ground plane, and the rig keeps
        // its own height. A fish at (0, -3, 10), a view along +z and a box distance of 2 give x =
        // 0, z = 8.
        eng::Vector3 goal = target->position();
        goal.y = 0.0f;
        goal -= forward * m_FishRangeBoxLocalPosZ;
        goal.y = t->position().y;
        t->set_position(eng::Vector3::Lerp(t->position(), goal, k));
    }
    const int lure = LureType();
    if (eng::Transform* pivot = m_Pivot.Get()) {
        const eng::Vector3 p = pivot->position();
        // Only over ground is the pivot set to its depth, 1.2 m down for lure type 6; where the
        // ray finds none it stays as it is.
        if (eng::Physics::Raycast({p.x, 0.0f, p.z}, eng::Vector3::down(), eng::Mathf::Infinity, GroundMask))
            pivot->set_position({p.x, -PivotHeight[size_t(lure)], p.z});
    }
    FishRangeBox* box = m_FishRangeBox.Get();
    if (box && m_Camera) {
        eng::Transform* b = box->transform();
        eng::Vector3 p = b->position();
        p.y = -PivotHeight[size_t(lure)] + FishRangeBoxOffset[size_t(lure)];
        eng::RaycastHit hit;
        if (eng::Physics::Raycast({p.x, 0.0f, p.z}, eng::Vector3::down(), hit, eng::Mathf::Infinity,
                                  GroundMask)) {
            // The box never reaches below the bottom.
            const float lowest = b->localScale().y - hit.distance;
            if (lowest > p.y) p.y = lowest;
        }
        // The world position goes in before the local z. In the other order `p`, read earlier,
        // would put the old depth in front of the view back.
        b->set_position(p);
        eng::Vector3 local = b->localPosition();
        local.z = m_FishRangeBoxLocalPosZ;
        b->set_localPosition(local);
    }
}

void CastPointCamera::startFishTarget() {
    const ItemState* items = ItemState::Scene();
    // The fish flag and the index must be set before this call; without them, or without the item,
    // the target stays as it was.
    if (!items || !items->IsActive(ItemType::TargetCamera) || m_FishArrayIndex == -1 || !m_FishFlag) return;
    FishManager* fm = FishManager::Find();
    eng::GameObject* fish = fm ? fm->getFishGameObject(m_FishArrayIndex) : nullptr;
    if (!fish) return;
    SetTarget(fish->transform());
    if (Player* player = CameraRig::Angler()) player->TargetFishNum = m_FishArrayIndex;
}

void CastPointCamera::endFishTarget() {
    if (m_FishFlag) return;
    m_FishArrayIndex = -1;
    if (eng::GameObject* marker = m_CastPoint.Get()) SetTarget(marker->transform());
    m_FishFlag = false;
}

void CastPointCamera::ScreenSwitching(bool fullScreen) {
    mIsFullScreen = fullScreen;
    eng::Camera* camera = m_Camera.Get();
    if (!camera) return;
    eng::Transform* t = camera->transform();
    if (fullScreen) {
        camera->set_rect(mFullScreenViewRect);
        // Moves the camera 0.6 back along its own line of sight, so the picture keeps its
        // direction: an unturned camera goes to (0, 0, -0.6).
        t->set_localPosition(t->localRotation() * eng::Vector3::forward() * -FullScreenBack);
    } else {
        camera->set_rect(mDefaultViewRect);
        t->set_localPosition(eng::Vector3::zero());
    }
}

eng::Quaternion CastPointCamera::getTargetQuaternion() const {
    eng::Transform* from = m_CastPointTarget.Get();
    eng::Transform* to = m_Target.Get();
    if (!from || !to) return eng::Quaternion::identity();
    const eng::Vector3 d = to->position() - from->position();
    // Two points that coincide give no direction, so the result is the identity, as it is when
    // either is absent.
    return d.sqrMagnitude() > 1e-10f ? eng::Quaternion::LookRotation(d) : eng::Quaternion::identity();
}

eng::Vector3 CastPointCamera::ViewPosition() const {
    return transform()->position();
}

eng::Vector3 CastPointCamera::GetFishRangeBoxPos() const {
    const FishRangeBox* box = m_FishRangeBox.Get();
    // Without a box the rig's own position stands in for it.
    return box ? box->transform()->position() : transform()->position();
}

}  // namespace tarn
