// Which of the stage cameras shows, for the fish and the angler whose steps depend on it: the stage
// cameras above implement it and register as they are made, so neither names the camera manager.
#pragma once

#include "game/core/types/StageCameraType.h"
#include "game/fish/FightInput.h"

namespace tarn {

class StageCameraView {
  public:
    // False when the camera is missing, else whether its object is active.
    virtual bool IsCameraActive(StageCameraType type) const = 0;

    // The scene's stage cameras, or null without them; held by the running engine.
    static RecordLink<StageCameraView>& Link();
    static const StageCameraView* Scene() { return Link().Get(); }

  protected:
    ~StageCameraView() = default;
};

}  // namespace tarn
