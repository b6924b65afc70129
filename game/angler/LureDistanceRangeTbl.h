// The distance bands of each lure's appeal: per lure type a list of entries, one per lure action,
// each with four ascending band edges (metres before the lure's range level) and the height within
// which a fish gets the height bonus. Entry 0 of a list is also the bands of the notice roll.
#pragma once

#include <array>
#include <vector>

#include "game/angler/BassLure.h"
#include "game/core/Singleton.h"

namespace tarn {

class LureDistanceRangeTbl : public Singleton<LureDistanceRangeTbl> {
  public:
    struct LureDistanceRange {
        BassLure::ActionType ActionType = BassLure::ActionType::None;
        std::array<float, 4> DistanceRange{0.0f, 2.0f, 4.0f, 6.0f};
        float AppealHeightRange = 1.0f;
    };
    struct LureActionInitTbl {
        int LureType = 0;
        std::vector<LureDistanceRange> LureActionType{LureDistanceRange{}};
    };

    LureDistanceRangeTbl();

    std::array<LureActionInitTbl, BassLure::LureTypeNum> m_LureActionInitTbl;

    // The list of one lure type; null (with an error line) for a type outside the table.
    const LureActionInitTbl* getLureDistanceRangeTbl(int lureType) const;
};

}  // namespace tarn
