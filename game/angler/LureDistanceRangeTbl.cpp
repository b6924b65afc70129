#include "game/angler/LureDistanceRangeTbl.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace tarn {

LureDistanceRangeTbl::LureDistanceRangeTbl() {
    for (int t = 0; t < BassLure::LureTypeNum; ++t) m_LureActionInitTbl[size_t(t)].LureType = t;
}

const LureDistanceRangeTbl::LureActionInitTbl* LureDistanceRangeTbl::getLureDistanceRangeTbl(
    int lureType) const {
    if (lureType >= 0 && lureType < BassLure::LureTypeNum) return &m_LureActionInitTbl[size_t(lureType)];
    eng::Log::Error(eng::Format("LureDistanceRangeTbl: lure type {0} is not 0 to 9", lureType));
    return nullptr;
}

}  // namespace tarn
