/*
 * Each LateUpdate casts a ray down from above the lure, then scales, turns and places the shadow
 * from what the ray hit. When the parent, the angler, the lure or ground within reach is missing,
 * the step hides the renderer and ends early, leaving the last pose untouched.
 */
#include "game/fish/RoundShadow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/angler/Player.h"
#include "game/angler/PlayerManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/FishManager.h"
#include "game/fish/SceneLookup.h"

namespace tarn {

void RoundShadow::Start() {
    mMeshRenderer = GetComponentInChildren<eng::MeshRenderer>(true);
    if (!mMeshRenderer) eng::Log::Error("no MeshRenderer in " + gameObject()->name());
    mLayerMask = eng::LayerMask::GetMask({"Ground"});
}

void RoundShadow::Show(bool on) {
    if (eng::MeshRenderer* renderer = mMeshRenderer.Get()) renderer->set_enabled(on);
}

void RoundShadow::LateUpdate() {
    if (!transform()->parent()) {
        Show(false);
        eng::Log::Error("no parent!");
        return;
    }
    PlayerManager* pm = PlayerManager::Find();
    const Player* player = pm ? pm->Player() : nullptr;
    eng::GameObject* root = pm ? pm->CurrentEquipLureRoot() : nullptr;
    if (!player || !root) {
        Show(false);
        return;
    }
    const eng::Vector3 lure = root->transform()->position();
    eng::RaycastHit hit;
    // The hit distance counts from this raised start, so the 2 m limit includes the offset: with
    // an offset of 0.5, ground more than 1.5 m below the lure gets no shadow.
    const eng::Vector3 from(lure.x, lure.y + raycastOffsetHeight, lure.z);
    if (!eng::Physics::Raycast(from, eng::Vector3::down(), hit, eng::Mathf::Infinity, mLayerMask) ||
        hit.distance >= MaxGroundDistance) {
        Show(false);
        return;
    }
    // Keeps the index within 0 to 9 for both shadow tables.
    const int type = std::clamp(player->CurrentEquipBassLure, 0, 9);
    transform()->set_localScale(Tarn3Define::LureShadowOffsetScale[type]);

    const eng::GameObject* holder = pm->SummaryLure();
    eng::Vector3 p =
        holder ? holder->transform()->position() - player->transform()->position() : eng::Vector3();
    const eng::Vector3 n = hit.normal;
    // On flat ground c is level and square to the cast: a cast along +z gives c along +x, so the
    // shadow gets no turn.
    const eng::Vector3 c = eng::Vector3::Cross(n, {p.x, n.y, p.z});
    transform()->set_rotation(eng::Quaternion::FromToRotation(eng::Vector3::up(), n) *
                              eng::Quaternion::FromToRotation(eng::Vector3::right(), {c.x, 0.0f, c.z}));
    eng::Vector3 flat(p.x, 0.0f, p.z);
    // With the lure straight above the angler there is no direction to normalize, so the shadow is
    // not pushed.
    flat = flat.sqrMagnitude() > 1e-12f ? flat.normalized() : eng::Vector3();
    // The table's negative values push the shadow away from the angler.
    transform()->set_position(eng::Vector3(hit.point.x, lure.y - (hit.distance - GroundLift), hit.point.z) -
                              flat * Tarn3Define::LureShadowOffsetPosZ[type]);
    FishManager* fm = FishManager::Find();
    Show(!(fm && fm->IsFighting()));
}

}  // namespace tarn
