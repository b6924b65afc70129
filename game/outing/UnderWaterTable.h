// The fog band of the fish's underwater materials, per course.
#pragma once

#include <array>

#include "game/core/Singleton.h"
#include "game/outing/CameraSettingParamTbl.h"

namespace tarn {

class UnderWaterTable : public Singleton<UnderWaterTable> {
  public:
    static constexpr int CourseNum = CameraSettingParamTbl::CourseNum;
    std::array<float, CourseNum> StageFishFogStart{2.0f, 2.0f, 1.5f, 2.5f, 1.5f, 1.0f};
    std::array<float, CourseNum> StageFishFogEnd{12.0f, 12.0f, 9.0f, 14.0f, 9.0f, 7.0f};
};

}  // namespace tarn
