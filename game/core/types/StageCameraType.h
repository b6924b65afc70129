// The outing's cameras, by the stage camera manager's slot; below the fish so that the fish and the
// angler can ask for a camera without naming the manager.
#pragma once

namespace tarn {

enum class StageCameraType {
    PlayerCamera = 0,
    FishHitCamera,
    FightCamera,
    BoatCamera,
    AnotherWindowCamera,
    CastingCamera,
    CastingMoveCamera,
    UnderwaterFightCamera,
    AquaticCamera,
    CastPointCamera,
    FightPlayerCamera,
    FishJumpCamera,
    LandingCamera,
    FishViewCamera,
    Num
};

}  // namespace tarn
