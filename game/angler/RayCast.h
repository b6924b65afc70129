// A ray probe on a marker of an angler's rig: does a ray along the marker's forward or up axis (or
// against it) hit the probe's layers within a length?
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace tarn {

class RayCast : public eng::Behaviour {
  public:
    // The layers that count as a hit; set in the scene.
    int mask = 0;

    // Along the forward axis, or against it when isRevers; rayDist may be infinite.
    bool forwardRay(float rayDist, bool isRevers) const;
    bool upRay(float rayDist, bool isRevers) const;

  private:
    bool Probe(const eng::Vector3& axis, float rayDist, bool isRevers) const;
};

}  // namespace tarn
