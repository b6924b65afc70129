// Builder of the main menu's pre-fishing setup screen: the player's boat on the water, the item,
// boat and lure lists with their dialogs, the coins, Go and back.
#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace tarn {

class GameGUIManager;
class SettingGUI;

// Builds the hidden screen under `root`; its back returns to `conditions` in free fishing and to
// the tournament lobby in a tournament. The lure panel is what openers show with it.
SettingGUI* BuildSettingGUI(eng::Transform* root, GameGUIManager* manager, eng::GameObject* conditions,
                            eng::GameObject** lurePanel);

}  // namespace tarn
