// The fishing scene's effect maker: an effect is made from its template by kind, placed under a
// parent or at a point; the effect objects remove themselves.
#pragma once

#include <array>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"

namespace tarn {

class EffectManager : public Singleton<EffectManager> {
  public:
    enum class EffectType {
        Appeal = 0,
        Splash00,
        Splash01,
        Ripple,
        Spray00,
        Spray01,
        Spray02,
        Spray03,
        Spray04,
        Spray05,
        Spray06,
        Flash,
        Bubble,
        Bubble_fish,
        Bubble_fish_00,
        Num
    };

    // The effect builders by kind (the scene's templates); a kind without one makes nothing.
    std::array<std::function<eng::GameObject*()>, size_t(EffectType::Num)> m_Effect;
    eng::Ref<eng::GameObject> m_GUIEffects;  // the screen effect

    // A copy of the kind's template under parent at its position; null without a template.
    virtual eng::GameObject* callEffect(EffectType type, eng::GameObject* parent);
    // A copy of the kind's template at a position; null without a template.
    virtual eng::GameObject* callEffect_2(EffectType type, const eng::Vector3& position);
    // Shows or hides the screen effect; the speed has no effect.
    virtual void callEffect_GUI(float speed, bool active);

  private:
    eng::GameObject* Make(EffectType type);
};

}  // namespace tarn
