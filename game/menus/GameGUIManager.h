// The main menu's screen manager. For now only the forwarder the save records call.
#pragma once

namespace tarn {

class GameGUIManager {
  public:
    // Has the bingo card screen deal a new random card into the event record, and saves.
    static void CreateRandomBingoCard();
};

}  // namespace tarn
