// Marks the object of a loaded lure model.
#pragma once

#include "engine/core/Behaviour.h"

namespace tarn {

class LureModel : public eng::Behaviour {};

}  // namespace tarn
