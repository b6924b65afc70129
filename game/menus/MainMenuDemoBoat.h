// The main menu's boat, rocking gently about its length between two limits.
#pragma once

#include "engine/core/Behaviour.h"

namespace tarn {

class MainMenuDemoBoat : public eng::Behaviour {
  public:
    enum class BoatRotateState { RotateRight = 0, RotateLeft = 1 };
    static constexpr float SwingAxisZSpeed = 1.5f;        // degrees per second
    static constexpr float SwingAxisZ_LimitWidth = 1.5f;  // degrees either way

    void Update() override;
    BoatRotateState RotateState() const { return mBoatRotateState; }

  private:
    BoatRotateState mBoatRotateState = BoatRotateState::RotateRight;
    float mWaitRotateZ = 0.0f;
};

}  // namespace tarn
