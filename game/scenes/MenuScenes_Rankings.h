// The main menu's leaderboards: the index, the three tournament boards shared with the lobby, the
// mission board and the profile card they open, with the hooks that join them to the menu manager,
// the lobby and the mission screen.
#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace tarn {

class GameGUIManager;
class TournamentGUI;

// Builds them under the menu's scaled root; the index becomes the manager's leaderboard index.
void BuildRankingScreens(eng::Transform* root, GameGUIManager* manager, TournamentGUI* lobby);
// The event board, after the ranking screens: it returns to the current event screen's panel
// `nowPanel` or the previous event's `oldPanel`, whichever opened it.
eng::GameObject* BuildEventRankingBoard(eng::Transform* root, eng::GameObject* nowPanel,
                                        eng::GameObject* oldPanel);

}  // namespace tarn
