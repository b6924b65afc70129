/*
 * Fades the end banner in and out by tweening alpha, then hands over to the catch list. Both fades
 * finish by calling EndAnime by name, and mEndAnimeFlag tells it which one has ended: the first
 * call starts the fade-out, the second opens the list and hides the banner.
 */
#include "game/hud/FishingEndGUI.h"

#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/hud/FishLogGUI.h"
#include "game/hud/TimeManage.h"

namespace tarn {

namespace {
// An alpha tween on the banner whose completion comes back by name.
void FadeEndBanner(eng::Behaviour* banner, float& alpha, float to, float time) {
    eng::TweenArgs args;
    args.time = time;
    args.easeType = eng::EaseType::linear;
    args.onComplete = "EndAnime";
    args.onCompleteTarget = banner->gameObject();
    // Stops a fade still running, so two tweens never write the same alpha.
    eng::Tween::Stop(banner->gameObject(), eng::TweenKind::Value);
    // The setter holds a reference to the banner's alpha, so the banner must outlive the tween.
    eng::Tween::ValueTo(banner->gameObject(), alpha, to, args, [&alpha](float value) { alpha = value; });
}
}  // namespace

void FishingEndGUI::OnEnable() {
    const bool extended = TimeManage::IsTimeExtension();
    if (GameManager::Instance()->GameStatus() == GameManager::GameStatusNum::Tournament || extended)
        scalingTime = m_SecondTime;
    alpha = 0.0f;
    if (extended) lastAlpha = 1.0f;
    StartFade();
}

void FishingEndGUI::StartFade() {
    FadeEndBanner(this, alpha, lastAlpha, scalingTime);
}

void FishingEndGUI::EndAnime() {
    if (!mEndAnimeFlag) {
        EndAnimationInit();
        return;
    }
    // Cleared so that the next showing begins with its fade-in again.
    mEndAnimeFlag = false;
    if (FishLogGUI* list = m_FishLogGUI.Get()) list->OpenFishLog(FishLogGUI::OpenType::LandingState);
    gameObject()->SetActive(false);
}

void FishingEndGUI::EndAnimationInit() {
    mEndAnimeFlag = true;
    alpha = 1.0f;
    lastAlpha = 0.0f;
    StartFade();
}

}  // namespace tarn
