/*
 * Ties a button's press to a random placement. Awake must find the button before OnEnable can
 * listen to it, and the handler id records whether a listener is registered.
 */
#include "game/ads/TryGetRandAd.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/sprite/SpriteButton.h"
#include "game/ads/MyADManager.h"

namespace tarn {

void TryGetRandAd::Awake() {
    _button = gameObject()->GetComponent<eng::SpriteButton>();
    if (!_button.Get()) eng::Log::Warning("TryGetRandAd: no button on " + gameObject()->name());
}

void TryGetRandAd::OnEnable() {
    eng::SpriteButton* button = _button.Get();
    // An id of 0 or more means already listening; a second handler would show two placements per
    // press.
    if (!button || mHandler >= 0) return;
    // The handler holds a Ref and checks it on each press, as the button may outlive this
    // component.
    eng::Ref<TryGetRandAd> self(this);
    mHandler = button->AddHandler(eng::SpriteButton::Event::Down, [self](eng::SpriteButton* source) {
        if (TryGetRandAd* rand = self.Get()) rand->ShowAdRand(source);
    });
}

void TryGetRandAd::OnDisable() {
    if (eng::SpriteButton* button = _button.Get(); button && mHandler >= 0) button->RemoveHandler(mHandler);
    // Reset even when the button is gone, so the next enable can register again.
    mHandler = -1;
}

void TryGetRandAd::ShowAdRand(eng::SpriteButton*) {
    MyADManager::Instance()->ShowPlacement(MyADManager::RandomPlacement(eng::Random::Range(0, 5)));
}

}  // namespace tarn
