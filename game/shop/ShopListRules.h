// The small rules every shop list shares, apart from its widgets: a tap against a scroll, where a
// list starts when no offset is remembered, which of three states a row shows, and the lure rows'
// and dialog's texts and bars.
#pragma once

#include <string>

namespace tarn::ShopListRules {

// A press acts only when the pointer moved less than `margin` vertically since it went down.
bool IsTap(float downY, float nowY, float margin);

// Reference pixels are scaled by the screen height over 540.
// Faces stand two to a line, 130 apart, with faces 0 and 6 and faces 2 and 9 trading places; the
// last two lines stop at 960.
int FacePlace(int face);
float FaceDefaultOffset(int equippedFace, float screenHeight);
float ClothesDefaultOffset(int equippedClothes, float screenHeight);
// 174 per boat, boat 5 shown from boat 4's place (the list cannot scroll further).
float BoatDefaultOffset(int equippedBoat, float screenHeight);

// A number written with at least `width` digits ("07", "007"), as the picture and text names carry it.
std::string Padded(int value, int width);

enum class RowState { InUse = 0, ForSale, Owned };
RowState RowStateOf(int number, int equipped, bool owned);

// Lure rows: "Lv1" for a lure not owned, "Lv3→Lv4" between, nothing at the top.
std::string LureRowLevelText(int level);
// The buy view shows no level line; "Lv3 → Lv4" for a strengthening, "Lv10" at the top.
std::string LureDialogLevelLine(int level);
// The price as a plain number; "----" at the top.
std::string LureDialogPriceText(int price);
// The done window's message after raising a lure to `newLevel`.
std::string LureLevelUpMessage(int newLevel, bool japanese);
// A bar's length (its x scale) for an appeal multiplier on the bar's scale; 0 for a bad scale.
float AppealBarLength(float multiplier, float scale);
// The end piece keeps its drawn size while its bar stretches; a bar of length 0 leaves it at 1.
float EndPieceScale(float barLength);

}  // namespace tarn::ShopListRules
