// The course's map object: it sets the water's wave speed and holds, through its start point, the
// move points along which the angler steps sideways.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector4.h"

namespace eng {
class Material;
class Transform;
}  // namespace eng

namespace tarn {

class StartPoint;

class Map : public eng::Behaviour {
  public:
    struct MovePoint {
        eng::Ref<eng::Transform> point;
        // Carried scene values the game does not read.
        float leftLimit = 0.0f, rightLimit = 0.0f, leftLimitPoint = 0.0f, rightLimitPoint = 1.0f,
              brendPoint = 0.0f;
        int insideOutsideFlg = 1;
    };
    struct MoveData {
        std::vector<MovePoint> movePoint;
        float limitAngle = 0.0f;
    };
    static constexpr const char* NoMovePointsWarning = " : MoveData.movePoint = 0!!!";

    std::shared_ptr<eng::Material> _WaveMaterial;
    eng::Vector4 _WaveSpeed;
    eng::Ref<StartPoint> _StartPoint;

    // The start point's move data; empty without a start point.
    MoveData GetMoveData() const;

    void Start() override;
};

}  // namespace tarn
