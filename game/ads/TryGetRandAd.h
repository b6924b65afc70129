// A button that shows one of the random placements each time it goes down.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteButton;
}

namespace tarn {

class TryGetRandAd : public eng::Behaviour {
  public:
    eng::Ref<eng::SpriteButton> _button;

    void Awake() override;
    // Listens only while enabled.
    void OnEnable() override;
    void OnDisable() override;
    // A draw of 0..4: 101, 103, 105, 105 or 108.
    void ShowAdRand(eng::SpriteButton* source);

  private:
    int mHandler = -1;
};

}  // namespace tarn
