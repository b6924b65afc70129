// The behaviour component of one game fish.
#pragma once

#include "engine/core/Behaviour.h"

namespace tarn {

class Fish : public eng::Behaviour {};

}  // namespace tarn
