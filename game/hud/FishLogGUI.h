// The outing's catch list window. For now the call that opens it; the list comes with the catch code.
#pragma once

#include "engine/core/Behaviour.h"

namespace tarn {

class FishLogGUI : public eng::Behaviour {
  public:
    enum class OpenType { PauseState = 0, EndState = 1 };
    // Stand-in until the catch list lands: records how it was opened.
    virtual void OpenFishLog(OpenType type) {
        mOpened = true;
        mOpenType = type;
    }
    bool IsOpened() const { return mOpened; }
    OpenType LastOpenType() const { return mOpenType; }

  private:
    bool mOpened = false;
    OpenType mOpenType = OpenType::PauseState;
};

}  // namespace tarn
