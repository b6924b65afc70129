/*
 * Loads water temperatures by course, season and setting, and answers a lookup in three chained
 * steps: getCourseData, getSeasonData, getWaterTemperature. The table is fetched through
 * FishAssetCache when first needed, unless one was handed in. A bad course or season logs an error
 * and yields an all-zero record, so the chain can still go on and ends at 0 degrees.
 */
#include "game/fish/WaterTemperatureTbl.h"

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/tables/DesignerTable.h"
#include "game/fish/FishAssetCache.h"

namespace tarn {

void WaterTemperatureTbl::Table::Read(TableJsonReader& r, const nlohmann::json& json) {
    Table* table = this;
    r.RejectUnknown(json, "", {"m_CourseTbl"});
    const nlohmann::json* courses = r.Array(json, "", "m_CourseTbl", CourseNum);
    // A null array skips the loop, and a longer one is cut at CourseNum. Slots that the asset
    // leaves out keep their initial 0.
    for (size_t c = 0; courses && c < courses->size() && c < size_t(CourseNum); ++c) {
        const std::string at = TableJsonReader::Join("m_CourseTbl", c);
        r.RejectUnknown((*courses)[c], at, {"m_SeasonData"});
        const nlohmann::json* seasons = r.Array((*courses)[c], at, "m_SeasonData", SeasonSlotNum);
        for (size_t s = 0; seasons && s < seasons->size() && s < size_t(SeasonSlotNum); ++s) {
            const std::string sat = TableJsonReader::Join(TableJsonReader::Join(at, "m_SeasonData"), s);
            r.RejectUnknown((*seasons)[s], sat, {"m_WaterTemperature"});
            std::vector<int> t =
                r.IntArray((*seasons)[s], sat, "m_WaterTemperature", WaterTemperatureTypeNum, -50, 100);
            // Copies without a length check, so IntArray has to return WaterTemperatureTypeNum
            // values even for bad input.
            for (int i = 0; i < WaterTemperatureTypeNum; ++i)
                table->m_CourseTbl[c].m_SeasonData[s].m_WaterTemperature[i] = t[i];
        }
    }
}

void WaterTemperatureTbl::Awake() {
    if (!m_Table) m_Table = FishAssetCache<Table>::Get(AssetPath, &LoadSharedTable<Table>);
}

const WaterTemperatureTbl::CourseData& WaterTemperatureTbl::getCourseData(int course) {
    // A lookup can come before Awake, so it fetches the table itself.
    if (!m_Table) Awake();
    if (course < 0 || course >= CourseNum) {
        eng::Log::Error(eng::Format("WaterTemperatureTbl: no course {0}", course));
        // Static because the caller receives a reference, which must outlive this call.
        static const CourseData kNone{};
        return kNone;
    }
    return m_Table->m_CourseTbl[course];
}

const WaterTemperatureTbl::SeasonData& WaterTemperatureTbl::CourseData::getSeasonData(int season) const {
    if (season < 0 || season >= SeasonSlotNum) {
        eng::Log::Error(eng::Format("WaterTemperatureTbl: no season {0}", season));
        static const SeasonData kNone{};
        return kNone;
    }
    return m_SeasonData[season];
}

int WaterTemperatureTbl::SeasonData::getWaterTemperature(int type) const {
    if (type < 0 || type >= WaterTemperatureTypeNum) {
        eng::Log::Error(eng::Format("WaterTemperatureTbl: no temperature setting {0}", type));
        return 0;
    }
    return m_WaterTemperature[type];
}

}  // namespace tarn
