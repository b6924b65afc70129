// The outing's boat. For now its position, from which the fish's active range and the sonar measure;
// the boat's driving comes with the outing code.
#pragma once

#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"

namespace tarn {

class BoatManager : public Singleton<BoatManager> {
  public:
    eng::Vector3 getPosition() const { return transform()->position(); }

    // Stand-ins for the boat's driving: the angler's stand-up stops the boat taking the stick.
    void setCasting(bool casting) { mIsCasting = casting; }
    bool IsCasting() const { return mIsCasting; }
    void resetParam() {}

  private:
    bool mIsCasting = false;
};

}  // namespace tarn
