// The light shafts under the surface: the course's kind of curtain, following the lure's spot while
// the view is above water and the reading view otherwise, always level at the surface.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace tarn {

class UnderWaterEffectsManager : public Singleton<UnderWaterEffectsManager> {
  public:
    eng::Ref<eng::GameObject> m_LightCurtainEffects, m_LightCurtainEffects_Little;
    eng::Ref<eng::GameObject> m_CastingHomingObject, m_ReadingHomingObject;

    void Awake() override;
    void Update() override;
};

}  // namespace tarn
