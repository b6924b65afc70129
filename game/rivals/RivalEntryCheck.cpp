/*
 * Checks the numbers and names a rival takes from a tournament entry. Face, clothes and boat
 * numbers out of range are logged and replaced by a fallback, so the caller can go on; a catch
 * kind only gets a yes or no.
 */
#include "game/rivals/RivalEntryCheck.h"

#include <cstdint>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/Utility.h"
#include "game/core/types/FishTypes.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

int RivalEntryCheck::Face(int face, int faceRows) {
    // With 5 face rows, face 5 gives 0, as the last row is 4.
    if (face >= 0 && face < Tarn3Define::FaceTypeNum && face < faceRows) return face;
    eng::Log::Info(eng::Format("rival entry: face {0} is not a face; face 0 is shown", face));
    return 0;
}

int RivalEntryCheck::Clothes(int clothes) {
    if (clothes >= 0 && clothes < Tarn3Define::ClothesTypeNum) return clothes;
    eng::Log::Info(eng::Format("rival entry: clothes {0} are not clothes; clothes 0 are shown", clothes));
    return 0;
}

// The fallback is -1 because 0 is itself a boat: 5 passes, 6 gives -1.
int RivalEntryCheck::Boat(int boat) {
    if (boat >= 0 && boat < BoatNum) return boat;
    eng::Log::Info(eng::Format("rival entry: boat {0} is not a boat; the boat keeps its own look", boat));
    return -1;
}

bool RivalEntryCheck::Kind(int kind) {
    return kind >= 0 && kind < int(FishType::Num);
}

std::string RivalEntryCheck::Name(const std::string& name) {
    return Utility::PlainText(name, NameMaxChars);
}

}  // namespace tarn
