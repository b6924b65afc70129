// The main menu's event screens: the current event screen, last week's event screen, the reward
// list, the reward window, the bingo card and the previous event's notice, wired to the menu.
#pragma once

namespace eng {
class Transform;
}

namespace tarn {

class GameGUIManager;
class MainMenuGUI;

void BuildEventScreens(eng::Transform* root, GameGUIManager* manager, MainMenuGUI* menu);

}  // namespace tarn
