// Builds the main menu's way to an outing: the two course selects, the mission screen with a card
// ring per course, and the free-fishing conditions screen, with the menu's touch reader before them.
#pragma once

namespace eng {
class Transform;
}

namespace tarn {

class GameGUIManager;

// Under the menu's scaled root `root`; the screens start hidden and are handed to `manager`.
void BuildCourseScreens(eng::Transform* root, GameGUIManager* manager);

}  // namespace tarn
