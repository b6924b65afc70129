// Stand-in until the retrieve lands: the boat-to-lure distance that the reel keeps, measured here
// flat from the boat's place on the water to the lure's computed position.
#include <cmath>

#include "game/angler/Player.h"
#include "game/angler/PlayerManager.h"
#include "game/fish/SceneLookup.h"

namespace tarn {

float Player::getBoatToLureDistance() const {
    PlayerManager* pm = SceneLookup<PlayerManager>();
    if (!pm) return 0.0f;
    const eng::Vector3 boat = GetBoatPos();
    const eng::Vector3 lure = pm->CastingInfo().lurePos;
    return std::hypot(lure.x - boat.x, lure.z - boat.z);
}

}  // namespace tarn
