// The fishing scene's screen manager. For now only the retrieve-panel flag that the way back to the
// menu clears; the panels come with the HUD code.
#pragma once

#include "game/core/Singleton.h"

namespace tarn {

class InGameGUIManager : public Singleton<InGameGUIManager> {
  public:
    bool RetrieveGUIDrawFlag() const { return mRetrieveGUIDrawFlag; }
    void RetrieveGUIDrawFlag(bool draw) { mRetrieveGUIDrawFlag = draw; }

  private:
    bool mRetrieveGUIDrawFlag = false;
};

}  // namespace tarn
