// The channel's check on every completed press of a sprite button: the options screen's three legal
// links reach the host instead of their pages, and the title's tap also asks for an interstitial.
#pragma once

#include <string>

namespace eng {
class SpriteButton;
}

namespace tarn {

class ChannelTakeover {
  public:
    // True when the button's message is still to be sent. The names are compared exactly.
    static bool CheckAD(const std::string& messageName);
    static bool CheckAD(const eng::SpriteButton* button);
};

}  // namespace tarn
