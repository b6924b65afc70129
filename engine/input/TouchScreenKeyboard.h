// The on-screen keyboard a phone opens over a text: on the desktop the typed text, Backspace and
// Return of the frames it is open stand in for the phone's keys. A field opens it on its text and
// polls `done` and `text`; Return finishes, Escape (the back key) cancels and keeps the first text.
// The first text starts selected: the first typed key (or Backspace) replaces it.
#pragma once

#include <memory>
#include <string>

namespace eng {

class TouchScreenKeyboard {
  public:
    // Opens a keyboard on `text`; the one opened before, if still open, is closed as cancelled.
    static std::shared_ptr<TouchScreenKeyboard> Open(const std::string& text);
    // A keyboard is taking the keys this frame (or closed during it): the back key and Backspace
    // belong to it, not to the screens behind.
    static bool visible();

    // Reads this frame's keys; the holder calls it once per frame before looking at done.
    void Poll();
    bool done() const { return m_Done; }
    bool wasCanceled() const { return m_Canceled; }
    bool active() const { return !m_Done; }
    const std::string& text() const { return m_Text; }
    void set_text(const std::string& text) { m_Text = text; }
    // Closes it without a result (cancelled).
    void Close();

    ~TouchScreenKeyboard();

  private:
    explicit TouchScreenKeyboard(std::string text) : m_Text(text), m_First(std::move(text)) {}
    void Finish(bool canceled);

    std::string m_Text, m_First;
    bool m_Done = false, m_Canceled = false;
    bool m_Selected = true;
    int m_OpenedFrame = -1;
};

}  // namespace eng
