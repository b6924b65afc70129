/*
 * Orbits the lure at the angler's yaw plus m_Rotation; the first step after PhaseInit jumps to the
 * orbit, later ones ease toward it, and both turn to the lure at once.
 */
#include "game/outing/FightPlayerCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/angler/PlayerManager.h"
#include "game/fish/SceneLookup.h"
#include "game/outing/CameraRig.h"
#include "game/outing/StageCameraManager.h"

namespace tarn {

void FightPlayerCamera::Start() {
    StageCameraManager::Instance()->RegisterFightPlayerCamera(this);
}

void FightPlayerCamera::LateUpdate() {
    PlayerManager* pm = PlayerManager::Find();
    eng::GameObject* lure = m_Lure ? m_Lure.Get() : (pm ? pm->CurrentEquipLure() : nullptr);
    // Without a lure or an angler neither pose nor phase changes, so a pending jump waits until
    // both exist.
    if (!lure || !CameraRig::Angler()) return;
    eng::Transform* t = transform();
    const eng::Vector3 p = lure->transform()->position();
    // The height follows the lure: at p.y = -1 and the default 2 it is 1.
    const eng::Vector3 goal =
        CameraRig::Orbit(p, CameraRig::AnglerYaw() + m_Rotation, m_Range, p.y + m_CameraHeight);
    if (mPhase == Phase::Init) {
        t->set_position(goal);
        mPhase = Phase::Move;
    } else {
        t->set_position(eng::Vector3::Lerp(t->position(), goal, mDamping * eng::Time::deltaTime()));
    }
    t->LookAt(p + m_Offset);
}

}  // namespace tarn
