#include "game/core/tables/MissionInfoTbl.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/Tarn3Define.h"

namespace tarn {

MissionInfoTbl::MissionInfo MissionInfoTbl::getFishInfo(int index) const {
    if (index < 0 || index >= int(rows.size())) {
        eng::Log::Error(
            eng::Format("MissionInfoTbl: no mission {0} (the table has {1})", index, rows.size()));
        return {};
    }
    return rows[size_t(index)];
}

float MissionInfoTbl::MissionInfo::NecessaryWeightGrams(bool english) const {
    return english ? necessaryFishWeightLbs * Tarn3Define::OneLbs : float(necessaryFishWeight);
}

float MissionInfoTbl::MissionInfo::GrossWeightGrams(bool english) const {
    return english ? fishGrossWeightLbs * Tarn3Define::OneLbs : fishGrossWeight;
}

}  // namespace tarn
