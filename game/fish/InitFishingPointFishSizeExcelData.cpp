/*
 * Loads the size percentages into sheets, one flat array of 48 rates per depth column, and
 * guarantees at least one sheet afterwards. Read replaces earlier contents and reports kinds whose
 * rates exceed 100; ReadMissing builds the fallback without any JSON. Both may leave a sheet of
 * zero rates, which callers must accept as valid.
 */
#include "game/fish/InitFishingPointFishSizeExcelData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/tables/DesignerTable.h"

namespace tarn {

void InitFishingPointFishSizeExcelData::Read(TableJsonReader& r, const nlohmann::json& json) {
    InitFishingPointFishSizeExcelData* data = this;
    sheets.clear();
    r.RejectUnknown(json, "", {"sheets"});
    const nlohmann::json* sheets = r.Array(json, "", "sheets");
    for (size_t i = 0; sheets && i < sheets->size(); ++i) {
        const std::string at = TableJsonReader::Join("sheets", i);
        r.RejectUnknown((*sheets)[i], at,
                        {"mSpotFishSizeProbabilityShallow", "mSpotFishSizeProbabilityDeep",
                         "mSpotFishSizeProbabilityOther"});
        Sheet sheet;
        // Pairs each key with its array in the local sheet, so the sheet may be copied into sheets
        // only after this loop.
        const std::pair<const char*, std::array<float, EntryNum>*> columns[] = {
            {"mSpotFishSizeProbabilityShallow", &sheet.mSpotFishSizeProbabilityShallow},
            {"mSpotFishSizeProbabilityDeep", &sheet.mSpotFishSizeProbabilityDeep},
            {"mSpotFishSizeProbabilityOther", &sheet.mSpotFishSizeProbabilityOther}};
        for (const auto& [key, out] : columns) {
            std::vector<float> v = r.FloatArray((*sheets)[i], at, key, EntryNum, 0.0f, 100.0f);
            for (int e = 0; e < EntryNum; ++e) (*out)[e] = v[e];
            for (int kind = 0; kind < EntryNum / 4; ++kind) {
                float sum = 0.0f;
                // Kind 3 owns entries 12 to 15, and its class 2 is entry 14.
                for (int s = 0; s < 4; ++s) sum += (*out)[kind * 4 + s];
                // The small margin keeps float rounding from reporting rates that add up to
                // exactly 100.
                if (sum > 100.0f + 1e-3f)
                    r.Error(TableJsonReader::Join(at, key),
                            eng::Format("the size rates of kind {0} add up to {1}, above 100", kind, sum));
            }
        }
        data->sheets.push_back(sheet);
    }
    if (data->sheets.empty()) {
        r.Error("sheets", "no sheet; every fish is small");
        // A zeroed sheet keeps sheets[0] valid for readers.
        data->sheets.emplace_back();
    }
}

// Leaves the same single zeroed sheet that Read falls back to.
void InitFishingPointFishSizeExcelData::ReadMissing() {
    sheets.assign(1, Sheet{});
}

}  // namespace tarn
