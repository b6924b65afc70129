// Removes the parent of its effect object once its time has run out, or at once when switched off,
// so an effect's holder never outlives the effect.
#pragma once

#include "engine/core/Behaviour.h"

namespace tarn {

class DestroyEffectParentTimer : public eng::Behaviour {
  public:
    float mTimer = 0.5f;  // seconds

    void LateUpdate() override;
    void OnDisable() override;

  private:
    void DestroyParent();
};

}  // namespace tarn
