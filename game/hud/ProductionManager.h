// The "game start" banner: shown with a scale bounce, then gone a second after the bounce ends.
#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace tarn {

class ProductionManager : public Singleton<ProductionManager> {
  public:
    static constexpr float HideWaitSeconds = 1.0f;

    eng::Ref<eng::GameObject> gameStart;  // carries a ScaleBouncingAnimation telling us its end
    bool GameStartExist() const { return isGameStartExist; }

    void GameStartAnimation();
    void EndGameStartAnimation();

    TARN_METHODS(ProductionManager, GameStartAnimation, EndGameStartAnimation);

  private:
    eng::Coroutine HideGameStart();
    bool isGameStartExist = false;
};

}  // namespace tarn
