#include "game/outing/Map.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "game/outing/StartPoint.h"

namespace tarn {

Map::MoveData Map::GetMoveData() const {
    const StartPoint* start = _StartPoint.Get();
    if (!start) return {};
    return start->GetMapData().value_or(MoveData{});
}

void Map::Start() {
    if (_WaveMaterial) _WaveMaterial->SetVector("WaveSpeed", _WaveSpeed);
    StartPoint* start = _StartPoint.Get();
    if (start && (!start->moveData || start->moveData->movePoint.empty())) {
        eng::Log::Warning(gameObject()->name() + NoMovePointsWarning);
        // One empty entry, so the side step always has a point to read.
        start->SetMovePont(std::vector<MovePoint>(1));
    }
}

std::optional<Map::MoveData> StartPoint::GetMapData() const {
    if (!moveData) {
        eng::Log::Info("MapData is NULL");
        return std::nullopt;
    }
    return moveData;
}

void StartPoint::SetMovePont(std::vector<Map::MovePoint> point) {
    if (!moveData) moveData = Map::MoveData{};
    moveData->movePoint = std::move(point);
}

void StartPoint::ReceiveCompletePreparation() {
    // The player registry takes no action on the start data, so nothing goes to it.
}

}  // namespace tarn
