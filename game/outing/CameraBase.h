// The base of every stage camera: whether it looks from under the water, and the operations the
// camera manager calls on each camera at a change. Showing and hiding goes through SetActive.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace tarn {

class CameraBase : public eng::Behaviour {
  public:
    bool m_IsUnderWaterCamera = false;
    bool IsUnderWaterCamera() const { return m_IsUnderWaterCamera; }

    virtual void UpdateImmediately() {}
    // Called on every camera at every change, so each restarts its own phase.
    virtual void PhaseInit() {}
    virtual void cameraSwing() {}
    virtual void ResetRotation(float /*rotation*/) {}
    virtual void SetActive(bool active) { gameObject()->SetActive(active); }
};

}  // namespace tarn
