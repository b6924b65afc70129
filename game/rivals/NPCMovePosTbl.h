// The twenty spots per course that rival boats relocate to ("Data/NPCMovePosTbl"): a position and a
// facing, written as Euler degrees.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vector3.h"

namespace tarn {

class TableJsonReader;

class NPCMovePosTbl {
  public:
    static constexpr const char* AssetPath = "Data/NPCMovePosTbl";
    static constexpr const char* UnreadableText = "the rival spot table could not be read; rivals stay put";
    static constexpr int CourseNum = 6;
    static constexpr int PosNum = 20;

    struct NPCMovePos {
        eng::Vector3 mPos;
        eng::Vector3 mRotation;  // Euler degrees
    };
    // One course's spots; always PosNum once read (missing ones at the origin, with an error line).
    std::vector<NPCMovePos> m_NPCMovePos;

    // Row i; a row the table does not have is row 0 (or the origin), with an error line.
    NPCMovePos getNPCMovePos(int i) const;
    const std::vector<NPCMovePos>& getNPCMovePos() const { return m_NPCMovePos; }

    // Every course's table, {"courses": [{"m_NPCMovePos": [{"mPos": [..], "mRotation": [..]}]}]}.
    struct Courses {
        static constexpr const char* AssetPath = NPCMovePosTbl::AssetPath;
        static constexpr const char* UnreadableText = NPCMovePosTbl::UnreadableText;
        std::vector<NPCMovePosTbl> courses;  // CourseNum once read
        void Read(TableJsonReader& r, const nlohmann::json& json);
        void ReadMissing();
    };
};

}  // namespace tarn
