// Keeps a sprite button's hit tests on the interface camera: screens that bring their own camera
// would otherwise test touches through the wrong view.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sprite/SpriteButton.h"

namespace tarn {

class ButtonFix : public eng::Behaviour {
  public:
    void Start() override;
    void Update() override;

  private:
    eng::Ref<eng::SpriteButton> mFixButton;
};

}  // namespace tarn
