/*
 * Reads the two per-course fog arrays from the designer's JSON and hands them out only if the
 * whole load was clean.
 */
#include "game/fish/UnderWaterTable.h"

#include "game/core/tables/DesignerTable.h"
#include "game/core/tables/TableJsonReader.h"

namespace tarn {

void UnderWaterTable::Bands::Read(TableJsonReader& r, const nlohmann::json& json) {
    r.RejectUnknown(json, "", {"m_StageFishFogStart", "m_StageFishFogEnd"});
    const std::pair<const char*, std::array<float, CourseNum>*> arrays[] = {
        {"m_StageFishFogStart", &m_StageFishFogStart}, {"m_StageFishFogEnd", &m_StageFishFogEnd}};
    for (const auto& [key, out] : arrays) {
        const std::vector<float> v = r.FloatArray(json, "", key, CourseNum, 0.0f, MaxFogDistance);
        // Indexes v without a check, so FloatArray has to return CourseNum values even for bad
        // input.
        for (int c = 0; c < CourseNum; ++c) (*out)[size_t(c)] = v[size_t(c)];
    }
}

std::shared_ptr<const UnderWaterTable::Bands> UnderWaterTable::Load(const std::string& path) {
    bool clean = false;
    std::shared_ptr<const Bands> bands = LoadSharedTable<Bands>(path, &clean);
    // One bad value drops both arrays, not just its own entry.
    return clean ? bands : nullptr;
}

}  // namespace tarn
