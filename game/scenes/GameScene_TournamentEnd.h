// The tournament's end rank window of the fishing scene, over the catch list.
#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace tarn {

class TournamentEndNowRankGUI;

// Builds the window under `root` at depth z (in front of the catch list `log`, which its OK hides
// when it leaves).
TournamentEndNowRankGUI* BuildTournamentEndRank(eng::Transform* root, float z, eng::GameObject* log);

}  // namespace tarn
