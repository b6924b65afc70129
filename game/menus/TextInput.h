// The player-name field: shows the stored name, opens the keyboard when touched and checks what was
// typed (length, spaces, Japanese scripts, forbidden words). An accepted name is cut to its length
// limit and becomes the player's name; a refused one changes nothing and opens the error pop-up.
// The checks are plain static functions, for any screen that takes a name.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteText;
class TouchScreenKeyboard;
}  // namespace eng

namespace tarn {

class AutoTextSetter;
class PopUp;

class TextInput : public eng::Behaviour {
  public:
    enum class InputErrorInfo { None = 0, LengthError = 1, SpaceError = 2, HalfKatakana = 3, NGWord = 4 };

    // Lengths in UTF-16 units.
    static constexpr int MixLength = 2;
    static constexpr int MaxLengthAllHalfSize = 10;
    static constexpr int MaxLengthDontHalfSize = 6;

    eng::Ref<eng::SpriteText> nameText;
    std::string inputtedName;
    std::shared_ptr<eng::TouchScreenKeyboard> keyboard;
    bool keyboardOpenFlg = false;
    InputErrorInfo inputErrorInfo = InputErrorInfo::None;
    eng::Ref<AutoTextSetter> autoTextSetter;
    std::string lengthErrorTextFileName, spaceErrorTextFileName, halfKatakanaErrorTextFileName,
        nGWordErrorTextFileName;
    eng::Ref<PopUp> errorPopUp;
    bool mUpdateFlag = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Bound to the name field's button.
    void DispKeyboard();
    void SetUpDateFlag(bool on) { mUpdateFlag = on; }
    InputErrorInfo GetInputErrorInfo() const { return inputErrorInfo; }
    void ResetInputErrorInfo();

    // --- the checks (UTF-8 in, counted in UTF-16 units) ---
    // True when the name is refused, with the reason; false leaves `error` as it was.
    static bool WordChack(const std::string& word, InputErrorInfo& error);
    // The word cut to its limit: 6 when it holds a full-width character, else 10. The length tested
    // is that of inputtedName; callers pass the same text twice.
    static std::string RemoveOutLength(const std::string& word, const std::string& inputtedName);
    static bool IsLengthCheck(const std::string& word);
    static bool IsSpace(const std::string& word);
    static bool IsHalfKatakana(const std::string& word);
    static bool IsHiragana(const std::string& word);
    static bool IsFullwidthKatakana(const std::string& word);
    static bool IsKanji(const std::string& word);
    static bool IsFullAlphabet(const std::string& word);
    static bool IsFullNumber(const std::string& word);
    static bool IsFullwidth(const std::string& word);
    static bool IsNGWord(const std::string& word);

    static std::u16string ToUtf16(const std::string& utf8);
    static std::string ToUtf8(const std::u16string& utf16);

    TARN_METHODS(TextInput, DispKeyboard);

  private:
    // The shown name: the keyboard's line while it is open, else the stored name.
    void ShowName(const std::string& name);
};

}  // namespace tarn
