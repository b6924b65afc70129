// Where the pre-outing demo's rig stands on each course, by the number of rivals shown (0, 1, 2):
// "Data/DemoAnimeParentTbl", one row per course in course order, three places a row.
#pragma once

#include <array>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace tarn {

class TableJsonReader;

class DemoAnimeParentTbl : public eng::Behaviour {
  public:
    static constexpr const char* AssetPath = "Data/DemoAnimeParentTbl";
    static constexpr const char* UnreadableText = "the demo rig table could not be read; the rig stays at 0";
    static constexpr int CourseNum = 6;
    static constexpr int ParentNum = 3;  // by the number of rivals, 0 to 2

    struct DemoAnimeParent {
        eng::Vector3 ParentPosition;
        eng::Vector3 ParentRotation;  // Euler angles, degrees
    };
    struct DemoAnimeParentInfo {
        std::array<DemoAnimeParent, ParentNum> m_ParentData{};
    };
    std::vector<DemoAnimeParentInfo> m_DemoAnimeParentInfo = std::vector<DemoAnimeParentInfo>(CourseNum);

    void Awake() override;
    void Read(TableJsonReader& r, const nlohmann::json& json);

    // The place of the rig for a course and a rival count; the origin, with an error line, for a
    // course or a count the table does not have.
    DemoAnimeParent Place(int course, int npcNum) const;
};

}  // namespace tarn
