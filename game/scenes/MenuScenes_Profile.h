// The main menu's player screens: the profile card (the own one from the menu, other players' from
// the leaderboards), the options with the tutorial question and the restore window, and the data
// takeover screens, with the hooks that join them to the menu and the boards.
#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace tarn {

class GameGUIManager;
class LeaderBoardGUI;
class MainMenuGUI;
class ProfileGUI;

// The profile screen under the menu's root: made on the first call, the same one afterwards.
ProfileGUI* BuildProfileScreen(eng::Transform* root);
// A board's tapped row opens the profile screen, which returns to the board when it closes.
void InstallProfileScreen(LeaderBoardGUI* board, ProfileGUI* profile);
// The profile, options and takeover screens, joined to the main menu and its manager.
void BuildPlayerScreens(eng::Transform* root, GameGUIManager* manager, MainMenuGUI* menu);

}  // namespace tarn
