/*
 * Works out list offsets, row states, texts and bar sizes from the arguments alone, keeping no
 * state. Faces and clothes share one two-per-line layout, faces after their place swap, while
 * boats have a line each. Offsets are worked out for a screen 540 high and then scaled to the real
 * height.
 */
#include "game/shop/ShopListRules.h"

#include <algorithm>
#include <cmath>

namespace tarn::ShopListRules {

namespace {
constexpr float kShopLineHeight = 130.0f;
constexpr float kShopLastOffset = 960.0f;
constexpr int kShopLastLine = 8;
constexpr float kBoatRowHeight = 174.0f;

float ReferenceScale(float screenHeight) {
    return screenHeight / 540.0f;
}

float TwoPerLineOffset(int place, float screenHeight) {
    const int line = std::max(place, 0) / 2;
    if (line >= kShopLastLine) return ReferenceScale(screenHeight) * kShopLastOffset;
    return ReferenceScale(screenHeight) * kShopLineHeight * float(line);
}
}  // namespace

std::string Padded(int value, int width) {
    // The sign is not counted in the width: -7 at width 2 becomes "-07".
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (int(digits.size()) < width) digits.insert(0, size_t(width) - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

bool IsTap(float downY, float nowY, float margin) {
    return std::fabs(nowY - downY) < margin;
}

int FacePlace(int face) {
    switch (face) {
        case 0:
            return 6;
        case 6:
            return 0;
        case 2:
            return 9;
        case 9:
            return 2;
        default:
            return face;
    }
}

float FaceDefaultOffset(int equippedFace, float screenHeight) {
    return TwoPerLineOffset(FacePlace(equippedFace), screenHeight);
}

float ClothesDefaultOffset(int equippedClothes, float screenHeight) {
    return TwoPerLineOffset(equippedClothes, screenHeight);
}

float BoatDefaultOffset(int equippedBoat, float screenHeight) {
    const int e = std::clamp(equippedBoat == 5 ? 4 : equippedBoat, 0, 4);
    return ReferenceScale(screenHeight) * kBoatRowHeight * float(e);
}

RowState RowStateOf(int number, int equipped, bool owned) {
    // The equipped test comes first, so an equipped number shows as in use whatever `owned` says.
    if (number == equipped) return RowState::InUse;
    return owned ? RowState::Owned : RowState::ForSale;
}

std::string LureRowLevelText(int level) {
    if (level <= 0) return "Lv1";
    if (level >= 10) return {};
    return "Lv" + std::to_string(level) + "→Lv" + std::to_string(level + 1);
}

std::string LureDialogLevelLine(int level) {
    if (level <= 0) return {};
    if (level >= 10) return "Lv" + std::to_string(level);
    return "Lv" + std::to_string(level) + " → Lv" + std::to_string(level + 1);
}

std::string LureDialogPriceText(int price) {
    return price < 0 ? "----" : std::to_string(price);
}

std::string LureLevelUpMessage(int newLevel, bool japanese) {
    if (japanese) return "Lv" + std::to_string(newLevel) + "になりました！";
    return "Became Lv" + std::to_string(newLevel) + "!";
}

float AppealBarLength(float multiplier, float scale) {
    // Written as a negated comparison so that a NaN scale is refused along with zero and negative
    // ones.
    if (!(scale > 0.0f)) return 0.0f;
    // A multiplier of 1 gives no bar; 1.5 on a scale of 2 gives 5, and below 1 the length turns
    // negative.
    return 20.0f * (multiplier - 1.0f) / scale;
}

float EndPieceScale(float barLength) {
    // The inverse cancels the stretch: a bar of length 5 gives 0.2, and the two multiply to 1.
    return barLength != 0.0f ? 1.0f / barLength : 1.0f;
}

}  // namespace tarn::ShopListRules
