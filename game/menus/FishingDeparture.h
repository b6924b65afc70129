// Where the menus send the player once the choice is made and no pre-fishing setup screen stands in
// the scene: the outing of the current mode starts as that screen's Go would start it.
#pragma once

namespace tarn::FishingDeparture {

// A mission records its first try and the course, clears the standings, reports the mission and
// loads the run-up; free fishing loads the run-up with the conditions already recorded; any other
// mode starts nothing.
void Depart();

}  // namespace tarn::FishingDeparture
