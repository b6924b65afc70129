// The lure's rigid body. It rides kinematic on its anchor; the first touch of water after a reset
// stops it on the surface and announces the landing on the message bus.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/angler/WaterCollision.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

namespace tarn {

class BaseEventData;
class LureRopeEnd;
class WaterCollision;

class LureWaterMove : public eng::Behaviour {
  public:
    eng::Ref<LureRopeEnd> _RopeEnd;
    eng::Ref<BaseEventData> _EventLureWaterLanding;
    float mMaxVelocity = 0.0f;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    void OnTriggerEnter(eng::Collider* other) override;

    bool IsWater() const { return mIsWater; }
    WaterCollision* Water() const { return mWaterCollision.Get(); }
    // Back on the anchor at its origin, kinematic, free of constraints and dry.
    void Reset();

  private:
    void TouchWater(eng::GameObject* water);

    eng::Ref<WaterCollision> mWaterCollision;
    bool mIsWater = false;
};

}  // namespace tarn
