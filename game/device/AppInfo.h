// The figures by which screens adapt to the screen: the interface camera's render resolution, the
// design resolution of the app data table and their ratio, all taken once at creation.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vector2.h"
#include "game/core/Singleton.h"

namespace tarn {

class TableJsonReader;

class BaseExcelData {
  public:
    virtual ~BaseExcelData() = default;
    virtual void Init() {}
};

// The app data table "Data/AppInfo".
class AppExcelData : public BaseExcelData {
  public:
    eng::Vector2 _BaseResolution = eng::Vector2(960, 540);
    std::string _iPhoneAdmobID, _iPadAdmobID, _AndroidAdmobID;
    std::string _iPhoneAdmobInterstitialID, _iPadAdmobInterstitialID, _AndroidAdmobInterstitialID;
    std::string test_iPhoneAdmobID, test_iPadAdmobID, test_AndroidAdmobID;
    std::string test_iPhoneAdmobInterstitialID, test_iPadAdmobInterstitialID, test_AndroidAdmobInterstitialID;

    const eng::Vector2& BaseResolution() const { return _BaseResolution; }
    const std::string& AndroidAdmobID() const { return _AndroidAdmobID; }
    const std::string& AndroidAdmobInterstitialID() const { return _AndroidAdmobInterstitialID; }
    const std::string& testAndroidAdmobID() const { return test_AndroidAdmobID; }
    const std::string& testAndroidAdmobInterstitialID() const { return test_AndroidAdmobInterstitialID; }

    static constexpr const char* AssetPath = "Data/AppInfo";
    static constexpr const char* UnreadableText =
        "the app data table could not be read; the interface keeps 960x540";
    // A bad base resolution or advert id leaves its default with a log line.
    void Read(TableJsonReader& r, const nlohmann::json& json);
};

class AppInfo : public Singleton<AppInfo> {
  public:
    void Awake() override;

    const eng::Vector2& NativeResolution() const { return mNativeResolution; }
    const eng::Vector2& BaseResolution() const { return mData._BaseResolution; }
    const eng::Vector2& ResolutionScale() const { return mResolutionScale; }
    float ResolutionScaleMin() const { return mResolutionScaleMin; }
    float ResolutionScaleMax() const { return mResolutionScaleMax; }
    const AppExcelData& Data() const { return mData; }

    void getRectangleID();
    void getInterstitialID();

  private:
    AppExcelData mData;
    eng::Vector2 mNativeResolution;
    eng::Vector2 mResolutionScale = eng::Vector2(1, 1);
    float mResolutionScaleMin = 1;
    float mResolutionScaleMax = 1;
};

}  // namespace tarn
