// Stands in for the list of the last eight tournaments: its back button is the main menu's return.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace tarn {

class TournamentPastIndexGUI : public eng::Behaviour {
  public:
    void OpenTournamentPastIndex() { gameObject()->SetActive(true); }
    void CloseTournamentPastIndex() { gameObject()->SetActive(false); }
};

}  // namespace tarn
