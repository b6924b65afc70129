// One course's mission unlock rules: one rule per mission, read by the game manager's unlock pass.
// "Data/MissionInfoRelease/<course>"; the game manager holds the six.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/types/GameManagerTypes.h"
#include "game/core/types/SaveEnums.h"

namespace tarn {

class TableJsonReader;

class MissionInfoReleaseTbl {
  public:
    static constexpr const char* AssetPath = "Data/MissionInfoRelease/ThunderLake";
    static constexpr const char* UnreadableText =
        "the mission unlock rules could not be read; only mission 0 opens";
    static constexpr int MissionMaxNum = 20;
    static constexpr int missionDataNum = 5;

    class MissionInfoRelease {
      public:
        GameManagerTypes::MissionReleaseType missionType = GameManagerTypes::MissionReleaseType::NoneRelease;
        CourseType courseType = CourseType::ThunderLake;  // descriptive
        int courseTypeMission = 0;                        // descriptive
        int playerLv = 0;
        int MissionStarNo = 0;
        int StarNum = 0;
        int MissionCrearNo = 0;
        int CrearNum = 0;
        int MissionReleaseNum = 0;
        bool isAndOr = false;
        std::array<int, missionDataNum> MissionData{-1, -1, -1, -1, -1};  // -1: empty

        // The MissionData entries that are not -1.
        int getMissionDataNum() const;
    };
    std::vector<MissionInfoRelease> m_MissionInfo = Neutral();

    const std::vector<MissionInfoRelease>& getMissionInfoRelease() const { return m_MissionInfo; }
    // The rule of mission index; a mission outside the twenty is an error line and a rule that never
    // releases.
    MissionInfoRelease getMissionInfoRelease(int index) const;

    // Twenty rules; kinds 0..6 (7 and above never release, so a bad kind is an error line and 7),
    // mission numbers 0..19 (-1 too in MissionData), thresholds not negative; a bad value is an error
    // line and its rule never releases.
    void Read(TableJsonReader& r, const nlohmann::json& json);
    void ReadMissing() { m_MissionInfo = Neutral(); }
    // Mission 0 open, every other rule never releasing.
    static std::vector<MissionInfoRelease> Neutral();
};

}  // namespace tarn
