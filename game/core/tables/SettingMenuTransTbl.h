// Where the menu scenes place their camera, the player's boat and the angler, by course, read from
// "Data/SettingMenuTransTbl" at creation (one row per course in course order).
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/core/tables/DesignerTable.h"

namespace eng {
class GameObject;
}

namespace tarn {

class SettingMenuTransTbl : public eng::Behaviour {
  public:
    static constexpr const char* AssetPath = "Data/SettingMenuTransTbl";
    static constexpr const char* UnreadableText =
        "the menu placement table could not be read; every course is placed at 0";

    // Positions in world space, angles as Euler angles in degrees. The camera triples are the
    // ordinary menu view, the shop's boat category and the shop's face category.
    struct SettingMenuTrans {
        eng::Vector3 CameraNormalPos;
        eng::Vector3 CameraBoatPos;
        eng::Vector3 CameraFacePos;
        eng::Vector3 CameraNormalAngle;
        eng::Vector3 CameraBoatAngle;
        eng::Vector3 CameraFaceAngle;
        eng::Vector3 BoatPos;
        eng::Vector3 BoatAngle;
        eng::Vector3 PlayerLocalPos;  // the angler on the boat
        eng::Vector3 PlayerLocalAngle;
        eng::Vector3 BoatPos_iPad;  // replaces BoatPos on tall screens
    };

    std::vector<SettingMenuTrans> m_SettingMenuTransTbl;

    void Awake() override { LoadTable(*this); }
    void Read(TableJsonReader& r, const nlohmann::json& json);
    void ReadMissing();

    // A copy of row index; a zero row, with an error line, for an index outside the table.
    SettingMenuTrans getSettingMenuTransTbl(int index) const;
    const std::vector<SettingMenuTrans>& getSettingMenuTransTbl() const { return m_SettingMenuTransTbl; }

    // The boat's place for the screen's shape, from the app information's resolution scales: BoatPos
    // on a wide screen, BoatPos_iPad when the screen is taller than wide by more than
    // Tarn3Define::ChangeBoatIpadPos in scale, BoatPos otherwise.
    static eng::Vector3 BoatPosForScreen(const SettingMenuTrans& row, eng::Vector2 resolutionScale);
    // The same with the app information's scales.
    static eng::Vector3 BoatPosForScreen(const SettingMenuTrans& row);
    // Poses the menu scene from a row, as the shop and the setup screen show it: the camera at the
    // ordinary view, the boat by the screen's shape, the angler on the boat. Absent objects are skipped.
    static void PlaceMenuScene(const SettingMenuTrans& row, eng::GameObject* camera, eng::GameObject* boat,
                               eng::GameObject* angler);
};

}  // namespace tarn
