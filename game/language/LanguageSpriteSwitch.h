// Applies the language swap to the sprite of its own object at creation.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sprite/BaseSprite.h"
#include "game/language/SpriteLocalization.h"

namespace tarn {

class LanguageSpriteSwitch : public eng::Behaviour {
  public:
    static constexpr const char* JAPANESE_SUFFIX = SpriteLocalization::JAPANESE_SUFFIX;
    static constexpr const char* ENGLISH_SUFFIX = SpriteLocalization::ENGLISH_SUFFIX;

    void Awake() override {
        eng::BaseSprite* sprite = GetComponent<eng::BaseSprite>();
        if (!sprite) {
            eng::Log::Error(gameObject()->name() +
                            ":LanguageSpriteSwitchスタートアップエラー:スプライトがありません");
            return;
        }
        SpriteLocalization::OnSpriteAwake(sprite);
    }
};

}  // namespace tarn
