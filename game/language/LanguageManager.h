// The game language, Japanese or English, chosen once per run from the device language (English for
// every device language but Japanese). It is never saved.
#pragma once

namespace tarn {

// The device-language values the game uses.
enum class SystemLanguage { Japanese, English };

class LanguageManager {
  public:
    static LanguageManager& Instance();
    // Forgets the language so the next Instance asks the device again (a new run).
    static void Reset();

    SystemLanguage inLanguage = SystemLanguage::English;

    void SetLanguage(SystemLanguage getIn) { inLanguage = getIn; }
    // Japanese becomes English, anything else Japanese.
    void ChangeLanguage() {
        inLanguage =
            inLanguage == SystemLanguage::Japanese ? SystemLanguage::English : SystemLanguage::Japanese;
    }
    bool IsJapanese() const { return inLanguage == SystemLanguage::Japanese; }
};

}  // namespace tarn
