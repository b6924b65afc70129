// The main menu's screens of finished tournaments: the index of the last eight days with their
// reward marks, the start-of-day reward notice, and the reward window that pays.
#pragma once

namespace eng {
class Transform;
}

namespace tarn {

class GameGUIManager;
class RewardWindowGUI;
class TournamentGUI;

// The reward window, hidden, under `parent`; the lobby pays a past tournament's reward through it.
RewardWindowGUI* BuildTournamentRewardWindow(eng::Transform* parent);
// The past index, the notice and the reward window, wired to the manager's buttons and windows;
// a past slot opens `lobby` on its day, which pays a waiting reward through the window.
void BuildTournamentPastScreens(eng::Transform* root, GameGUIManager* manager, TournamentGUI* lobby);

}  // namespace tarn
