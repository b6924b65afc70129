// Marks the model object of a fish; it holds nothing and does nothing.
#pragma once

#include "engine/core/Behaviour.h"

namespace tarn {

class FishModel : public eng::Behaviour {};

}  // namespace tarn
