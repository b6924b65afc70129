/*
 * Reads the start poses from JSON into one row per course and hands them out by course index. The
 * table begins with neutral rows, and Read replaces a row only once the whole of it has passed its
 * checks. Lookups therefore find at least nine pairs in each row it leaves, whatever the asset
 * held.
 */
#include "game/outing/FreeFishingInitTransTbl.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/core/tables/TableJsonReader.h"

namespace tarn {

// Each row gets nine default positions and nine default angles, so a draw from 0 to 8 stays in
// range.
std::vector<FreeFishingInitTransTbl::FreeFishingInitTrans> FreeFishingInitTransTbl::Neutral() {
    FreeFishingInitTrans row;
    row.initPosition.assign(PairsDrawn, eng::Vector3());
    row.initRotation.assign(PairsDrawn, eng::Vector3());
    return std::vector<FreeFishingInitTrans>(CourseNum, row);
}

const FreeFishingInitTransTbl::FreeFishingInitTrans& FreeFishingInitTransTbl::getFreeFishingTransInfo(
    int index) const {
    // Index 6 or -1, for example, logs an error and yields row 0, so the caller still gets a valid
    // reference.
    if (index < 0 || index >= int(m_FreeFishingTransInfo.size())) {
        eng::Log::Error("FreeFishingInitTransTbl: no course " + std::to_string(index) + "; course 0's poses");
        index = 0;
    }
    return m_FreeFishingTransInfo[size_t(index)];
}

void FreeFishingInitTransTbl::Read(TableJsonReader& r, const nlohmann::json& json) {
    // Resetting first means that a row skipped below keeps its neutral poses and nothing remains
    // from an earlier read.
    m_FreeFishingTransInfo = Neutral();
    r.RejectUnknown(json, "", {"m_FreeFishingTransInfo"});
    const nlohmann::json* rows = r.Array(json, "", "m_FreeFishingTransInfo", CourseNum);
    for (size_t i = 0; rows && i < rows->size() && i < size_t(CourseNum); ++i) {
        const std::string at = TableJsonReader::Join("m_FreeFishingTransInfo", i);
        const nlohmann::json& row = (*rows)[i];
        r.RejectUnknown(row, at, {"initPosition", "initRotation"});
        const nlohmann::json* pos = r.Array(row, at, "initPosition");
        const nlohmann::json* rot = r.Array(row, at, "initRotation");
        if (!pos || !rot) continue;
        // Ten positions with nine angles fail, as do eight of each; twelve of each pass and all
        // twelve are kept.
        if (pos->size() != rot->size() || pos->size() < size_t(PairsDrawn)) {
            r.Error(at, "needs as many angles as positions, at least nine of each");
            continue;
        }
        // Poses gather in a local row, so an error in a late pair cannot leave a half-filled
        // course behind.
        FreeFishingInitTrans out;
        bool ok = true;
        for (size_t k = 0; k < pos->size() && ok; ++k) {
            const nlohmann::json& p = (*pos)[k];
            const nlohmann::json& q = (*rot)[k];
            if (!p.is_array() || p.size() != 3 || !q.is_array() || q.size() != 3) {
                r.Error(at, "a pose is not [x, y, z]");
                ok = false;
                break;
            }
            float v[2][3] = {};
            // Pass 0 reads the position and pass 1 the angles. The break leaves only the inner
            // loop; ok then ends the outer ones.
            for (int n = 0; n < 2 && ok; ++n) {
                const nlohmann::json& a = n == 0 ? p : q;
                for (int c = 0; c < 3; ++c) {
                    if (!a[size_t(c)].is_number()) {
                        r.Error(at, "a pose holds a value that is not a number");
                        ok = false;
                        break;
                    }
                    v[n][c] = a[size_t(c)].get<float>();
                }
            }
            out.initPosition.push_back({v[0][0], v[0][1], v[0][2]});
            out.initRotation.push_back({v[1][0], v[1][1], v[1][2]});
        }
        if (ok) m_FreeFishingTransInfo[i] = std::move(out);
    }
}

FreeFishingInitTransTbl FreeFishingInitTransTbl::Load() {
    FreeFishingInitTransTbl table;
    if (auto json = TableJsonReader::LoadAsset(AssetPath)) {
        TableJsonReader r(AssetPath);
        table.Read(r, *json);
    }
    return table;
}

}  // namespace tarn
