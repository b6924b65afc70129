// The underwater look of a fish model: besides the course's fog colour, its materials take the
// course's fog band from the fish's UnderWaterTable. It sits beside its base here because the fish
// headers may not include the camera area's.
#pragma once

#include "engine/core/Ref.h"
#include "game/outing/UnderWater.h"
#include "game/outing/UnderWaterTable.h"

namespace tarn {

class UnderWaterFish : public UnderWater {
  public:
    eng::Ref<UnderWaterTable> m_Table;  // no band without one

    void UpdateMaterial() override;
};

}  // namespace tarn
