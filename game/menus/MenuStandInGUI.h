// Stands in for a menu screen whose own issue is still open (profile, options, the event screen,
// the leaderboards, the course selections, the data takeover, the shop): a titled panel with the
// way back. Its back button returns to the main menu in the mode MainMenu, or, in a scene of its
// own, loads the main menu.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace tarn {

class MenuStandInGUI : public eng::Behaviour {
  public:
    // The main menu's object shown again on the way back; null in a scene of its own.
    eng::Ref<eng::GameObject> mReturnTo;
    // Opened from a screen other than the main menu: the mode is left as that screen set it.
    bool mKeepStatus = false;

    // In a scene of its own it is the scene's screen: it fades the scene in over the home course.
    void Start() override;
    // The back button.
    void TouchReturn();

    TARN_METHODS(MenuStandInGUI, TouchReturn);
};

}  // namespace tarn
