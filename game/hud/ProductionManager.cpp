/*
 * Shows the banner and starts its bounce; EndGameStartAnimation then starts a coroutine that hides
 * it after the wait. GameStartExist stays true until that coroutine finishes, and without a banner
 * GameStartAnimation does nothing.
 */
#include "game/hud/ProductionManager.h"

#include "engine/core/GameObject.h"
#include "game/screen/ScaleBouncingAnimation.h"

namespace tarn {

void ProductionManager::GameStartAnimation() {
    eng::GameObject* banner = gameStart.Get();
    if (!banner) return;
    banner->SetActive(true);
    isGameStartExist = true;
    if (auto* bounce = banner->GetComponent<ScaleBouncingAnimation>()) bounce->StartAnimation();
}

void ProductionManager::EndGameStartAnimation() {
    StartCoroutine(HideGameStart());
}

eng::Coroutine ProductionManager::HideGameStart() {
    co_await eng::WaitForSeconds{HideWaitSeconds};
    if (eng::GameObject* banner = gameStart.Get()) banner->SetActive(false);
    isGameStartExist = false;
}

}  // namespace tarn
