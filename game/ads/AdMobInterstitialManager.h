// The interstitial advert manager, reduced to what the app information fills in for now.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tarn {

class AdMobInterstitialManager : public eng::Behaviour {
  public:
    static AdMobInterstitialManager* Instance() { return mInstance.Get(); }
    void Awake() override {
        if (!mInstance) mInstance = this;
    }
    std::string mAndroidAdmobID;
    std::string mTestAndroidAdmobID;

  private:
    static inline eng::Ref<AdMobInterstitialManager> mInstance;
};

}  // namespace tarn
