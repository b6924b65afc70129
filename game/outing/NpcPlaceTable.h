// Where the scenery boats of the menu scenes may lie, per course: the placement points that the game
// manager hands out as the children of one object. "Data/NpcPlaceTable".
#pragma once

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vector3.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace tarn {

class TableJsonReader;

class NpcPlaceTable {
  public:
    static constexpr const char* AssetPath = "Data/NpcPlaceTable";
    static constexpr const char* UnreadableText =
        "the scenery boat places could not be read; no scenery boat is placed";
    static constexpr int CourseNum = 6;
    // The boats draw their point from 0 to count - 2, so a course needs two points at least.
    static constexpr int MinPoints = 2;

    struct NpcPlace {
        eng::Vector3 position;
        float rotationY = 0;  // degrees
    };
    std::array<std::vector<NpcPlace>, CourseNum> m_NpcPlace{};

    // The points of a course; none for a course outside the table (with an error line).
    const std::vector<NpcPlace>& getNpcPlace(int course) const;
    // Makes "NpcPlaceTable" under parent with one child "PlacementTransform_<n>" per point (the names the
    // scenery boats look up) of the course.
    eng::GameObject* BuildPlacementObject(int course, eng::Transform* parent) const;

    // Six courses of at least two points each; a course with fewer is an error line and has none.
    void Read(TableJsonReader& r, const nlohmann::json& json);
};

}  // namespace tarn
