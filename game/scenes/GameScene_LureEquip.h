// Builder of the outing's lure equip window, on the HUD's equip window object: the ten lures in
// five pairs, their locks and levels, the cursor, the tab and the lure buy dialog.
#pragma once

namespace tarn {

class EquipWindow;

// Null when the scene has no HUD.
EquipWindow* BuildLureEquipWindow();

}  // namespace tarn
