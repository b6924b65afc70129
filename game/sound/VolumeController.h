// A sprite slider that shows the music or the effect volume: a bar scaled in x and a cursor moved
// in local x between two design positions, both grown by the interface's resolution scale. A touch
// moves them to where it is; the volume itself is set elsewhere.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class BaseSprite;
class SpriteButton;
}  // namespace eng

namespace tarn {

class VolumeController : public eng::Behaviour {
  public:
    enum class VolumeType { BGM, SE };

    // --- set by the screen ---
    VolumeType volumeType = VolumeType::BGM;
    float minPosX = -200;    // the cursor's local x at volume 0, at the base resolution
    float maxPosX = 200;     // ... and at volume 1
    float maxBarScale = 25;  // the bar sprite's x scale at volume 1, at the base resolution
    eng::Ref<eng::BaseSprite> barSprite;
    eng::Ref<eng::GameObject> cursorSprite;

    float MinPosX() const { return minPosX * mResolutionScale; }
    float MaxPosX() const { return maxPosX * mResolutionScale; }
    float MaxBarScale() const { return maxBarScale * mResolutionScale; }
    float ResolutionScale() const { return mResolutionScale; }

    void Start() override;

    // Places the bar and the cursor for a volume of 0..1.
    void SetVolume(float volume);
    // Places them for a touch at screen x posX; the game's volume is not changed.
    void SetVolumeFromPosition(float posX);
    // Sets the game manager's and the sound manager's volume of this slider's kind.
    void SetTargetVolume(float volume);

    void ButtonDownController();
    void ButtonAutoFireController();

  private:
    // The game manager's volume of this slider's kind.
    float ManagerVolume() const;
    void SetManagerVolume(float volume);

    float mResolutionScale = 1;

    TARN_METHODS(VolumeController, ButtonDownController, ButtonAutoFireController);
};

}  // namespace tarn
