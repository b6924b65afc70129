/*
 * Holds changed text back until Commit cuts it to the character limit and raises the version.
 */
#include "engine/sprite/SpriteText.h"

namespace eng {

namespace {
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
}  // namespace

size_t Utf8Length(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if (!IsContinuation(c)) ++n;
    return n;
}

std::string Utf8Prefix(const std::string& text, size_t n) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
        // The cut falls on a character's first byte: one character of "aé" (three bytes) ends at
        // byte 1.
        if (count == n) return text.substr(0, i);
        ++count;
    }
    return text;
}

void SpriteText::set_text(const std::string& text) {
    // Text cut by the limit differs from the displayed copy, so setting it again commits it anew.
    if (text == m_Text && !m_Dirty && text == m_Displayed) return;
    m_Text = text;
    m_Dirty = true;
}

void SpriteText::Commit() {
    m_Displayed = m_MaxChars > 0 ? Utf8Prefix(m_Text, size_t(m_MaxChars)) : m_Text;
    m_Dirty = false;
    ++m_Version;
}

void SpriteText::LateUpdate() {
    if (m_Dirty) Commit();
}

}  // namespace eng
