// Where the title and course-select scenes place their scenery camera and boats, by course, read
// from "Data/SettingBoatParamPositionTbl" at creation (one row per course in course order), with
// the computer anglers' boats of each row.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/core/tables/DesignerTable.h"

namespace tarn {

class SettingBoatParamPositionTbl : public eng::Behaviour {
  public:
    static constexpr const char* AssetPath = "Data/SettingBoatParamPositionTbl";
    static constexpr const char* UnreadableText =
        "the scenery placement table could not be read; every course is placed at 0";

    struct SettingNpcBoatParamPosition {
        eng::Vector3 BoatPos;
        eng::Vector3 BoatAngle;
    };
    struct SettingBoatParamPosition {
        eng::Vector3 CameraPos;
        eng::Vector3 CameraAngle;
        eng::Vector3 TitleBoatPos;
        eng::Vector3 TitleBoatAngle;
        std::vector<SettingNpcBoatParamPosition> NpcData;  // one per computer angler's boat
    };
    // Where one computer boat goes: a position and a turn about the vertical axis.
    struct BoatPlacement {
        eng::Vector3 position;
        float yAngle = 0.0f;
    };

    std::vector<SettingBoatParamPosition> m_SettingBoatParamPosition;

    void Awake() override { LoadTable(*this); }
    void Read(TableJsonReader& r, const nlohmann::json& json);
    void ReadMissing();

    // Copies of a row and of one computer boat; zero values, with an error line, for an index
    // outside the table.
    SettingBoatParamPosition getSettingBoatParamPositionTbl(int index) const;
    const std::vector<SettingBoatParamPosition>& getSettingBoatParamPositionTbl() const {
        return m_SettingBoatParamPosition;
    }
    SettingNpcBoatParamPosition getSettingNpcBoatParamPositioTbl(int stage, int index) const;
    // Row stage's computer boats; none for a stage outside the table.
    const std::vector<SettingNpcBoatParamPosition>& getSettingNpcBoatParamPositioTbl(int stage) const;

    // The title scene puts its first computer boat at the row's title place; every other boat, and
    // the first one elsewhere, goes to its own entry. Only the y angle is taken.
    static BoatPlacement NpcBoatPlacement(const SettingBoatParamPosition& row, int npcIndex, bool titleScene);
};

}  // namespace tarn
