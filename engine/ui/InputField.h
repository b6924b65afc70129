// A one-line canvas text field. A tap focuses it; while focused it takes the text typed each frame
// (Input::inputString), Backspace deletes the last character and Return ends the edit, as does a
// press anywhere else. The limit counts characters as 16-bit units, the way the game's own name
// rules count them; a character that would go past it is dropped whole.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace eng::ui {

class InputField : public Behaviour, public IPointerHandler {
  public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Pin, Password };

    const std::string& text() const { return m_Text; }
    // Cut to the limit and filtered by the content type; onValueChanged fires when it changes.
    void set_text(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    // 0: no limit.
    int characterLimit() const { return m_Limit; }
    void set_characterLimit(int limit);
    ContentType contentType() const { return m_ContentType; }
    void set_contentType(ContentType t);
    bool interactable() const { return m_Interactable; }
    void set_interactable(bool on) { m_Interactable = on; }
    // The text element that shows the field's text (masked for passwords).
    Text* textComponent() const { return m_TextComponent.Get(); }
    void set_textComponent(Text* t);

    bool isFocused() const { return m_Focused; }
    void ActivateInputField();
    // Ends the edit (onEndEdit fires) when focused.
    void DeactivateInputField();

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    bool HandlesPress() const override { return m_Interactable; }
    void OnPointerClick(const PointerEventData&) override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }
    void Update() override;
    void OnDisable() override { DeactivateInputField(); }

    // Length in UTF-16 units.
    static int Utf16Length(const std::string& utf8);

  private:
    std::string Filter(const std::string& text) const;
    bool Accepts(const std::string& current, const std::string& ch) const;
    void Change(const std::string& text, bool notify);
    void Backspace();
    void RefreshDisplay();

    std::string m_Text;
    int m_Limit = 0;
    ContentType m_ContentType = ContentType::Standard;
    bool m_Interactable = true;
    bool m_Focused = false;
    Ref<Text> m_TextComponent;
};

}  // namespace eng::ui
