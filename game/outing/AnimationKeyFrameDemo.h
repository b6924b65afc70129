// The demo cinematic's animation events (and the preview's button back to the menu): the boat
// sounds while the demo runs, and its end.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"

namespace tarn {

class AnimationKeyFrameDemo : public eng::Behaviour {
  public:
    void callDemoEnd();
    // Leaves the demo for the main menu without the fishing scene.
    void callDemoEnd_Menu();
    void callPlaySe(const std::string& seName);
    void callStopSe(const std::string& seName);

    TARN_METHODS(AnimationKeyFrameDemo, callDemoEnd, callDemoEnd_Menu, callPlaySe, callStopSe);
};

}  // namespace tarn
