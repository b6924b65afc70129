// Sprites that carry words come in "_jp"/"_en" pairs; every plain sprite swaps to the game
// language's variant as the last step of its creation.
#pragma once

#include <string>

namespace eng {
class BaseSprite;
}  // namespace eng

namespace tarn {

class SpriteLocalization {
  public:
    static constexpr const char* JAPANESE_SUFFIX = "_jp";
    static constexpr const char* ENGLISH_SUFFIX = "_en";

    // The name of the game language's variant; true when it differs from the given one.
    static bool MakeLocalizedSpriteName(const std::string& spriteName, std::string& localizedSpriteName);
    static void OnSpriteAwake(eng::BaseSprite* sprite);
    static void SetSpriteWrapper(eng::BaseSprite* sprite, const std::string& newSpriteName);
    // Makes every plain and animated sprite call OnSpriteAwake at its creation.
    static void Install();
};

}  // namespace tarn
