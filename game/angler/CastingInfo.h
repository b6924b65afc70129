// The player's cast record. For now the fields the fish read and write; the angler fills the rest.
#pragma once

#include "engine/math/Vector3.h"

namespace tarn {

struct CastingInfo {
    eng::Vector3 castPoint;  // where the lure came down
    eng::Vector3 lurePos;
    float retrieveSpeed = 0.0f;
    float fishingTension = 0.0f;  // -1 to 0, from the stick during a fight
};

}  // namespace tarn
