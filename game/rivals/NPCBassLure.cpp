#include "game/rivals/NPCBassLure.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/fish/FishManager.h"
#include "game/fish/SceneLookup.h"
#include "game/outing/OutingAssetPaths.h"
#include "game/rivals/ComputerModel.h"
#include "game/rivals/NPCInformation.h"
#include "game/rivals/NPCLine.h"

namespace tarn {

void NPCBassLure::Start() {
    const std::string& name = gameObject()->name();
    if (!_PlayerModel) eng::Log::Error(name + ": _PlayerModel is not found");
    // A rival's lure is placed by its behaviour and has no water body of its own as built: its
    // absence is the normal case, not a fault worth an error line at every rival outing.
    if (!_Line) eng::Log::Error(name + ": _Line is not found");
    const int layer = eng::LayerMask::NameToLayer("WaterMove");
    mLayerMask = layer >= 0 ? 1 << layer : 0;
    Reset();
    mMenuNpc = GameManager::Instance()->getCurrentMenuMainTitleScene();
}

void NPCBassLure::Reset() {
    if (NPCInformation* info = _NPCInformation.Get()) info->LineInfo().mode = LineMode::Wait;
}

void NPCBassLure::AveSpeedClear() {
    for (float& s : mLureSpeedAveTbl) s = 0;
    mLureSpeed = 0;
}

void NPCBassLure::StartRitriave() {
    if (NPCInformation* info = _NPCInformation.Get()) info->LineInfo().mode = LineMode::Ritriave;
    mPhase = Phase::Ritriave;
}

bool NPCBassLure::RaycastWater(eng::RaycastHit& hit) const {
    const eng::Vector3 from = transform()->position() + eng::Vector3(0, _RaycastOffsetHeight, 0);
    return eng::Physics::Raycast(from, eng::Vector3(0, -1, 0), hit, eng::Mathf::Infinity, mLayerMask);
}

void NPCBassLure::Update() {
    if (mPhase == Phase::Init) mPhase = Phase::Wait;
    if (mPhase != Phase::Ritriave) return;
    FishManager* fish = FishManager::Find();
    eng::GameObject* fightFish = fish && fish->IsFighting() ? fish->FightFish() : nullptr;
    if (!fightFish) return;
    eng::Transform* head = fightFish->transform()->Find(OutingAssetPaths::FightFishHead);
    if (!head) head = fightFish->transform()->Find(OutingAssetPaths::FightFishBodyHead);
    if (!head) return;
    transform()->SetParent(head, false);
    transform()->set_localEulerAngles(FightLocalAngles);
    transform()->set_localPosition(FightLocalPosition);
}

void NPCBassLure::FixedUpdate() {
    NPCInformation* info = _NPCInformation.Get();
    if (!info) return;
    // The rival lures hold still while the player fights a fish, and catch up when the fight ends.
    if (!mMenuNpc) {
        FishManager* fish = FishManager::Find();
        if (fish && fish->IsFighting()) return;
    }
    transform()->set_position(info->CastingInfo().lurePos);
}

}  // namespace tarn
