// A retrieve panel that counts the cancels it is asked for and does nothing else, for tests of the
// callers that only need to know the cancel was asked for.
#pragma once

#include "game/hud/RetrieveGUI.h"

namespace tarn::test {

class CountingRetrieveGUI : public RetrieveGUI {
  public:
    void castingCancel() override { ++castingCancelCount; }
    int castingCancelCount = 0;
};

}  // namespace tarn::test
