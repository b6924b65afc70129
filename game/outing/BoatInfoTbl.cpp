/*
 * Fills the boat rows from JSON and hands one out by index. Reading starts from a full set of
 * neutral rows and replaces a row only when its three numbers are all accepted, so a missing
 * array, a short one or one bad row still leaves a usable number in every place.
 */
#include "game/outing/BoatInfoTbl.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/tables/TableJsonReader.h"

namespace tarn {

namespace {
constexpr BoatInfo kNeutral{1.0f, 1.0f, 4.5f};
}  // namespace

std::array<BoatInfo, BoatInfoTbl::BoatNum> BoatInfoTbl::Neutral() {
    std::array<BoatInfo, BoatNum> rows;
    rows.fill(kNeutral);
    return rows;
}

void BoatInfoTbl::Read(TableJsonReader& r, const nlohmann::json& json) {
    m_BoatInfo = Neutral();
    r.RejectUnknown(json, "", {"m_BoatInfo"});
    const nlohmann::json* rows = r.Array(json, "", "m_BoatInfo", BoatNum);
    for (size_t i = 0; rows && i < rows->size() && i < size_t(BoatNum); ++i) {
        const std::string at = TableJsonReader::Join("m_BoatInfo", i);
        const nlohmann::json& row = (*rows)[i];
        r.RejectUnknown(row, at, {"SpeedParam", "AccelParam", "SteeringParam"});
        // The reader's count covers the whole table, so it is compared with its value just before
        // this row's numbers; an error in boat 1 does not cost boat 2 its values.
        const int before = r.ErrorCount();
        BoatInfo info{r.Float(row, at, "SpeedParam", 0.01f, 10.0f),
                      r.Float(row, at, "AccelParam", 0.01f, 10.0f),
                      r.Float(row, at, "SteeringParam", 0.1f, 100.0f)};
        // A boat with a zero parameter would never move or turn: a bad row keeps the neutral one.
        m_BoatInfo[i] = r.ErrorCount() == before ? info : kNeutral;
    }
}

BoatInfo BoatInfoTbl::getBoatInfoTbl(int index) const {
    if (index < 0 || index >= BoatNum) {
        eng::Log::Error(eng::Format("BoatInfoTbl: no boat {0}", index));
        return kNeutral;
    }
    return m_BoatInfo[size_t(index)];
}

}  // namespace tarn
