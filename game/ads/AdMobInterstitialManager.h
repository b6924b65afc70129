// The interstitial advert manager: every request goes to the host through the advert dispatcher
// (in its test form); the host shows the advert itself, so the flags here only follow the calls.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace tarn {

class AdMobInterstitialManager : public eng::Behaviour {
  public:
    static AdMobInterstitialManager* Instance() { return mInstance.Get(); }

    std::string mAndroidAdmobID;
    std::string mTestAndroidAdmobID;
    bool m_showing = false;
    bool m_showInterstitial = false;
    bool isRequest = false;
    bool isRequestNextAd = false;
    eng::Ref<eng::GameObject> callObject;
    std::string callMessage;

    // No advert is ever loaded here: the host holds it.
    bool IsLoaded() const;
    void AndroidAdmobID(const std::string& id) { mAndroidAdmobID = id; }
    void testAndroidAdmobID(const std::string& id) { mTestAndroidAdmobID = id; }
    bool Showing() const { return m_showing; }
    void Showing(bool on) { m_showing = on; }
    bool ShowInterstitial() const { return m_showInterstitial; }

    void requestInterstitial();
    void show(bool banner);
    void show_Action(eng::GameObject* obj, const std::string& message, bool banner);
    void HandleAdClosed();
    void HandleFailedToLoad();
    void requestInterstitialios(const std::string& text);
    void ShowOn(const std::string&) { m_showing = true; }
    void ShowOff(const std::string&) { m_showing = false; }
    void SetNextRequest() { isRequestNextAd = true; }

    void Awake() override;

  private:
    static inline eng::Ref<AdMobInterstitialManager> mInstance;
    TARN_METHODS(AdMobInterstitialManager, requestInterstitial, HandleAdClosed, HandleFailedToLoad, ShowOn,
                 ShowOff, SetNextRequest);
};

}  // namespace tarn
