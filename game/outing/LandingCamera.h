// The view of the landed fish: a child of the angler, 3 m in front of it at 1 m height, facing it.
#pragma once

#include "engine/math/Vector3.h"
#include "game/outing/CameraBase.h"

namespace tarn {

class LandingCamera : public CameraBase {
  public:
    static constexpr eng::Vector3 LocalPosition{0.0f, 1.0f, 3.0f};
    static constexpr eng::Vector3 LocalAngles{0.0f, 180.0f, 0.0f};

    void Start() override;
    void OnEnable() override;

  private:
    void FollowAngler();
};

}  // namespace tarn
