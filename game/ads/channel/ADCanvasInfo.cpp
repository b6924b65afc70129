/*
 * Fills scene objects from the layout chosen for the host's advert data. Unset references are
 * skipped, so a scene may wire up only some of the parts.
 */
#include "game/ads/channel/ADCanvasInfo.h"

#include "engine/sprite/SpriteText.h"

namespace tarn {

namespace {
void SetNativeAdText(const eng::Ref<eng::SpriteText>& label, const std::string& text) {
    if (eng::SpriteText* t = label.Get()) t->set_text(text);
}
void ShowNativeAdPart(const eng::Ref<eng::GameObject>& part, bool shown) {
    if (eng::GameObject* o = part.Get()) o->SetActive(shown);
}
}  // namespace

void ADCanvasInfo::showNativeAD(const QbrNaviteAdData& data) {
    NativeAdLayout layout = NativeAdLayout::For(data);
    // Data with nothing to show leaves the panel and the previous advert as they are.
    if (layout.kind == NativeAdLayout::Kind::Nothing) return;
    mShown = std::move(layout);
    SetNativeAdText(mTitle, mShown.title);
    SetNativeAdText(mSource, mShown.source);
    SetNativeAdText(mButtonText, mShown.buttonText);
    ShowNativeAdPart(mPicture, mShown.kind != NativeAdLayout::Kind::NoPicture);
    // Opened last, once the texts and the picture frame match the new advert.
    ShowNativeAdPart(mPanel, true);
}

void ADCanvasInfo::onCallNativeClose() {
    ShowNativeAdPart(mPanel, false);
}

bool ADCanvasInfo::IsOpen() const {
    const eng::GameObject* panel = mPanel.Get();
    // Looks at the panel's own flag, so an inactive parent does not make it count as closed.
    return panel && panel->activeSelf();
}

void ADCanvasIconInfo::showNativeAD(const QbrNaviteAdData& data) {
    // Only stores the layout, even an empty one; setIconShow alone changes visibility.
    mShown = NativeAdLayout::For(data);
}

void ADCanvasIconInfo::setIconShow(bool shown) {
    ShowNativeAdPart(mIcon, shown);
}

}  // namespace tarn
