/*
 * Turns the various interstitial calls into one dispatcher request, whatever arguments they carry.
 * Both a closed advert and a failed load lead straight to another request.
 */
#include "game/ads/AdMobInterstitialManager.h"

#include "engine/core/Log.h"
#include "game/ads/MyADManager.h"
#include "game/core/GameManager.h"

namespace tarn {

void AdMobInterstitialManager::Awake() {
    // The first instance stays across scene loads; a later one destroys its whole game object.
    if (mInstance && mInstance.Get() != this) {
        eng::Destroy(gameObject());
        return;
    }
    mInstance = this;
    eng::DontDestroyOnLoad(gameObject());
}

bool AdMobInterstitialManager::IsLoaded() const {
    // Each call logs an error and answers false, whatever the flags say.
    eng::Log::Error("広告が読み込めていません");
    return false;
}

void AdMobInterstitialManager::requestInterstitial() {
    if (MyADManager* ads = MyADManager::Instance()) ads->ShowAD(MyADManager::MyAdType::ADInterstitial);
}

void AdMobInterstitialManager::show(bool) {
    requestInterstitial();
}

void AdMobInterstitialManager::show_Action(eng::GameObject*, const std::string&, bool) {
    requestInterstitial();
}

void AdMobInterstitialManager::HandleAdClosed() {
    if (GameManager* game = GameManager::Find()) game->CloseInterstitial = true;
    isRequest = false;
    if (eng::GameObject* target = callObject.Get(); target && !callMessage.empty())
        target->SendMessage(callMessage);
    // Cleared after the message is sent, so a SetNextRequest made while handling that message does
    // not survive.
    isRequestNextAd = false;
    m_showInterstitial = false;
    requestInterstitial();
}

void AdMobInterstitialManager::HandleFailedToLoad() {
    isRequest = false;
    requestInterstitial();
}

void AdMobInterstitialManager::requestInterstitialios(const std::string&) {
    m_showing = false;
    requestInterstitial();
}

}  // namespace tarn
