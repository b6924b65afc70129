// A follow rig whose view hangs below a pivot: the first camera in the rig or its children, that
// camera's transform and its parent, found when the rig is created.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/outing/AbstractTarget.h"

namespace tarn {

class PivotBasedCamera : public AbstractTarget {
  public:
    void Awake() override { CreationStep(); }

  protected:
    virtual void CreationStep();

    eng::Ref<eng::Transform> m_Cam;
    eng::Ref<eng::Transform> m_Pivot;
    eng::Ref<eng::Camera> m_Camera;
};

}  // namespace tarn
