// The rod-up trigger: whether any collider stays inside it. The rod-button panel holds its button
// timer while it is set.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider.h"

namespace tarn {

class RodUpCollision : public eng::Behaviour {
  public:
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerStay(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;

    bool IsColliderHit() const { return mIsColliderHit; }
    void IsColliderHit(bool hit) { mIsColliderHit = hit; }

  private:
    bool mIsColliderHit = false;
};

}  // namespace tarn
