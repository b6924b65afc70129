// Shows its object for one game language only.
#pragma once

#include "engine/core/GameObject.h"
#include "game/language/LanguageManager.h"

namespace tarn {

class LanguageSwitch : public eng::Behaviour {
  public:
    enum class Langauge { Japanese = 0, other = 1 };

    bool startup = true;
    Langauge langauge = Langauge::Japanese;

    void Awake() override {
        if (startup) SwitchLanguage();
    }
    // Active exactly when (this is a Japanese object) equals (the game language is Japanese).
    void SwitchLanguage() {
        gameObject()->SetActive((langauge == Langauge::Japanese) == LanguageManager::Instance().IsJapanese());
    }
    TARN_METHODS(LanguageSwitch, SwitchLanguage);
};

}  // namespace tarn
