/*
 * Reads the fish tuning values from JSON and answers questions about them per course and mission.
 * Read stores the mission rates as written, and the getters limit them when asked, going through
 * Setting to find the entry. Current supplies the shared copy, kept in the scene's DefineTable
 * when there is one and otherwise taken from the asset cache.
 */
#include "game/fish/FishSettingParameter.h"

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "game/core/DefineTable.h"
#include "game/core/tables/DesignerTable.h"
#include "game/fish/FishAssetCache.h"

namespace tarn {

// Courses are appended to the member list, so Read expects a freshly constructed object; a second
// call would put its courses behind the first ones.
void FishSettingParameter::Read(TableJsonReader& r, const nlohmann::json& json) {
    FishSettingParameter* p = this;
    r.RejectUnknown(json, "", {"m_FishSizeParameter", "m_FishMissionGeneratedSetting", "m_FishEffects"});
    if (const nlohmann::json* size = r.Member(json, "", "m_FishSizeParameter")) {
        const std::string at = "m_FishSizeParameter";
        r.RejectUnknown(*size, at, {"m_SizeAppearanceRateMinimumLeve", "m_MinimumLevelSizeAppearanceRate"});
        p->m_FishSizeParameter.m_SizeAppearanceRateMinimumLeve =
            r.Int(*size, at, "m_SizeAppearanceRateMinimumLeve", 0, 100);
        std::vector<float> rates =
            r.FloatArray(*size, at, "m_MinimumLevelSizeAppearanceRate", 4, 0.0f, 100.0f);
        float sum = 0.0f;
        // The chained assignment stores each rate and adds it to the sum in one step.
        for (int i = 0; i < 4; ++i)
            sum += p->m_FishSizeParameter.m_MinimumLevelSizeAppearanceRate[i] = rates[i];
        // Rates of 50, 30, 20 and 10 add up to 110 and are reported, yet stay stored. A sum below
        // 100 is accepted without a message.
        if (sum > 100.0f) r.Error(at, eng::Format("the beginner size rates add up to {0}, above 100", sum));
    }
    if (const nlohmann::json* courses = r.Array(json, "", "m_FishMissionGeneratedSetting", CourseNum)) {
        // The second bound ignores entries past the sixth course, even if the array is longer.
        for (size_t c = 0; c < courses->size() && c < size_t(CourseNum); ++c) {
            const std::string at = TableJsonReader::Join("m_FishMissionGeneratedSetting", c);
            r.RejectUnknown((*courses)[c], at, {"m_MissionSetting"});
            FishMissionGeneratedSettingManager course;
            if (const nlohmann::json* missions = r.Array((*courses)[c], at, "m_MissionSetting", MissionNum)) {
                for (size_t m = 0; m < missions->size(); ++m) {
                    const nlohmann::json& row = (*missions)[m];
                    const std::string mat =
                        TableJsonReader::Join(TableJsonReader::Join(at, "m_MissionSetting"), m);
                    r.RejectUnknown(
                        row, mat,
                        {"m_GeneratedNumberRate", "m_IsSurehitGenerated", "m_ForeignGeneratedRate"});
                    FishMissionGeneratedSetting s;
                    // Slider values are kept as written; the getters clamp them.
                    s.m_GeneratedNumberRate = r.Float(row, mat, "m_GeneratedNumberRate", -1e6f, 1e6f);
                    s.m_IsSurehitGenerated = r.Bool(row, mat, "m_IsSurehitGenerated");
                    s.m_ForeignGeneratedRate = r.Float(row, mat, "m_ForeignGeneratedRate", -1e6f, 1e6f);
                    course.m_MissionSetting.push_back(s);
                }
            }
            // Added even when the mission list could not be read, so the courses after it keep
            // their index. Setting then finds an empty list for this course and reports it.
            p->m_FishMissionGeneratedSetting.push_back(std::move(course));
        }
    }
    if (const nlohmann::json* fx = r.Member(json, "", "m_FishEffects")) {
        const std::string at = "m_FishEffects";
        r.RejectUnknown(*fx, at,
                        {"isPullInEffects", "m_PullInWaitTime", "m_PullInFrameNum", "m_PullInZoomVolume"});
        p->m_FishEffects.isPullInEffects = r.Bool(*fx, at, "isPullInEffects");
        p->m_FishEffects.m_PullInWaitTime = r.Float(*fx, at, "m_PullInWaitTime", 0.0f, 60.0f);
        // The finish move compares its count after it reached 1: a frame below 2 never comes.
        p->m_FishEffects.m_PullInFrameNum = r.Int(*fx, at, "m_PullInFrameNum", 2, 100000);
        p->m_FishEffects.m_PullInZoomVolume = r.Float(*fx, at, "m_PullInZoomVolume", 0.0f, 90.0f);
    }
}

// With a DefineTable, the first call stores the settings there and later calls return that pointer
// without asking the cache. The table is filled only while its pointer is empty, so settings
// already placed in it take precedence over the asset.
std::shared_ptr<const FishSettingParameter> FishSettingParameter::Current() {
    DefineTable* define = DefineTable::Instance();
    if (!define)
        return FishAssetCache<FishSettingParameter>::Get(AssetPath, &LoadSharedTable<FishSettingParameter>);
    if (!define->m_FishParame)
        define->m_FishParame =
            FishAssetCache<FishSettingParameter>::Get(AssetPath, &LoadSharedTable<FishSettingParameter>);
    return define->m_FishParame;
}

// Both indexes count from 0 and are checked against what was actually loaded, not against
// CourseNum and MissionNum. The result points into the member lists, so it must not be kept beyond
// a change to them. `what` names the calling getter in the error line.
const FishSettingParameter::FishMissionGeneratedSetting* FishSettingParameter::Setting(
    int parentNum, int childrenNum, const char* what) const {
    if (parentNum >= 0 && parentNum < int(m_FishMissionGeneratedSetting.size())) {
        const auto& list = m_FishMissionGeneratedSetting[parentNum].m_MissionSetting;
        if (childrenNum >= 0 && childrenNum < int(list.size())) return &list[childrenNum];
    }
    eng::Log::Error(eng::Format("FishSettingParameter.{0}: no setting for course {1}, mission {2}", what,
                                parentNum, childrenNum));
    return nullptr;
}

float FishSettingParameter::GetGeneratedNumberRate(int parentNum, int childrenNum) const {
    const auto* s = Setting(parentNum, childrenNum, "GetGeneratedNumberRate");
    // A stored 0.5 gives 1 and a stored 4 stays 4, so the result is never below 1.
    return s ? eng::Mathf::Clamp(s->m_GeneratedNumberRate, 1.0f, 10.0f) : 1.0f;
}

float FishSettingParameter::GetForeignGeneratedRate(int parentNum, int childrenNum) const {
    const auto* s = Setting(parentNum, childrenNum, "GetForeignGeneratedRate");
    // Here the lower limit is 0, so a stored 0 stays 0, whereas a missing setting gives 1.
    return s ? eng::Mathf::Clamp(s->m_ForeignGeneratedRate, 0.0f, 10.0f) : 1.0f;
}

bool FishSettingParameter::IsSurehitGenerated(int parentNum, int childrenNum) const {
    const auto* s = Setting(parentNum, childrenNum, "IsSurehitGenerated");
    // A missing setting reads as false, after Setting has logged it.
    return s && s->m_IsSurehitGenerated;
}

}  // namespace tarn
