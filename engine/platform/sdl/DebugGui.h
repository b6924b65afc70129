// The debug overlays of the GUI facade drawn by Dear ImGui. The facade keeps the input and decides
// the clicks; ImGui only paints: each frame the recorded calls are replayed onto its foreground draw
// list (boxes and buttons as bordered rectangles, text at the call's size and colour) and rendered
// over the frame that is bound. One context lives from the window's opening to its closing.
#pragma once

#include <string>

struct ImGuiContext;
struct ImFont;

namespace eng::sdl {

class DebugGui {
  public:
    DebugGui() = default;
    ~DebugGui();
    DebugGui(const DebugGui&) = delete;
    DebugGui& operator=(const DebugGui&) = delete;

    // Starts ImGui for an SDL window with a current OpenGL 3.3 context. fontFile is the font the
    // window already draws with (with Japanese glyphs); empty or unusable, ImGui's own Latin font.
    // False with a log line when ImGui cannot draw here.
    bool Open(void* sdlWindow, void* glContext, const std::string& fontFile);
    // Draws the latest GUI pass into the bound frame buffer of width x height pixels (nothing when the
    // pass drew nothing).
    void Draw(int width, int height);
    void Close();
    bool isOpen() const { return m_Context != nullptr; }

  private:
    bool LoadFont(const std::string& fontFile);
    // Bakes the font on first use; false (logged, closed) when none can be built.
    bool EnsureFont();

    ImGuiContext* m_Context = nullptr;
    ImFont* m_Font = nullptr;
    std::string m_FontFile;
    bool m_Sdl = false, m_Gl = false;
};

}  // namespace eng::sdl
