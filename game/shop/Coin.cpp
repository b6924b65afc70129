#include "game/shop/Coin.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"

namespace tarn {

void Coin::Start() {
    mIsGeted = false;
    // RotateAdd, not RotateTo: a turn to 360 degrees the short way would not move at all.
    eng::Tween::RotateAdd(gameObject(), eng::Vector3(0.0f, rotateAngle, 0.0f),
                          {.time = rotateTime, .easeType = easeType, .loopType = loopType});
}

void Coin::GetCoin() {
    if (mIsGeted) return;
    mIsGeted = true;
    GameManager::Instance()->AddPlayerMoney(coinNum);
    if (eng::GameObject* effect = m_CoinEffect.Get()) {
        // The effect outlives the coin: it leaves the coin's hierarchy before the coin goes.
        effect->transform()->SetParent(nullptr, true);
        effect->SetActive(true);
    }
    eng::Destroy(gameObject());
}

}  // namespace tarn
