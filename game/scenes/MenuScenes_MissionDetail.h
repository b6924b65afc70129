// Builds the mission parts of the main menu's way to an outing: the detail panel under a course's
// ring of mission cards, with its notice of a newly opened mission, and the stars and clears beside
// each button of the mission course select.
#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace tarn {

class MissionGUI;
class StageSelctGUI;

// The detail panel under the menu's scaled root `root`, hidden; `go` is the Go button the caller
// hands to the rings.
MissionGUI* BuildMissionDetail(eng::Transform* root, StageSelctGUI* courseSelect, eng::GameObject*& go);
// The star and clear counts on each course button of the mission course select.
void BuildMissionCourseCounts(StageSelctGUI* courseSelect);

}  // namespace tarn
