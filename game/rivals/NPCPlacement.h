// Marks a scenery boat: a boat that only sits on the course and is moved by NPCPlacementManager.
#pragma once

#include "engine/core/Behaviour.h"

namespace tarn {

class NPCPlacement : public eng::Behaviour {};

}  // namespace tarn
