// The course's start point: the move points of the angler's side step and the start data handed to
// the player registry when the outing is prepared.
#pragma once

#include <optional>

#include "engine/core/MethodTable.h"
#include "game/outing/Map.h"

namespace tarn {

class StartPoint : public eng::Behaviour {
  public:
    enum class StartRotationType { Front = 0, Free = 1 };
    struct StartData {
        int pointNum = 0;
        float percent = 0.0f;
        StartRotationType type = StartRotationType::Front;
        float rotation = 0.0f;
    };

    std::optional<Map::MoveData> moveData;
    StartData startData;

    // Nothing, with a debug line, when the start point has no move data.
    std::optional<Map::MoveData> GetMapData() const;
    void SetMovePont(std::vector<Map::MovePoint> point);
    // The outing's preparation is complete: the start data goes to the player registry.
    void ReceiveCompletePreparation();

    TARN_METHODS(StartPoint, ReceiveCompletePreparation);
};

}  // namespace tarn
