// Where the menus send the player once the choice is made and no pre-fishing setup screen stands in
// the scene: the outing of the current mode starts as that screen's Go would start it.
#pragma once

namespace eng {
class GameObject;
}

namespace tarn::FishingDeparture {

// The menus' step on to the pre-fishing setup: shows `setting` with `itemPurchase` and answers true;
// while the scene has no setup screen (`setting` null) the player departs at once, and it answers
// false, so the caller leaves itself shown for the fade.
bool OpenSetting(eng::GameObject* setting, eng::GameObject* itemPurchase);

// A mission records its first try and the course, clears the standings, reports the mission and
// loads the run-up; free fishing loads the run-up with the conditions already recorded; any other
// mode starts nothing.
void Depart();

}  // namespace tarn::FishingDeparture
