// A relay for a scene's advert buttons: each press calls the dispatcher's operation of the same name.
// Its privacy and logout buttons follow the channel settings the receiver last had when it was made.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace tarn {

class MyADEvent : public eng::Behaviour {
  public:
    // Either may be unset.
    eng::Ref<eng::GameObject> yszcBtn;
    eng::Ref<eng::GameObject> logoutBtn;

    // Read once; later settings do not move the buttons.
    void Awake() override;

    void ShowQuit();
    void ShowYszc();
    void ShowADInterstitialTest();
    void ShowADLogout();
    void ShowAd101();
    void ShowAd103();
    void ShowAd105();
    void ShowAd106();
    void ShowAd108();
    void RandAd();
    // The first scene of the build, which moves straight on to the title.
    void GotoMain();

  private:
    TARN_METHODS(MyADEvent, ShowQuit, ShowYszc, ShowADInterstitialTest, ShowADLogout, ShowAd101, ShowAd103,
                 ShowAd105, ShowAd106, ShowAd108, RandAd, GotoMain);
};

}  // namespace tarn
