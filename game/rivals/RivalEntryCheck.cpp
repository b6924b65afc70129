#include "game/rivals/RivalEntryCheck.h"

#include <cstdint>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/FishTypes.h"
#include "game/core/Tarn3Define.h"

namespace tarn {

int RivalEntryCheck::Face(int face, int faceRows) {
    if (face >= 0 && face < Tarn3Define::FaceTypeNum && face < faceRows) return face;
    eng::Log::Info(eng::Format("rival entry: face {0} is not a face; face 0 is shown", face));
    return 0;
}

int RivalEntryCheck::Clothes(int clothes) {
    if (clothes >= 0 && clothes < Tarn3Define::ClothesTypeNum) return clothes;
    eng::Log::Info(eng::Format("rival entry: clothes {0} are not clothes; clothes 0 are shown", clothes));
    return 0;
}

int RivalEntryCheck::Boat(int boat) {
    if (boat >= 0 && boat < BoatNum) return boat;
    eng::Log::Info(eng::Format("rival entry: boat {0} is not a boat; the boat keeps its own look", boat));
    return -1;
}

bool RivalEntryCheck::Kind(int kind) {
    return kind >= 0 && kind < int(FishType::Num);
}

std::string RivalEntryCheck::Name(const std::string& name) {
    std::string out;
    int chars = 0;
    size_t i = 0;
    while (i < name.size() && chars < NameMaxChars) {
        const auto c = uint8_t(name[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = len > 0 && i + len <= name.size();
        for (size_t k = 1; ok && k < len; ++k) ok = (uint8_t(name[i + k]) & 0xC0) == 0x80;
        if (!ok) {
            ++i;  // a broken byte is dropped
            continue;
        }
        if (len == 1 && (c < 0x20 || c == 0x7F)) {
            ++i;  // control characters (line breaks, escapes) are dropped
            continue;
        }
        out.append(name, i, len);
        ++chars;
        i += len;
    }
    return out;
}

}  // namespace tarn
