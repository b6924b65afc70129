// The native advert as the host describes it, and the layout the advert screen gives it.
#pragma once

#include <string>
#include <vector>

namespace tarn {

struct QbrNaviteAdItem {
    std::string adId, title, desc, source, icon;
    std::vector<std::string> imgUrlList, videoUrlList, videoRatio;
    std::string logoUrl, clickBtnTxt;
    int creativeType = 0;
    int interactionType = 0;
};

struct QbrADConfig {
    bool closeBgBtn = false, isTest = false, isTextBtn = false;
    int closeBtnWidth = 0, closeBtnHeight = 0, closePosX = 0, closePosY = 0;
};

struct QbrIconAd {
    int type = 0;
    std::string horizontal, vertical;
    int horizontal_num = 0, vertical_num = 0;
};

struct QbrNaviteAdData {
    std::vector<QbrNaviteAdItem> adList;
    int code = 0;
    QbrADConfig config;
    QbrIconAd icon;
};

// What the native advert screen shows of a record: nothing (no advert delivered, or no item), or
// the first item with its pictures. A layout whose pictures are missing falls back to none.
struct NativeAdLayout {
    enum class Kind { Nothing, NoPicture, LargePicture, Video, SmallPicture, ThreePictures };
    Kind kind = Kind::Nothing;
    std::string title, source, buttonText;
    std::vector<std::string> pictures;

    static constexpr int DeliveredCode = 200;
    static NativeAdLayout For(const QbrNaviteAdData& data);
};

}  // namespace tarn
