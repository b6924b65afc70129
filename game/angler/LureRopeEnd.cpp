/*
 * Keeps the rope's end on the lure at each physics step: on the water body while thrown, and at
 * the equipped lure's own offset during a fight. Reset puts it back in its default local pose and
 * ends the throw.
 */
#include "game/angler/LureRopeEnd.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/angler/LureInfoTbl.h"
#include "game/angler/LureWaterMove.h"
#include "game/angler/PlayerManager.h"
#include "game/fish/FishManager.h"

namespace tarn {

void LureRopeEnd::Start() {
    if (!_WaterMove) eng::Log::Error(gameObject()->name() + ": _WaterMove is not found");
}

void LureRopeEnd::FixedUpdate() {
    if (mIsThrow)
        if (LureWaterMove* body = _WaterMove.Get()) transform()->set_position(body->transform()->position());
    if (!FishManager::IsCreateAlive() || !FishManager::Instance()->IsFighting()) return;
    // A table assigned to the component takes precedence over the shared instance.
    const LureInfoTbl* table = m_LureInfoTbl ? m_LureInfoTbl.Get() : LureInfoTbl::Instance();
    const Player* player = PlayerManager::IsCreateAlive() ? PlayerManager::Instance()->Player() : nullptr;
    const int lure = player ? player->CurrentEquipBassLure : 0;
    // Runs after the throw placement, so during a fight this local offset wins even if mIsThrow is
    // still set. Without a player, lure type 0 supplies the offset.
    transform()->set_localPosition(table->getLureInfo(lure).m_FightLurePosOffset);
}

void LureRopeEnd::Reset() {
    transform()->set_localPosition(_DefaultLocalPosition);
    transform()->set_localEulerAngles(_DefaultLocalEulerAngles);
    if (eng::Rigidbody* body = GetComponent<eng::Rigidbody>()) {
        body->set_constraints(eng::RigidbodyConstraints::None);
        // Kinematic keeps physics forces from moving the end out of the pose just set.
        body->set_isKinematic(true);
    }
    mIsThrow = false;
}

}  // namespace tarn
