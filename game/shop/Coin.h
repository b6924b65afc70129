// A coin lying in a scene: it turns about its vertical axis and gives its coins once when
// collected. What collects it (a touch or a contact) is the scene's wiring; it calls GetCoin.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace tarn {

class Coin : public eng::Behaviour {
  public:
    int coinNum = 1;
    float rotateAngle = 360.0f;  // degrees per turn
    float rotateTime = 2.0f;     // seconds per turn
    eng::LoopType loopType = eng::LoopType::loop;
    eng::EaseType easeType = eng::EaseType::linear;
    // The "Coin" effect, played where the coin was; the scene supplies it (none: no effect).
    eng::Ref<eng::GameObject> m_CoinEffect;

    void Start() override;
    // Pays coinNum (capped, counted as earned, saved), plays the effect and removes the coin; a
    // second call, even in the same frame, does nothing.
    void GetCoin();
    bool IsGeted() const { return mIsGeted; }

    TARN_METHODS(Coin, GetCoin);

  private:
    bool mIsGeted = false;
};

}  // namespace tarn
