// Per lure type and action: the distance bands of the lure's appeal (fractions of its appeal range)
// and the height within which a fish counts the appeal three times. "Data/LureDistanceRangeTbl";
// the game manager holds it for the fish registry.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/angler/BassLure.h"

namespace tarn {

class TableJsonReader;

// One action's bands: four ascending fractions bounding the bands [0, 1], [1, 2] and [2, 3].
struct LureDistanceRange {
    BassLure::ActionType ActionType = BassLure::ActionType::None;
    std::array<float, 4> DistanceRange{};
    float AppealHeightRange = 0;  // metres
};
// One lure type's row: an entry per action its buttons offer; entry 0 is the fallback.
struct LureActionInitTbl {
    BassLure::LureType LureType = BassLure::LureType::PencilBait;
    std::vector<LureDistanceRange> LureActionType;
};

class LureDistanceRangeTbl {
  public:
    static constexpr const char* AssetPath = "Data/LureDistanceRangeTbl";
    static constexpr const char* UnreadableText =
        "the lure distance bands could not be read; every lure appeals at its range only";
    static constexpr int LureTypeNum = int(BassLure::LureType::Num);

    using LureDistanceRange = tarn::LureDistanceRange;
    using LureActionInitTbl = tarn::LureActionInitTbl;

    // One row per lure type, each with at least its fallback entry.
    std::vector<LureActionInitTbl> m_LureActionInitTbl =
        std::vector<LureActionInitTbl>(LureTypeNum, Fallback());

    // A copy of the row of a lure type; a type outside the table is an error line and the fallback row.
    LureActionInitTbl getLureActionInitTbl(int lureType) const;
    // The row itself, for the per-frame readers; null, with an error line, outside the table.
    const LureActionInitTbl* getLureDistanceRangeTbl(int lureType) const;

    // Ten rows; every row has an entry; bands strictly ascending from 0, heights not negative;
    // a bad row is an error line and its lure falls back to one entry of bands 0, 1/3, 2/3, 1.
    void Read(TableJsonReader& r, const nlohmann::json& json);

  private:
    static LureActionInitTbl Fallback();
};

}  // namespace tarn
