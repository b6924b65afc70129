// Scenery that travels between set places: each leg a move and a turn toward its target, after its
// delay; a leg that loops repeats by itself, the others go on to the next target, round and round.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace eng {
class Transform;
}

namespace tarn {

class MoveIsland : public eng::Behaviour {
  public:
    struct MoveInfo {
        eng::Ref<eng::Transform> position;
        float time = 1.0f;
        float delay = 0.0f;
        eng::LoopType loopType = eng::LoopType::none;
        eng::EaseType easeType = eng::EaseType::linear;
    };
    std::vector<MoveInfo> moveTargets;
    int IslandIndex() const { return mIslandIndex; }

    void MoveCompleteHandler();
    void Stop();
    void Start() override;

  private:
    void MoveTo(int index);
    int mIslandIndex = 0;

    TARN_METHODS(MoveIsland, MoveCompleteHandler, Stop);
};

}  // namespace tarn
