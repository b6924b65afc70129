// The lure body's anchor on the holder. While a fish is on it hangs at the lure's fight offset.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace tarn {

class LureInfoTbl;
class LureWaterMove;

class LureRopeEnd : public eng::Behaviour {
  public:
    eng::Ref<LureWaterMove> _WaterMove;
    eng::Vector3 _DefaultLocalPosition, _DefaultLocalEulerAngles;
    eng::Ref<LureInfoTbl> m_LureInfoTbl;  // the scene's when unset

    void Start() override;
    void FixedUpdate() override;

    bool IsThrow() const { return mIsThrow; }
    void IsThrow(bool on) { mIsThrow = on; }
    // The rest pose again, kinematic, free of constraints, no longer following the body.
    void Reset();

  private:
    bool mIsThrow = false;
};

}  // namespace tarn
