// The fog band of a fish's underwater materials per course, in metres from the camera: where the
// fog begins and where it is whole. A component of each fish; the fish templates fill it from the
// designer's "Data/UnderWaterTable".
#pragma once

#include <array>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Behaviour.h"
#include "game/fish/CameraSettingParamTbl.h"

namespace tarn {

class TableJsonReader;

class UnderWaterTable : public eng::Behaviour {
  public:
    static constexpr int CourseNum = CameraSettingParamTbl::CourseNum;
    static constexpr float MaxFogDistance = 1000.0f;

    std::array<float, CourseNum> m_StageFishFogStart{};
    std::array<float, CourseNum> m_StageFishFogEnd{};

    // The designer's bands as read from the asset.
    struct Bands {
        static constexpr const char* AssetPath = "Data/UnderWaterTable";
        static constexpr const char* UnreadableText = "the fish have no underwater fog band";
        std::array<float, CourseNum> m_StageFishFogStart{};
        std::array<float, CourseNum> m_StageFishFogEnd{};
        // Six entries in each array, 0 to MaxFogDistance; a bad value is an error line and 0.
        void Read(TableJsonReader& r, const nlohmann::json& json);
    };
    // The asset's bands, or null (with the log lines) when it is missing or holds a bad value: a
    // fish without a band keeps only the fog colour.
    static std::shared_ptr<const Bands> Load(const std::string& path);

    void Set(const Bands& bands) {
        m_StageFishFogStart = bands.m_StageFishFogStart;
        m_StageFishFogEnd = bands.m_StageFishFogEnd;
    }
};

}  // namespace tarn
