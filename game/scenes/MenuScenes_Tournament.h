// The main menu's tournament lobby: its panel with the tournament's picture, time left, fishing
// day, conditions, course, top three and own record, and its buttons, wired to the setup screen,
// the tournament boards, the past index and the backend's requests.
#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace tarn {

class GameGUIManager;
class SettingGUI;
class TournamentGUI;

// The lobby under `root`, hidden; `mainMenu` is the panel it stands in for while open.
TournamentGUI* BuildTournamentLobby(eng::Transform* root, GameGUIManager* manager, eng::GameObject* mainMenu);
// Once the setup screen and the boards are built: Go of the setup screen starts the lobby's outing,
// and the board button takes its place in the lobby's button row.
void WireTournamentLobby(TournamentGUI* lobby, GameGUIManager* manager, SettingGUI* setting,
                         eng::GameObject* itemPurchaseGUI);

}  // namespace tarn
