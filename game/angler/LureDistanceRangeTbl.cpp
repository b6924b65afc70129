/*
 * Fills one row of distance bands per lure type from JSON and hands the rows out by lure type
 * index. Reading first puts a usable fallback row in every place and replaces a place only once
 * its own row has been read to the end, so a short or damaged table still leaves a row for each
 * type. The two lookups part ways on an index outside the table: one returns a fallback row by
 * value, the other a null pointer that the caller must test.
 */
#include "game/angler/LureDistanceRangeTbl.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/tables/TableJsonReader.h"

namespace tarn {

LureActionInitTbl LureDistanceRangeTbl::Fallback() {
    LureActionInitTbl row;
    row.LureActionType.push_back({BassLure::ActionType::None, {0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f}, 0.0f});
    return row;
}

void LureDistanceRangeTbl::Read(TableJsonReader& r, const nlohmann::json& json) {
    m_LureActionInitTbl.assign(LureTypeNum, Fallback());
    for (int t = 0; t < LureTypeNum; ++t) m_LureActionInitTbl[size_t(t)].LureType = BassLure::LureType(t);
    r.RejectUnknown(json, "", {"m_LureActionInitTbl"});
    const nlohmann::json* rows = r.Array(json, "", "m_LureActionInitTbl", LureTypeNum);
    // Both limits matter: a short array leaves the remaining places on their fallback rows, and
    // entries past the last lure type are ignored.
    for (size_t t = 0; rows && t < rows->size() && t < size_t(LureTypeNum); ++t) {
        const std::string at = TableJsonReader::Join("m_LureActionInitTbl", t);
        const nlohmann::json& row = (*rows)[t];
        r.RejectUnknown(row, at, {"LureType", "LureActionType"});
        // A mismatch is only reported. The row is still read and stored under its place t, and its
        // LureType is set from t, not from the file.
        if (r.Int(row, at, "LureType", 0, LureTypeNum - 1) != int(t))
            r.Error(at, "the row's LureType is not its place; rows are looked up by place");
        const nlohmann::json* entries = r.Array(row, at, "LureActionType");
        if (!entries || entries->empty()) {
            r.Error(at, "a lure type needs at least its fallback entry; one band set is used");
            // The fallback row assigned at the start stays in this place.
            continue;
        }
        LureActionInitTbl read;
        read.LureType = BassLure::LureType(t);
        for (size_t e = 0; e < entries->size(); ++e) {
            const std::string here = TableJsonReader::Join(TableJsonReader::Join(at, "LureActionType"), e);
            const nlohmann::json& entry = (*entries)[e];
            r.RejectUnknown(entry, here, {"ActionType", "DistanceRange", "AppealHeightRange"});
            LureDistanceRange band;
            band.ActionType =
                BassLure::ActionType(r.Int(entry, here, "ActionType", 0, int(BassLure::ActionType::Num) - 1));
            std::vector<float> edges = r.FloatArray(entry, here, "DistanceRange", 4, 0.0f, 100.0f);
            for (size_t i = 0; i < 4; ++i) band.DistanceRange[i] = edges[i];
            // The comparison is strict, so 0, 0.5, 0.5, 1 is refused because its middle band would
            // have no width. Only the edges are replaced; the entry keeps its action and its
            // height.
            if (!(band.DistanceRange[0] < band.DistanceRange[1] &&
                  band.DistanceRange[1] < band.DistanceRange[2] &&
                  band.DistanceRange[2] < band.DistanceRange[3])) {
                r.Error(TableJsonReader::Join(here, "DistanceRange"),
                        "the four edges must ascend; bands 0, 1/3, 2/3, 1 are used");
                band.DistanceRange = {0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f};
            }
            band.AppealHeightRange = r.Float(entry, here, "AppealHeightRange", 0.0f, 100.0f);
            read.LureActionType.push_back(band);
        }
        m_LureActionInitTbl[t] = std::move(read);
    }
}

LureActionInitTbl LureDistanceRangeTbl::getLureActionInitTbl(int lureType) const {
    if (lureType < 0 || lureType >= int(m_LureActionInitTbl.size())) {
        eng::Log::Error(eng::Format("LureDistanceRangeTbl: no lure type {0}", lureType));
        return Fallback();
    }
    return m_LureActionInitTbl[size_t(lureType)];
}

// The pointer leads into the vector that Read reassigns, so it must not be kept across a Read.
const LureActionInitTbl* LureDistanceRangeTbl::getLureDistanceRangeTbl(int lureType) const {
    if (lureType >= 0 && lureType < int(m_LureActionInitTbl.size()))
        return &m_LureActionInitTbl[size_t(lureType)];
    eng::Log::Error(eng::Format("LureDistanceRangeTbl: lure type {0} is not 0 to 9", lureType));
    return nullptr;
}

}  // namespace tarn
