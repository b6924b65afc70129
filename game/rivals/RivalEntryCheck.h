// Other players' tournament entries arrive over the network: every value a rival takes from one is
// checked here before it indexes a table, becomes part of a resource path or is drawn.
#pragma once

#include <string>

#include "game/core/types/TournamentReplayData.h"

namespace tarn {

struct RivalEntryCheck {
    // The most characters a name label shows.
    static constexpr int NameMaxChars = 12;
    static constexpr int BoatNum = 6;

    // Face and clothes numbers outside the avatar sets (or the face table's rows) are 0.
    static int Face(int face, int faceRows);
    static int Clothes(int clothes);
    // A boat number outside 0..5 is -1: keep the boat's own texture.
    static int Boat(int boat);
    // A name as plain text: control characters and broken UTF-8 dropped, at most NameMaxChars
    // characters.
    static std::string Name(const std::string& name);
    // A catch kind outside the game's kinds ends the entry's replay.
    static bool Kind(int kind);
    // A stored size class outside Monster..Small gives way to the one derived from the weight.
    static bool Size(int size) { return size >= 0 && size <= 3; }
    // Weights and lengths below 0 count as 0.
    static int NonNegative(int value) { return value < 0 ? 0 : value; }
};

}  // namespace tarn
