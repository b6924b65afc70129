/*
 * Swaps the language suffix at the end of a sprite name to match the game language, either when a
 * sprite awakes or when a new name is set through the wrapper. Names without either suffix pass
 * through unchanged.
 */
#include "game/language/SpriteLocalization.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sprite/Sprite.h"
#include "game/language/LanguageManager.h"

namespace tarn {

namespace {
bool EndsWith(const std::string& s, const char* suffix) {
    const std::string tail(suffix);
    // The size test comes first, since for a shorter name the subtraction would wrap around and
    // compare would throw.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

bool SpriteLocalization::MakeLocalizedSpriteName(const std::string& spriteName,
                                                 std::string& localizedSpriteName) {
    const bool japanese = LanguageManager::Instance().IsJapanese();
    if (EndsWith(spriteName, JAPANESE_SUFFIX) && !japanese) {
        // Cuts exactly three characters, so both suffixes must be that long. A swapped name
        // already fits the language, so a second pass changes nothing.
        localizedSpriteName = spriteName.substr(0, spriteName.size() - 3) + ENGLISH_SUFFIX;
        return true;
    }
    if (EndsWith(spriteName, ENGLISH_SUFFIX) && japanese) {
        localizedSpriteName = spriteName.substr(0, spriteName.size() - 3) + JAPANESE_SUFFIX;
        return true;
    }
    localizedSpriteName = spriteName;
    return false;
}

void SpriteLocalization::OnSpriteAwake(eng::BaseSprite* sprite) {
    if (!sprite) return;
    std::string name;
    if (auto current = sprite->CurrentSpriteName()) {
        name = *current;
    } else {
        eng::Log::Error("sprite = " + sprite->gameObject()->name());
    }
    std::string localized;
    if (MakeLocalizedSpriteName(name, localized)) sprite->SetSprite(localized);
}

void SpriteLocalization::SetSpriteWrapper(eng::BaseSprite* sprite, const std::string& newSpriteName) {
    if (!sprite) return;
    std::string localized;
    MakeLocalizedSpriteName(newSpriteName, localized);
    // Set even when no suffix was swapped, because the caller's new name still has to be shown.
    sprite->SetSprite(localized);
}

void SpriteLocalization::Install() {
    eng::Sprite::SetAwakeHook([](eng::Sprite* sprite) { OnSpriteAwake(sprite); });
}

}  // namespace tarn
