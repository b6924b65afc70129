// The main menu's way to the channel's own menu scene.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"

namespace tarn {

class ChannelMenuEntry : public eng::Behaviour {
  public:
    static constexpr const char* SceneName = "Channel";
    void OpenChannelMenu();

  private:
    TARN_METHODS(ChannelMenuEntry, OpenChannelMenu);
};

}  // namespace tarn
