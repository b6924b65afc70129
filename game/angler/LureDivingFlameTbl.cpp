/*
 * Loads the dive time rows from JSON into a fixed array and returns single rows by index. Every
 * row starts as one that never matches and is overwritten only by a row present in the file, so
 * readers can walk the whole array whatever the file held.
 */
#include "game/angler/LureDivingFlameTbl.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/tables/TableJsonReader.h"

namespace tarn {

void LureDivingFlameTbl::Read(TableJsonReader& r, const nlohmann::json& json) {
    m_LureFlameInfo.fill(LureDivingFlameInfo{});
    r.RejectUnknown(json, "", {"m_LureFlameInfo"});
    const nlohmann::json* rows = r.Array(json, "", "m_LureFlameInfo", DataNum);
    for (size_t i = 0; rows && i < rows->size() && i < size_t(DataNum); ++i) {
        const std::string at = TableJsonReader::Join("m_LureFlameInfo", i);
        const nlohmann::json& row = (*rows)[i];
        r.RejectUnknown(row, at, {"FlameMinParam", "FlameMaxParam", "Flame"});
        LureDivingFlameInfo info;
        info.FlameMinParam = r.Float(row, at, "FlameMinParam", -1.0f, 1e6f);
        info.FlameMaxParam = r.Float(row, at, "FlameMaxParam", -1.0f, 1e6f);
        info.Flame = r.Float(row, at, "Flame", -1.0f, 1e6f);
        // A -1 in either bound marks the row as unused and skips the order check, so -1, 40, 12 is
        // stored as it stands without an error line. Any other row needs a lower bound strictly
        // below the upper: 60, 60 is refused.
        const bool unused = info.FlameMinParam == -1.0f || info.FlameMaxParam == -1.0f;
        if (!unused && !(info.FlameMinParam < info.FlameMaxParam && info.Flame >= 0.0f)) {
            r.Error(at,
                    "the bounds must ascend and the frame count must not be negative; the row never matches");
            info = LureDivingFlameInfo{};
        }
        m_LureFlameInfo[i] = info;
    }
}

LureDivingFlameTbl::LureDivingFlameInfo LureDivingFlameTbl::getLureFlameInfoTbl(int index) const {
    if (index < 0 || index >= DataNum) {
        eng::Log::Error(eng::Format("LureDivingFlameTbl: no row {0}", index));
        return {};
    }
    return m_LureFlameInfo[size_t(index)];
}

}  // namespace tarn
