// Fog distances and colours of the fish cameras per course: the underwater fight camera and the
// cast-point camera. "Data/CameraSettingParamTbl"; the game manager holds it.
#pragma once

#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"

namespace tarn {

class TableJsonReader;

class CameraSettingParamTbl {
  public:
    static constexpr const char* AssetPath = "Data/CameraSettingParamTbl";
    static constexpr const char* UnreadableText =
        "the camera settings could not be read; the fish cameras have no fog and black backgrounds";
    static constexpr int CourseNum = 6;

    // One entry per course in each array.
    struct CameraSettingParam {
        std::array<float, CourseNum> UnderFightCameraFogParam{};       // fog end, underwater fight camera
        std::array<float, CourseNum> CastPointCameraFogParam{};        // fog end, cast-point camera
        std::array<eng::Color, CourseNum> CastPointCameraFogColor{};   // its background
        std::array<eng::Color, CourseNum> CastPointFogOnColor{};       // its fog
        std::array<eng::Color, CourseNum> UnderFightCameraFogColor{};  // background and fish fog
        std::array<eng::Color, CourseNum> UnderFightFogOnColor{};      // its fog
    };
    CameraSettingParam mCameraSettingParam;

    CameraSettingParam getCameraSettingParam() const { return mCameraSettingParam; }

    // Six entries in each array; fog distances 0 to 10000 m, colours in 0..1; a bad value is an
    // error line and 0 (or black).
    void Read(TableJsonReader& r, const nlohmann::json& json);
};

}  // namespace tarn
