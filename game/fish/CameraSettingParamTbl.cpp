/*
 * Fills the per-course fog distances and colours from JSON. Read resets the settings, checks the
 * key names, then walks two lists that pair each key with its target array, so a new array needs a
 * row there and its name in the allowed keys.
 */
#include "game/fish/CameraSettingParamTbl.h"

#include "game/core/tables/TableJsonReader.h"

namespace tarn {

void CameraSettingParamTbl::Read(TableJsonReader& r, const nlohmann::json& json) {
    // Reset first, so a missing member leaves defaults and not the values of an earlier read.
    mCameraSettingParam = CameraSettingParam{};
    r.RejectUnknown(json, "", {"mCameraSettingParam"});
    const nlohmann::json* p = r.Member(json, "", "mCameraSettingParam");
    if (!p) return;
    const std::string at = "mCameraSettingParam";
    auto& s = mCameraSettingParam;
    r.RejectUnknown(*p, at,
                    {"UnderFightCameraFogParam", "CastPointCameraFogParam", "CastPointCameraFogColor",
                     "CastPointFogOnColor", "UnderFightCameraFogColor", "UnderFightFogOnColor"});
    const std::pair<const char*, std::array<float, CourseNum>*> distances[] = {
        {"UnderFightCameraFogParam", &s.UnderFightCameraFogParam},
        {"CastPointCameraFogParam", &s.CastPointCameraFogParam}};
    for (const auto& [key, out] : distances) {
        std::vector<float> v = r.FloatArray(*p, at, key, CourseNum, 0.0f, 10000.0f);
        // Indexes v up to CourseNum without a size test, so it relies on FloatArray returning that
        // many entries.
        for (int c = 0; c < CourseNum; ++c) (*out)[size_t(c)] = v[size_t(c)];
    }
    const std::pair<const char*, std::array<eng::Color, CourseNum>*> colours[] = {
        {"CastPointCameraFogColor", &s.CastPointCameraFogColor},
        {"CastPointFogOnColor", &s.CastPointFogOnColor},
        {"UnderFightCameraFogColor", &s.UnderFightCameraFogColor},
        {"UnderFightFogOnColor", &s.UnderFightFogOnColor}};
    for (const auto& [key, out] : colours) {
        const nlohmann::json* list = r.Array(*p, at, key, CourseNum);
        // Stops at the shorter of the list and CourseNum: with four colours, courses 4 and 5 keep
        // their defaults. A null list skips the loop.
        for (size_t c = 0; list && c < list->size() && c < size_t(CourseNum); ++c)
            (*out)[c] = r.ColorValue((*list)[c], TableJsonReader::Join(TableJsonReader::Join(at, key), c));
    }
}

}  // namespace tarn
