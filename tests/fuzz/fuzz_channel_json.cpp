// The host's texts: any bytes as the channel settings, a native advert or a stored sign-in week
// either read into values in their ranges or are refused; nothing reads past a list.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/ads/channel/ChannelJson.h"
#include "game/ads/channel/SignInWeek.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tarn::fuzz::QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);

    tarn::ChannelObj settings;
    tarn::ChannelJson::ReadSettings(text, settings);
    if (int(settings.initChannel) < 0 || size_t(settings.initChannel) >= tarn::ChannelNames.size())
        std::abort();
    if (int(settings.MyPlatform) < 0 || size_t(settings.MyPlatform) >= tarn::MyPlatformNames.size())
        std::abort();

    if (auto ad = tarn::ChannelJson::ReadNativeAd(text)) {
        if (ad->adList.size() > tarn::ChannelJson::MaxListItems) std::abort();
        const tarn::NativeAdLayout layout = tarn::NativeAdLayout::For(*ad);
        if (layout.pictures.size() > tarn::ChannelJson::MaxListItems) std::abort();
        if (layout.kind == tarn::NativeAdLayout::Kind::Nothing && !layout.pictures.empty()) std::abort();
    }

    if (auto week = tarn::SignInWeek::FromJson(text)) {
        if (week->size() != size_t(tarn::SignInWeek::Days)) std::abort();
        for (const tarn::SignInDate& day : *week)
            if (!tarn::SignInWeek::ParseDate(day.dateVal)) std::abort();
        const auto setup = tarn::SignInWeek::Begin(*week, *tarn::SignInWeek::ParseDate("2026-12-30"));
        for (int i = 0; i < tarn::SignInWeek::Days; ++i) (void)tarn::SignInWeek::Pressable(setup, i);
    }
    return 0;
}
