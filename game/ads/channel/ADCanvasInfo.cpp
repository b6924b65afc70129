#include "game/ads/channel/ADCanvasInfo.h"

#include "engine/sprite/SpriteText.h"

namespace tarn {

namespace {
void SetText(const eng::Ref<eng::SpriteText>& label, const std::string& text) {
    if (eng::SpriteText* t = label.Get()) t->set_text(text);
}
void Show(const eng::Ref<eng::GameObject>& part, bool shown) {
    if (eng::GameObject* o = part.Get()) o->SetActive(shown);
}
}  // namespace

void ADCanvasInfo::showNativeAD(const QbrNaviteAdData& data) {
    NativeAdLayout layout = NativeAdLayout::For(data);
    if (layout.kind == NativeAdLayout::Kind::Nothing) return;
    mShown = std::move(layout);
    SetText(mTitle, mShown.title);
    SetText(mSource, mShown.source);
    SetText(mButtonText, mShown.buttonText);
    Show(mPicture, mShown.kind != NativeAdLayout::Kind::NoPicture);
    Show(mPanel, true);
}

void ADCanvasInfo::onCallNativeClose() {
    Show(mPanel, false);
}

bool ADCanvasInfo::IsOpen() const {
    const eng::GameObject* panel = mPanel.Get();
    return panel && panel->activeSelf();
}

void ADCanvasIconInfo::showNativeAD(const QbrNaviteAdData& data) {
    mShown = NativeAdLayout::For(data);
}

void ADCanvasIconInfo::setIconShow(bool shown) {
    Show(mIcon, shown);
}

}  // namespace tarn
