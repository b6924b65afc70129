// The slot behind the angler. It registers and hides itself; the angler sets its targets to its own
// transform once the outing is prepared, and the boat panel sets its state. No step selects it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/outing/CameraBase.h"

namespace tarn {

class PlayerCamera : public CameraBase {
  public:
    enum class StateType { Casting = 0, Retrieve, Result };

    StateType State = StateType::Casting;
    eng::Ref<eng::Transform> MoveTarget, LookTarget;

    void Start() override;
};

}  // namespace tarn
