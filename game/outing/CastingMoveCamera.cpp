/*
 * Runs a phase machine, one phase per late step, that takes over the casting camera's pose and
 * then follows the lure by position alone. PhaseInit rearms it by clearing the pursuit flag and
 * returning to Init; from there LateUpdate advances the phase. The rotation copied in Init is kept
 * through the later phases, since they write only the position.
 */
#include "game/outing/CastingMoveCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/angler/PlayerManager.h"
#include "game/fish/SceneLookup.h"
#include "game/outing/StageCameraManager.h"

namespace tarn {

void CastingMoveCamera::Start() {
    StageCameraManager::Instance()->RegisterCastingMoveCamera(this);
}

namespace {
// The flying lure, when the scene gave no point of its own.
eng::Transform* Lure(const eng::Ref<eng::Transform>& given) {
    // A given point wins; otherwise the equipped lure is looked up anew on each call. With neither
    // the result is null, and the caller keeps its position and phase.
    if (eng::Transform* t = given.Get()) return t;
    PlayerManager* pm = PlayerManager::Find();
    eng::GameObject* lure = pm ? pm->CurrentEquipLure() : nullptr;
    return lure ? lure->transform() : nullptr;
}
}  // namespace

void CastingMoveCamera::LateUpdate() {
    eng::Transform* t = transform();
    const float dt = eng::Time::deltaTime();
    switch (mPhase) {
        case Phase::Wait:
            break;
        case Phase::Init:
            // Without a casting camera the glide starts from wherever this camera already stands;
            // the phase advances either way.
            if (eng::Transform* casting = m_CastingCamera.Get()) {
                t->set_position(casting->position());
                t->set_rotation(casting->rotation());
            }
            mPhase = Phase::Alignment;
            break;
        case Phase::Alignment:
            if (eng::Transform* top = Lure(m_LureTop)) {
                // Covers a share of the remaining gap: at a dt of 0.02 that is 2 * 0.02 = 4 %. The
                // steps shrink as the gap does, so the phase ends on a distance threshold and not
                // on exact arrival.
                t->set_position(t->position() + (top->position() - t->position()) * (AlignmentSpeed * dt));
                if (eng::Vector3::Distance(t->position(), top->position()) <= AlignedDistance)
                    mPhase = Phase::Move;
            }
            break;
        case Phase::Move:
            if (eng::Transform* lure = Lure(m_LureTranslate)) {
                // This latches: once the lure has been 3 m away the chase goes on even after the
                // camera closes in, until PhaseInit clears the flag.
                if (eng::Vector3::Distance(lure->position(), t->position()) >= MoveDist) isPursuit = true;
                if (isPursuit)
                    t->set_position(t->position() + (lure->position() - t->position()) * (MoveSpeed * dt));
            }
            break;
    }
}

}  // namespace tarn
