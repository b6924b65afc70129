#include "game/angler/Player.h"

#include "game/fish/Fish.h"
#include "game/fish/FishManager.h"

namespace tarn {

bool Player::LiftingJudgment(float lineMetres) {
    FishManager* fm = FishManager::Instance();
    eng::GameObject* hooked = fm->FightFish();
    Fish* fish = hooked ? hooked->GetComponent<Fish>() : nullptr;
    if (IsFished || !fish || !fm->IsFighting() || lineMetres > LandingDistance) return false;
    if (fish->FishCurrentLife() > 0.0f) return false;
    IsFished = true;
    fish->IsFished(true);
    fish->setMoveSelectEnd();
    return true;
}

}  // namespace tarn
