// The base water temperature of an outing by course, season (slot 4 is the place of the random
// season) and temperature setting, in whole degrees. "Data/WaterTemperatureTbl".
#pragma once

#include <array>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/core/Singleton.h"

namespace tarn {

class WaterTemperatureTbl : public Singleton<WaterTemperatureTbl> {
  public:
    static constexpr const char* DefaultPath = "Data/WaterTemperatureTbl";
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
    struct Table {
        std::array<CourseData, CourseNum> m_CourseTbl{};
    };

    // Temperatures outside −50..100 are error lines (and 0).
    static std::shared_ptr<const Table> Load(const std::string& path = DefaultPath);
    static std::shared_ptr<const Table> FromJson(const nlohmann::json& json, const std::string& source,
                                                 bool* ok = nullptr);

    std::shared_ptr<const Table> m_Table;  // handed in, else read from DefaultPath
    const CourseData& getCourseData(int course);

    void Awake() override;
};

}  // namespace tarn
