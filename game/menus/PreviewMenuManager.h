// The six course buttons of the course preview, on the mission and free-fishing course selections:
// each fixes the preview's conditions on its course and goes through the demo into the outing.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "game/core/types/SaveEnums.h"
#include "game/outing/FreeFishingInitTransTbl.h"

namespace tarn {

class PreviewMenuManager : public eng::Behaviour {
  public:
    // Which course selection the preview was opened from; the main menu reopens it on return.
    enum class SelectModePreview { Mission = 0, Freefishing = 1 };
    static constexpr std::string_view CourseNames[6] = {"Thunder Lake", "Circle Lake",   "North Wetland",
                                                        "Lake Acer",    "South Wetland", "Red River"};

    FreeFishingInitTransTbl m_FreeFishingTransInfoTbl = FreeFishingInitTransTbl::Load();

    void Push_ThunderRake() { PreviewStart(CourseType::ThunderLake); }
    void Push_CircleRake() { PreviewStart(CourseType::CircleLake); }
    void Push_NorthWetland() { PreviewStart(CourseType::NorthWetland); }
    void Push_LakeAcer() { PreviewStart(CourseType::LakeAcer); }
    void Push_SouthWetland() { PreviewStart(CourseType::SouthWetland); }
    void Push_RedRiver() { PreviewStart(CourseType::RedRiver); }

    void PreviewStart(CourseType coures);

    TARN_METHODS(PreviewMenuManager, Push_ThunderRake, Push_CircleRake, Push_NorthWetland, Push_LakeAcer,
                 Push_SouthWetland, Push_RedRiver);
};

}  // namespace tarn
