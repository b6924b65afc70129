/*
 * Reads one row of menu poses per course and applies a row to the scene's objects. Read fills the
 * table, getSettingMenuTransTbl hands out a copy, and PlaceMenuScene poses camera, boat and angler
 * from it, with the boat's position picked by BoatPosForScreen from the current resolution scales.
 * After Read or ReadMissing the table has exactly CourseNum rows, with zeros for values that were
 * refused.
 */
#include "game/core/tables/SettingMenuTransTbl.h"

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/tables/TableJsonReader.h"
#include "game/core/tables/TableLink.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

void SettingMenuTransTbl::ReadMissing() {
    m_SettingMenuTransTbl.assign(Tarn3Define::CourseNum, SettingMenuTrans{});
}

void SettingMenuTransTbl::Read(TableJsonReader& r, const nlohmann::json& json) {
    m_SettingMenuTransTbl.clear();
    r.RejectUnknown(json, "", {"m_SettingMenuTransTbl"});
    if (const nlohmann::json* rows = r.Array(json, "", "m_SettingMenuTransTbl", Tarn3Define::CourseNum)) {
        // Array reports a wrong count but still returns the rows, so surplus ones are cut off
        // here.
        for (size_t i = 0; i < rows->size() && i < size_t(Tarn3Define::CourseNum); ++i) {
            const nlohmann::json& j = (*rows)[i];
            const std::string at = TableJsonReader::Join("m_SettingMenuTransTbl", i);
            r.RejectUnknown(j, at,
                            {"CameraNormalPos", "CameraBoatPos", "CameraFacePos", "CameraNormalAngle",
                             "CameraBoatAngle", "CameraFaceAngle", "BoatPos", "BoatAngle", "PlayerLocalPos",
                             "PlayerLocalAngle", "BoatPos_iPad"});
            SettingMenuTrans row;
            row.CameraNormalPos = r.Vector(j, at, "CameraNormalPos");
            row.CameraBoatPos = r.Vector(j, at, "CameraBoatPos");
            row.CameraFacePos = r.Vector(j, at, "CameraFacePos");
            row.CameraNormalAngle = r.Vector(j, at, "CameraNormalAngle");
            row.CameraBoatAngle = r.Vector(j, at, "CameraBoatAngle");
            row.CameraFaceAngle = r.Vector(j, at, "CameraFaceAngle");
            row.BoatPos = r.Vector(j, at, "BoatPos");
            row.BoatAngle = r.Vector(j, at, "BoatAngle");
            row.PlayerLocalPos = r.Vector(j, at, "PlayerLocalPos");
            row.PlayerLocalAngle = r.Vector(j, at, "PlayerLocalAngle");
            row.BoatPos_iPad = r.Vector(j, at, "BoatPos_iPad");
            // A row with refused fields is added all the same; skipping it would move the later
            // courses down by one.
            m_SettingMenuTransTbl.push_back(row);
        }
    }
    // Every course has a row, so a course number always lands.
    m_SettingMenuTransTbl.resize(Tarn3Define::CourseNum);
}

SettingMenuTransTbl::SettingMenuTrans SettingMenuTransTbl::getSettingMenuTransTbl(int index) const {
    if (index < 0 || index >= int(m_SettingMenuTransTbl.size())) {
        eng::Log::Error(eng::Format("SettingMenuTransTbl: no row {0}", index));
        return {};
    }
    return m_SettingMenuTransTbl[size_t(index)];
}

eng::Vector3 SettingMenuTransTbl::BoatPosForScreen(const SettingMenuTrans& row,
                                                   eng::Vector2 resolutionScale) {
    const float sx = resolutionScale.x;
    const float sy = resolutionScale.y;
    // Settles the wide case first, so the difference below is zero or more.
    if (sx > sy) return row.BoatPos;
    // The test is strict: a difference equal to the threshold keeps BoatPos. With sx 1.0 and sy
    // 1.25 the difference is 0.25, so BoatPos_iPad is taken just when ChangeBoatIpadPos is below
    // 0.25.
    return sy - sx > Tarn3Define::ChangeBoatIpadPos ? row.BoatPos_iPad : row.BoatPos;
}

eng::Vector3 SettingMenuTransTbl::BoatPosForScreen(const SettingMenuTrans& row) {
    return BoatPosForScreen(row, TableLink::ResolutionScale());
}

void SettingMenuTransTbl::PlaceMenuScene(const SettingMenuTrans& row, eng::GameObject* camera,
                                         eng::GameObject* boat, eng::GameObject* angler) {
    if (camera) {
        // Applies the ordinary view only; the row's boat and face views aren't used here.
        camera->transform()->set_position(row.CameraNormalPos);
        camera->transform()->set_eulerAngles(row.CameraNormalAngle);
    }
    if (boat) {
        boat->transform()->set_position(BoatPosForScreen(row));
        boat->transform()->set_eulerAngles(row.BoatAngle);
    }
    if (angler) {
        // Set in local space, relative to the angler's parent, whereas the camera and the boat are
        // placed in world space.
        angler->transform()->set_localPosition(row.PlayerLocalPos);
        angler->transform()->set_localEulerAngles(row.PlayerLocalAngle);
    }
}

}  // namespace tarn
