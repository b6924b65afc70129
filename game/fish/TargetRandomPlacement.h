// Jitters a point of the fight grid around its home position so that the hooked fish's
// destinations vary; offsets never build up, every call starts from home.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace tarn {

class TargetRandomPlacement : public eng::Behaviour {
  public:
    eng::Vector3 m_RandomXYZ;  // the largest offset on each axis, local units

    void Start() override;
    void randomLocalPosition();
    const eng::Vector3& HomePosition() const { return mLoacalInitPosition; }

  private:
    eng::Vector3 mLoacalInitPosition;
    bool mStarted = false;
};

}  // namespace tarn
