/*
 * Loads the placement points of each course and can build them as scene objects. Read fills the
 * per-course lists, getNpcPlace guards access to them, and BuildPlacementObject turns one list
 * into a parent with numbered children. A course that fails its checks is simply an empty list.
 */
#include "game/outing/NpcPlaceTable.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "game/core/tables/TableJsonReader.h"

namespace tarn {

void NpcPlaceTable::Read(TableJsonReader& r, const nlohmann::json& json) {
    // Cleared first, so a course skipped below ends up empty instead of keeping points from an
    // earlier read.
    for (auto& course : m_NpcPlace) course.clear();
    r.RejectUnknown(json, "", {"m_NpcPlace"});
    const nlohmann::json* courses = r.Array(json, "", "m_NpcPlace", CourseNum);
    for (size_t c = 0; courses && c < courses->size() && c < size_t(CourseNum); ++c) {
        const std::string at = TableJsonReader::Join("m_NpcPlace", c);
        r.RejectUnknown((*courses)[c], at, {"points"});
        const nlohmann::json* points = r.Array((*courses)[c], at, "points");
        if (!points) continue;
        // A single point is rejected along with none at all, and the loop goes on to the next
        // course.
        if (points->size() < size_t(MinPoints)) {
            r.Error(at, eng::Format("{0} points; a course needs {1} at least, so it has none", points->size(),
                                    MinPoints));
            continue;
        }
        for (size_t p = 0; p < points->size(); ++p) {
            const std::string here = TableJsonReader::Join(TableJsonReader::Join(at, "points"), p);
            r.RejectUnknown((*points)[p], here, {"position", "rotationY"});
            // Points are appended in file order, so entry p of the file is also entry p of the
            // list.
            m_NpcPlace[c].push_back({r.Vector((*points)[p], here, "position"),
                                     r.Float((*points)[p], here, "rotationY", -360.0f, 360.0f)});
        }
    }
}

const std::vector<NpcPlaceTable::NpcPlace>& NpcPlaceTable::getNpcPlace(int course) const {
    if (course < 0 || course >= CourseNum) {
        eng::Log::Error(eng::Format("NpcPlaceTable: no course {0}", course));
        // Static, because the function returns a reference that must outlive the call.
        static const std::vector<NpcPlace> kNone;
        return kNone;
    }
    return m_NpcPlace[size_t(course)];
}

eng::GameObject* NpcPlaceTable::BuildPlacementObject(int course, eng::Transform* parent) const {
    eng::GameObject* root = eng::GameObject::Create("NpcPlaceTable", parent);
    // A course outside the table gives the empty list, so the caller still gets a root, only
    // without children.
    const auto& points = getNpcPlace(course);
    for (size_t p = 0; p < points.size(); ++p) {
        eng::GameObject* point =
            eng::GameObject::Create(eng::Format("PlacementTransform_{0}", p), root->transform());
        // Position and rotation are set after the child has its parent, and only the yaw comes
        // from the table.
        point->transform()->set_position(points[p].position);
        point->transform()->set_rotation(eng::Quaternion::Euler(0.0f, points[p].rotationY, 0.0f));
    }
    return root;
}

}  // namespace tarn
