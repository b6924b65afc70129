// The desktop front end: an SDL window with an OpenGL 3.3 context, the GL renderer and the SDL sound
// device installed into the running engine, and the window's events turned into the game's input.
// The left mouse button is touch 0, real touches keep their own ids, Escape (and Backspace outside
// a text field) is the back key, and typed text reaches input fields. The debug GUI is drawn by Dear
// ImGui, started with the window and ended with it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/sdl/DebugGui.h"

namespace eng::sdl {

class GlRenderer;

class SdlPlatform {
  public:
    struct Options {
        int width = 1280;
        int height = 720;
        std::string title = "Tarn";
        bool audio = true;
        bool visible = true;  // tests draw into a hidden window
        // Draws with no window on any display (headless screenshots): SDL's offscreen driver over
        // EGL, else a hidden window where a display exists.
        bool offscreen = false;
        // Each shown frame stays readable after its swap (a screenshot after the run, tests that read
        // the last frame); it costs a copy of the frame, so only those who read ask for it.
        bool keepShownFrame = false;
    };

    SdlPlatform() = default;
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Opens the window for the current engine; false with a log line when no window can be made,
    // and for a visible window when there is no display to show it on.
    bool Open(const Options& options);
    // Feeds the events that arrived; false once the window has been closed. The engine's input
    // phase does this every frame, after the input of the last frame has been aged.
    bool PumpEvents();
    bool closed() const { return m_Closed; }
    // Shows the finished frame (the engine's end-of-frame hook does this).
    void Present();
    void Close();

    bool isOpen() const { return m_Window != nullptr; }
    GlRenderer* renderer() const { return m_Renderer; }

  private:
    bool OpenOn(const char* driver, const Options& options);
    void Resize();
    int TouchId(int64_t finger, bool create);
    void Handle(const void* event);

    void* m_Window = nullptr;          // SDL_Window
    void* m_Context = nullptr;         // SDL_GLContext
    GlRenderer* m_Renderer = nullptr;  // owned by the render system
    std::unique_ptr<DebugGui> m_DebugGui;
    int m_PresentHook = 0;
    int m_InputHook = 0;
    bool m_Closed = false;
    bool m_Minimized = false;
    bool m_MouseDown = false;
    std::map<int64_t, int> m_Touches;  // SDL finger id → the game's touch id
    bool m_VideoStarted = false;
    bool m_FirstShown = false;
    long long m_OpenedAtMs = 0;  // since the process started
};

}  // namespace eng::sdl
