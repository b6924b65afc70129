// Stands in for the profile card that a leaderboard row opens, until the profile screen is built:
// a window with the player's name and pictures and the way back, which hands the return to the
// board that opened it and forgets the fetched profile, as the card does.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace eng {
class Sprite;
class SpriteText;
}  // namespace eng

namespace tarn {

class ProfileCardStandInGUI : public eng::Behaviour {
  public:
    eng::Ref<eng::SpriteText> mName;
    eng::Ref<eng::Sprite> mFace, mClothes;
    // The opener's return, called when the card closes.
    std::function<void()> mCloseProfile;

    // Shows the card with a name and the two pictures' sprite names.
    void Show(const std::string& name, const std::string& face, const std::string& clothes,
              std::function<void()> closeProfile);
    // The back button.
    void CloseProfile();

    TARN_METHODS(ProfileCardStandInGUI, CloseProfile);
};

}  // namespace tarn
