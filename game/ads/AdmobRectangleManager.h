// The rectangle advert shown over boards and while loading. This channel loads none: the manager
// keeps the unit ids the app information gives it and the flags the screens set.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tarn {

class AdmobRectangleManager : public eng::Behaviour {
  public:
    static AdmobRectangleManager* Instance() { return mInstance.Get(); }
    void Awake() override;
    void OnEnable() override;

    std::string AndroidBannerUnitId;
    std::string mTestAndroidAdmobID;
    bool isReadyAdRectangle = false;
    bool LoadFlag = false;

    // Reads the test-id flag and loads nothing.
    void requestBanner();
    void show() {}
    void hide() {}
    bool IsRectangleReady() const { return isReadyAdRectangle; }
    void OnAdRectangleLoaded() { isReadyAdRectangle = true; }
    void FailureAdRectangleLoaded() { isReadyAdRectangle = false; }
    bool ReserveFlag() const { return reserveFlag; }
    void ReserveFlag(bool on) {
        reserveFlag = on;
        if (on) LoadFlag = true;
    }
    void ShowLoading() { LoadFlag = true; }
    void setAndroidBannerUnitId(const std::string& id) { AndroidBannerUnitId = id; }
    void setTestAndroidAdmobID(const std::string& id) { mTestAndroidAdmobID = id; }

  private:
    static inline eng::Ref<AdmobRectangleManager> mInstance;
    bool mFirstEnable = true;
    bool reserveFlag = false;
};

}  // namespace tarn
