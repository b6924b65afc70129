// The plain records one angler's cast, line and lure state travel in between the code that computes
// them and the code that shows them. The player's copies live in PlayerManager; every computer
// angler owns a CastingInfo and a LineInfo of its own.
#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace tarn {

struct CastingInfo {
    float tension = 0.0f;         // the line's tension while retrieving
    float fishingTension = 0.0f;  // -1 to 0, during a fight
    float retrieveSpeed = 0.0f;   // metres of line a second; negative while the fish takes line
    float retrieveSpeedMultiply = 1.0f;
    float lureLength = 0.0f;  // rod tip to lure
    float lureLengthXZ = 0.0f;
    float castPointDist = 0.0f;  // angler to aimed point, 15 to 35 while aiming
    float castPointDistMax = 0.0f;
    eng::Vector3 castPoint;  // where the lure is to land, at the surface
    eng::Vector3 castPointNew;
    float castWaitCount = 0.0f;
    float castAnimCount = 0.0f;
    eng::Vector3 lurePos;  // where the lure body is driven to
    // [0] the rod tip, [1] the lure end while aiming.
    std::array<eng::Vector3, 2> linePos{};
    eng::Vector3 castDir;
    float castCnt3 = 0.0f;  // the flight's frame counter
    float lureSplashDownHeight = 0.0f;

    void Clear() { *this = CastingInfo{}; }
};

// How the line sags: the player's line is in Wait while aiming, Ritriave while the lure comes back
// and Fishing during a fight; Casting is used by the computer anglers only.
enum class LineMode { Wait = 0, Casting = 1, Ritriave = 2, LandingDemo = 3, Fishing = 4, Wall = 5 };

struct LineInfo {
    using Mode = LineMode;
    // One end of the line: its world position, copied from the object it follows each frame.
    struct LinePos {
        eng::Vector3 pos;
        eng::Vector3 posk;
        eng::Vector3 pos2;  // the offset given when the object was bound
        eng::Ref<eng::GameObject> obj;
    };

    bool isVisible = false;
    Mode mode = Mode::Wait;
    eng::Vector3 trans;  // the rod tip at the last drawing
    eng::Vector3 hari;   // the sag at the line's middle
    float len = 0.0f;    // paid-out line, 1 to 50 m while retrieving
    bool isInit = false;
    // [0] the rod-tip end, [1] the lure end.
    std::array<LinePos, 2> line{};

    // The line's fields are reset one by one where they change; there is nothing to clear at once.
    void Clear() {}
};

struct PlayerInfo {
    eng::Vector3 waterPosition;
    void Clear() { waterPosition = {}; }
};

}  // namespace tarn
