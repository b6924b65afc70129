// The native advert screen: a panel that shows the host's advert (its title, its source and the
// button text, with a picture frame for the layouts that have one) until it is closed.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/ads/channel/QbrNaviteAdData.h"

namespace eng {
class SpriteText;
}

namespace tarn {

class ADCanvasInfo : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> mPanel;
    eng::Ref<eng::SpriteText> mTitle;
    eng::Ref<eng::SpriteText> mSource;
    eng::Ref<eng::SpriteText> mButtonText;
    eng::Ref<eng::GameObject> mPicture;

    void showNativeAD(const QbrNaviteAdData& data);
    void onCallNativeClose();
    const NativeAdLayout& Shown() const { return mShown; }
    bool IsOpen() const;

  private:
    NativeAdLayout mShown;
    TARN_METHODS(ADCanvasInfo, onCallNativeClose);
};

// The native icon advert: an icon object the host shows, hides and fills.
class ADCanvasIconInfo : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> mIcon;

    void showNativeAD(const QbrNaviteAdData& data);
    void setIconShow(bool shown);
    void onCallNativeClose() { setIconShow(false); }
    const NativeAdLayout& Shown() const { return mShown; }

  private:
    NativeAdLayout mShown;
};

}  // namespace tarn
