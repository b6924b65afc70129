// The underwater look of a fish model: besides the course's fog colour, its materials take the
// course's fog band from the fish's UnderWaterTable.
#pragma once

#include "engine/core/Ref.h"
#include "game/fish/UnderWater.h"
#include "game/fish/UnderWaterTable.h"

namespace tarn {

class UnderWaterFish : public UnderWater {
  public:
    eng::Ref<UnderWaterTable> m_Table;  // no band without one

    void UpdateMaterial() override;
};

}  // namespace tarn
