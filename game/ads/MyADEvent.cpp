/*
 * Passes button presses on to the dispatcher and holds no state beyond its two button references.
 * Visibility is settled in Awake, so the receiver must already hold its settings by then.
 */
#include "game/ads/MyADEvent.h"

#include "engine/core/SceneManager.h"
#include "game/ads/MyADManager.h"
#include "game/ads/channel/ClientIdeMessage.h"

namespace tarn {

void MyADEvent::Awake() {
    const ClientIdeMessage* receiver = ClientIdeMessage::Instance();
    // No receiver counts as not allowed, so the button is hidden.
    if (eng::GameObject* o = yszcBtn.Get()) o->SetActive(receiver && receiver->ysclBtn);
    if (eng::GameObject* o = logoutBtn.Get()) o->SetActive(receiver && receiver->showLogout);
}

void MyADEvent::ShowQuit() {
    MyADManager::Instance()->ShowQuit();
}

void MyADEvent::ShowYszc() {
    MyADManager::Instance()->ShowYszc();
}

void MyADEvent::ShowADInterstitialTest() {
    MyADManager::Instance()->ShowADInterstitialTest();
}

void MyADEvent::ShowADLogout() {
    MyADManager::Instance()->ShowADLogout();
}

void MyADEvent::ShowAd101() {
    MyADManager::Instance()->ShowAd101();
}

void MyADEvent::ShowAd103() {
    MyADManager::Instance()->ShowAd103();
}

void MyADEvent::ShowAd105() {
    MyADManager::Instance()->ShowAd105();
}

void MyADEvent::ShowAd106() {
    MyADManager::Instance()->ShowAd106();
}

void MyADEvent::ShowAd108() {
    MyADManager::Instance()->ShowAd108();
}

void MyADEvent::RandAd() {
    // This press may show nothing, since the dispatcher draws first and only some draws lead to
    // placement 105.
    MyADManager::Instance()->ShowAdByRandom();
}

void MyADEvent::GotoMain() {
    // Loads by build index, not by name.
    eng::SceneManager::LoadScene(0);
}

}  // namespace tarn
