// The banner advert manager, reduced to what the app information fills in for now.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tarn {

class AdmobRectangleManager : public eng::Behaviour {
  public:
    static AdmobRectangleManager* Instance() { return mInstance.Get(); }
    void Awake() override {
        if (!mInstance) mInstance = this;
    }
    void OnEnable() override;
    std::string AndroidBannerUnitId;
    std::string mTestAndroidAdmobID;

  private:
    static inline eng::Ref<AdmobRectangleManager> mInstance;
    bool mFirstEnable = true;
};

}  // namespace tarn
