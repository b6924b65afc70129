// Plays an effect cue when a sprite button is pressed and another when it is let go. Serves the
// button set on it, else the one on its own object; with neither it removes itself.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sprite/SpriteButton.h"

namespace tarn {

class ButtonSoundEvent : public eng::Behaviour {
  public:
    // --- set by the screen (either cue may be left empty) ---
    eng::Ref<eng::SpriteButton> parent;
    std::string buttonDownSoundName;
    std::string buttonUpSoundName;

    void Start() override;

    void ButtonDownSound();
    void ButtonUpSound();

  private:
    static void PlayCue(const std::string& name);

    TARN_METHODS(ButtonSoundEvent, ButtonDownSound, ButtonUpSound);
};

}  // namespace tarn
