// The base water temperature of an outing by course, season (slot 4 is the place of the random
// season) and temperature setting, in whole degrees. "Data/WaterTemperatureTbl".
#pragma once

#include <array>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/core/Singleton.h"

namespace tarn {

class TableJsonReader;

class WaterTemperatureTbl : public Singleton<WaterTemperatureTbl> {
  public:
    static constexpr const char* AssetPath = "Data/WaterTemperatureTbl";
    static constexpr int WaterTemperatureTypeNum = 3;  // Warm, Common, Cold
    static constexpr int SeasonSlotNum = 5;
    static constexpr int CourseNum = 6;

    class SeasonData {
      public:
        std::array<int, WaterTemperatureTypeNum> m_WaterTemperature{};
        // A setting outside 0..2 is an error line and 0 degrees.
        int getWaterTemperature(int type) const;
    };
    class CourseData {
      public:
        std::array<SeasonData, SeasonSlotNum> m_SeasonData{};
        const SeasonData& getSeasonData(int season) const;
    };
    // Temperatures outside −50..100 are error lines (and 0).
    struct Table {
        static constexpr const char* AssetPath = WaterTemperatureTbl::AssetPath;
        static constexpr const char* UnreadableText =
            "the water temperatures could not be read; every outing is at 0 degrees";
        std::array<CourseData, CourseNum> m_CourseTbl{};
        void Read(TableJsonReader& r, const nlohmann::json& json);
    };

    std::shared_ptr<const Table> m_Table;  // handed in, else read from AssetPath
    const CourseData& getCourseData(int course);

    void Awake() override;
};

}  // namespace tarn
