// The scene set-up's wiring of the lower floors to the higher ones: the debug log, the save records'
// calls to the backend and the bingo card, the designer tables of the areas above core, and the
// scene flow's signals to the fader, the backend and the outing's screens.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/Signal.h"

namespace tarn {

class GameManager;
class InGameGUIManager;

// Holds subscriptions for as long as its object lives.
class SignalLinks : public eng::Behaviour {
  public:
    void Keep(SignalConnection connection) { mConnections.push_back(std::move(connection)); }
    size_t Count() const { return mConnections.size(); }

  private:
    std::vector<SignalConnection> mConnections;
};

// The hooks every run needs before the game manager is made (it reads its tables and save files at
// creation), and the backend's hiding of its indicator at each fade-in. Installing again replaces
// them with the same.
void InstallGameLinks();
// The fader and the backend hear the kept game manager's scene changes; once per manager.
void LinkSceneFlow(GameManager& manager);
// The outing's screens hear an outing being left; the link lives as long as the screen manager.
void LinkOutingScreens(GameManager& manager, InGameGUIManager& hud);

}  // namespace tarn
