/*
 * Takes typed characters into a text field's string, filters them and keeps a linked Text in step.
 * Typing, erasing and the text setters all meet in Change, which stores the string, redraws it and
 * then fires onValueChanged if asked. Accepts judges one character against the text before it, and
 * both Filter and Update rely on it. Text is handled as whole UTF-8 characters, so erasing never
 * splits one. Update does nothing until ActivateInputField has set the focus.
 */
#include "engine/ui/InputField.h"

#include <cctype>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace eng::ui {

namespace {

// Splits UTF-8 into characters; a stray byte is a character of its own.
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: 0xC3 >> 5 is 6, so two bytes. The final 1 catches stray
        // continuation bytes and keeps the loop moving.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the string yields just the bytes that are left.
        if (i + n > s.size()) n = s.size() - i;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

bool IsDigit(const std::string& ch) {
    return ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9';
}

}  // namespace

int InputField::Utf16Length(const std::string& utf8) {
    int n = 0;
    // Four-byte characters lie beyond U+FFFF and take a surrogate pair in UTF-16, hence 2.
    for (const std::string& ch : Characters(utf8)) n += ch.size() == 4 ? 2 : 1;
    return n;
}

bool InputField::Accepts(const std::string& current, const std::string& ch) const {
    if (ch == "\n" || ch == "\r" || ch == "\b") return false;
    if (m_Limit > 0 && Utf16Length(current) + Utf16Length(ch) > m_Limit) return false;
    switch (m_ContentType) {
        case ContentType::Standard:
        case ContentType::Password:
            return true;
        case ContentType::Pin:
            return IsDigit(ch);
        case ContentType::IntegerNumber:
            return IsDigit(ch) || (ch == "-" && current.empty());
        case ContentType::DecimalNumber:
            return IsDigit(ch) || (ch == "-" && current.empty()) ||
                   (ch == "." && current.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return ch.size() == 1 && std::isalnum(static_cast<unsigned char>(ch[0]));
    }
    return false;
}

std::string InputField::Filter(const std::string& text) const {
    std::string out;
    // Each character is tested against what has been kept so far, not the raw input: for an
    // integer field "a-5" becomes "-5", since the minus still comes first once "a" is dropped.
    for (const std::string& ch : Characters(text))
        if (Accepts(out, ch)) out += ch;
    return out;
}

void InputField::Change(const std::string& text, bool notify) {
    // Unchanged text fires no event, so a listener that sets the same text again does not loop.
    if (text == m_Text) return;
    m_Text = text;
    RefreshDisplay();
    if (notify) onValueChanged.Invoke(m_Text);
}

void InputField::set_text(const std::string& text) {
    Change(Filter(text), true);
}
void InputField::SetTextWithoutNotify(const std::string& text) {
    Change(Filter(text), false);
}

void InputField::set_characterLimit(int limit) {
    m_Limit = limit < 0 ? 0 : limit;
    set_text(m_Text);
}

void InputField::set_contentType(ContentType t) {
    m_ContentType = t;
    set_text(m_Text);
    // Needed even after set_text: if the text passes the new filter unchanged, Change returns
    // early and the masking would not switch.
    RefreshDisplay();
}

void InputField::set_textComponent(Text* t) {
    m_TextComponent = t;
    RefreshDisplay();
}

void InputField::RefreshDisplay() {
    Text* t = m_TextComponent.Get();
    if (!t) return;
    if (m_ContentType == ContentType::Password) {
        // One asterisk per character, not per byte.
        t->set_text(std::string(Characters(m_Text).size(), '*'));
    } else {
        t->set_text(m_Text);
    }
}

void InputField::ActivateInputField() {
    if (!m_Interactable || m_Focused) return;
    m_Focused = true;
    EventSystem::SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!m_Focused) return;
    // Cleared before the selection changes and listeners run, so a nested call, such as one
    // through OnDeselect, stops at the guard and onEndEdit fires once.
    m_Focused = false;
    if (EventSystem::currentSelectedGameObject() == gameObject()) EventSystem::SetSelectedGameObject(nullptr);
    onEndEdit.Invoke(m_Text);
}

void InputField::Backspace() {
    std::vector<std::string> chars = Characters(m_Text);
    if (chars.empty()) return;
    chars.pop_back();  // a whole character, never half of one
    std::string out;
    for (const auto& c : chars) out += c;
    Change(out, true);
}

void InputField::Update() {
    if (!m_Focused) return;
    std::string typed;
    for (const std::string& ch : Characters(Input::inputString())) {
        if (ch == "\b") {
            if (!typed.empty()) {
                // Pending characters go in first so that the backspace removes the latest of them.
                Change(m_Text + typed, true);
                typed.clear();
            }
            Backspace();
        } else if (ch == "\n" || ch == "\r") {
            if (!typed.empty()) Change(m_Text + typed, true);
            DeactivateInputField();
            // Characters after the line break in the same frame are dropped.
            return;
        } else if (Accepts(m_Text + typed, ch)) {
            // The test includes the pending characters, so the limit and the single decimal point
            // also hold within one frame's input.
            typed += ch;
        }
    }
    if (!typed.empty()) Change(m_Text + typed, true);
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

}  // namespace eng::ui
