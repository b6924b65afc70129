// Builder of the outing's lure equip window, on the HUD's equip window object: the ten lures in
// five pairs, their locks and levels, the cursor, the tab, the lure buy dialog, and the HUD's
// first-stand-up call that lets the window pick a lure and open.
#pragma once

namespace tarn {

class EquipWindow;

// Null when the scene has no HUD.
EquipWindow* BuildLureEquipWindow();

}  // namespace tarn
