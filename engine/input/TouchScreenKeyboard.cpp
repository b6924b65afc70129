#include "engine/input/TouchScreenKeyboard.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace eng {

namespace {
// The one keyboard that is open, and the last frame any keyboard was: a phone has one keyboard.
std::weak_ptr<TouchScreenKeyboard> s_OpenKeyboard;
int s_LastOpenFrame = -1;

// Drops the last whole UTF-8 character.
void DropLastCharacter(std::string& s) {
    size_t n = s.size();
    if (n == 0) return;
    --n;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xc0) == 0x80) --n;
    s.erase(n);
}
}  // namespace

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(const std::string& text) {
    if (auto old = s_OpenKeyboard.lock()) old->Close();
    std::shared_ptr<TouchScreenKeyboard> k(new TouchScreenKeyboard(text));
    // The keys of the frame that opened it (the tap, a Return) are not typed into it.
    k->m_OpenedFrame = Time::frameCount();
    s_OpenKeyboard = k;
    s_LastOpenFrame = Time::frameCount();
    return k;
}

bool TouchScreenKeyboard::visible() {
    if (auto k = s_OpenKeyboard.lock(); k && k->active()) return true;
    return s_LastOpenFrame == Time::frameCount();
}

void TouchScreenKeyboard::Poll() {
    if (m_Done || Time::frameCount() == m_OpenedFrame) return;
    s_LastOpenFrame = Time::frameCount();
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Finish(true);
        return;
    }
    std::string typed;
    for (char c : Input::inputString())
        if (c != '\n' && c != '\r' && c != '\t') typed += c;
    // The text it opened on starts selected, as a desktop field's does: the first key replaces it.
    if (m_Selected && (!typed.empty() || Input::GetKeyDown(KeyCode::Backspace))) {
        m_Text.clear();
        m_Selected = false;
        m_Text += typed;
    } else {
        m_Text += typed;
        if (Input::GetKeyDown(KeyCode::Backspace)) DropLastCharacter(m_Text);
    }
    if (Input::GetKeyDown(KeyCode::Return)) Finish(false);
}

void TouchScreenKeyboard::Close() {
    if (!m_Done) Finish(true);
}

void TouchScreenKeyboard::Finish(bool canceled) {
    m_Done = true;
    m_Canceled = canceled;
    // A cancelled keyboard hands back the text it was opened on, as a phone's does.
    if (canceled) m_Text = m_First;
    s_LastOpenFrame = Time::frameCount();
}

TouchScreenKeyboard::~TouchScreenKeyboard() = default;

}  // namespace eng
