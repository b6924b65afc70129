/*
 * Keeps the camera on a circle round the lure, at the angler's yaw plus m_Rotation, and works out
 * the goal anew each late step. The first step that finds a lure after PhaseInit jumps to the
 * circle; later steps ease toward it, centred on the lure's camera root.
 */
#include "game/outing/FightCamera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/angler/PlayerManager.h"
#include "game/fish/SceneLookup.h"
#include "game/outing/CameraRig.h"
#include "game/outing/StageCameraManager.h"

namespace tarn {

void FightCamera::AddRotation(float addRotation) {
    // The rate is scaled by the frame time: 90 at a dt of 0.02 adds 1.8 degrees. The sum is not
    // wrapped, which sine and cosine allow.
    m_Rotation += addRotation * eng::Time::deltaTime();
}

void FightCamera::PhaseInit() {
    CameraRig::AttachToManager(transform());
    mPhase = Phase::Init;
}

void FightCamera::LateUpdate() {
    PlayerManager* pm = PlayerManager::Find();
    if (!pm || !pm->Player()) return;
    eng::Transform* t = transform();
    const float a = (CameraRig::AnglerYaw() + m_Rotation) * eng::Mathf::Deg2Rad;
    if (mPhase == Phase::Init) {
        eng::GameObject* lure = m_Lure ? m_Lure.Get() : pm->CurrentEquipLure();
        // The phase stays at Init until a lure exists, so the jump is put off and not lost.
        if (!lure) return;
        const eng::Vector3 p = lure->transform()->position();
        // Angle 0 lies on the lure's +z side and 90 on its +x side, so with a range of 2 the
        // latter stands at p.x + 2. The height is a world height and ignores the lure's own.
        t->set_position({p.x + std::sin(a) * m_Range, m_CameraHeight, p.z + std::cos(a) * m_Range});
        t->LookAt(p + m_Offset);
        mPhase = Phase::Move;
        return;
    }
    eng::GameObject* root = pm->CurrentEquipLureCameraRoot();
    if (!root) return;
    const eng::Vector3 p = root->transform()->position();
    const eng::Vector3 goal{p.x + std::sin(a) * m_Range, m_CameraHeight, p.z + std::cos(a) * m_Range};
    const float dt = eng::Time::deltaTime();
    t->set_position(eng::Vector3::Lerp(t->position(), goal, MoveDamping * dt));
    const PlayerManager::LureStateInfo& state = pm->getLureStateInfo();
    // With IsAction set and IsPadControll clear, the rotation is held while the position goes on
    // easing.
    if (!state.IsAction || state.IsPadControll) CameraRig::TurnToward(t, p, TurnDamping * dt);
}

}  // namespace tarn
