// An underwater surface: when created it takes its object's renderer and tints every material with
// the course's underwater fog colour. UpdateMaterial is the one step a derived look replaces.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace tarn {

class UnderWater : public eng::Behaviour {
  public:
    eng::Ref<eng::Renderer> mRenderer;  // the object's renderer, taken at creation

    void Awake() override;
    virtual void UpdateMaterial();

  protected:
    // Sets "_FogColor0" and "_FogColor1" of every material of mRenderer to the course's underwater
    // fog colour and gives the course; false without a renderer, or (with an error line) for a
    // course outside the camera settings.
    bool TintWithCourseFog(int& course);
};

}  // namespace tarn
