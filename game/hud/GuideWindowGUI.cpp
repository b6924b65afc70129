/*
 * Sets the guide's text and icon pictures by sprite name, skipping a sprite that is not linked.
 */
#include "game/hud/GuideWindowGUI.h"

#include "engine/sprite/BaseSprite.h"

namespace tarn {

namespace {
void GuideShow(const eng::Ref<eng::BaseSprite>& sprite, const std::string& name) {
    if (eng::BaseSprite* s = sprite.Get()) s->SetSprite(name);
}
}  // namespace

void GuideWindowGUI::SetGuideText(const std::string& str) {
    GuideShow(guideText, str);
}

// Unlike the overload taking a name, this one changes the icon and leaves the text picture alone.
void GuideWindowGUI::SetGuideText() {
    GuideShow(guideIcon, GuideIconSprite);
}

void GuideManager::SetGuideText(const std::string& str) {
    GuideShow(guideText, str);
}

void GuideManager::SetGuideIcon(const std::string&) {
    GuideShow(guideIcon, GuideWindowGUI::GuideIconSprite);
}

}  // namespace tarn
