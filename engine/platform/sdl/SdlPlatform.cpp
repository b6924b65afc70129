#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/platform/sdl/DebugGui.h"
#include "engine/platform/sdl/GlApi.h"
#include "engine/platform/sdl/GlRenderer.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/render/RenderSystem.h"
#include "engine/sprite/SpriteCamera.h"
#include "engine/ui/InputField.h"

namespace eng::sdl {

namespace {
// The process's start, as near as the program can take it: when the statics are made, before main.
const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();

long long MsSinceProcessStart() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 kProcessStart)
        .count();
}

KeyCode KeyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_w:
            return KeyCode::W;
        case SDLK_a:
            return KeyCode::A;
        case SDLK_s:
            return KeyCode::S;
        case SDLK_d:
            return KeyCode::D;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_F1:
            return KeyCode::F1;
        case SDLK_F2:
            return KeyCode::F2;
        case SDLK_F3:
            return KeyCode::F3;
        case SDLK_F4:
            return KeyCode::F4;
        default:
            return KeyCode::None;
    }
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

bool AnyFieldFocused() {
    if (TouchScreenKeyboard::visible()) return true;
    for (ui::InputField* f : FindObjectsOfType<ui::InputField>())
        if (f->isFocused()) return true;
    return false;
}
}  // namespace

SdlPlatform::~SdlPlatform() {
    Close();
}

bool SdlPlatform::Open(const Options& options) {
    if (!options.offscreen) return OpenOn(nullptr, options);
    if (OpenOn("offscreen", options)) return true;
    // No EGL device for the offscreen driver: a hidden window on a display draws the same frames.
    if (!HasDisplay()) return false;
    Log::Info("window: drawing into a hidden window instead");
    return OpenOn(nullptr, options);
}

bool SdlPlatform::OpenOn(const char* driver, const Options& options) {
    // Touches stay touches and the mouse stays the mouse: no made-up events of the other kind.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A window that a player is to see needs a display; without one SDL would run on in a driver that
    // shows nothing, and the player would wait at a window that never appears. SDL_VIDEODRIVER, when
    // set, is the operator's choice and is kept.
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    const bool mustShow = options.visible && !options.offscreen && !(chosen && *chosen);
    if (mustShow && !HasDisplay()) {
        Log::Error(
            "window: there is no display to show a window on (neither DISPLAY nor WAYLAND_DISPLAY is "
            "set); run under a desktop or xvfb-run, or use --headless");
        return false;
    }
    // A driver named in SDL_VIDEODRIVER still wins over the one asked for here.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
    if (started != 0) {
        Log::Error(Format("window: SDL could not start its {0} video ({1})", driver ? driver : "window",
                          SDL_GetError()));
        return false;
    }
    m_VideoStarted = true;
    const std::string current = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // A display that cannot be reached makes SDL fall back on a driver that shows nothing.
    if (mustShow && (current == "offscreen" || current == "dummy" || current == "evdev")) {
        Log::Error(
            Format("window: no display could be reached (SDL fell back on its {0} driver, which shows "
                   "nothing); run under a desktop or xvfb-run, or use --headless",
                   current));
        Close();
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!options.visible || options.offscreen) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window) {
        Log::Error(Format("window: cannot open a window ({0})", SDL_GetError()));
        Close();
        return false;
    }
    m_Window = window;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        Log::Error(Format("window: no OpenGL 3.3 context ({0})", SDL_GetError()));
        Close();
        return false;
    }
    m_Context = context;
    SDL_GL_MakeCurrent(window, context);
    // The frame loop paces itself at the game's rate; waiting for the display as well would halve it.
    SDL_GL_SetSwapInterval(0);
    if (!gl().Load()) {
        Close();
        return false;
    }
    auto renderer = std::make_unique<GlRenderer>();
    if (!renderer->Init()) {
        Close();
        return false;
    }
    Log::Info(Format("window: {0} x {1} ({2}), OpenGL {3}", options.width, options.height,
                     SDL_GetCurrentVideoDriver(), reinterpret_cast<const char*>(gl().GetString(GL_VERSION))));
    m_Renderer = renderer.get();
    renderer->set_keepShownFrame(options.keepShownFrame);
    // Without ImGui the window still runs; only the debug overlays are missing (it logs why).
    m_DebugGui = std::make_unique<DebugGui>();
    const auto& fonts = renderer->fonts().fontFiles();
    if (m_DebugGui->Open(window, context, fonts.empty() ? std::string() : fonts.front()))
        renderer->SetDebugGui(m_DebugGui.get());
    RenderSystem::SetRenderer(std::move(renderer));
    if (options.audio) {
        if (auto audio = SdlAudio::Open()) AudioSystem::SetDevice(std::move(audio));
    }
    Resize();
    SDL_StartTextInput();
    m_OpenedAtMs = MsSinceProcessStart();
    m_FirstShown = false;
    if (Engine* e = Engine::Current()) {
        m_InputHook = e->AddHook(Engine::Phase::Input, [this] { PumpEvents(); });
        m_PresentHook = e->AddHook(Engine::Phase::EndOfFrame, [this] { Present(); });
    }
    return true;
}

void SdlPlatform::Close() {
    if (Engine* e = Engine::Current()) {
        if (m_PresentHook) e->RemoveHook(m_PresentHook);
        if (m_InputHook) e->RemoveHook(m_InputHook);
    }
    m_PresentHook = m_InputHook = 0;
    if (m_Renderer) m_Renderer->SetDebugGui(nullptr);
    // ImGui's GL objects go while the context still exists.
    m_DebugGui.reset();
    if (m_Renderer) {
        // The renderer's GL objects go while the context still exists.
        RenderSystem::SetRenderer(nullptr);
        AudioSystem::SetDevice(nullptr);
        m_Renderer = nullptr;
    }
    if (m_Context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_Context));
    m_Context = nullptr;
    if (m_Window) SDL_DestroyWindow(static_cast<SDL_Window*>(m_Window));
    m_Window = nullptr;
    if (m_VideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    m_VideoStarted = false;
}

void SdlPlatform::Resize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(m_Window), &w, &h);
    if (w <= 0 || h <= 0) return;  // minimised: keep the last size
    Screen::SetSize(w, h);
    // The 2D camera renders at the window's size, so screens lay out for any window shape.
    for (SpriteCamera* c : FindObjectsOfType<SpriteCamera>())
        c->set_targetResolution(Vector2(float(w), float(h)));
}

int SdlPlatform::TouchId(int64_t finger, bool create) {
    if (auto it = m_Touches.find(finger); it != m_Touches.end()) return it->second;
    if (!create) return -1;
    // The lowest id that no finger (nor the mouse, which is touch 0) holds.
    for (int id = 0;; ++id) {
        bool used = id == 0 && m_MouseDown;
        for (const auto& [_, t] : m_Touches) used = used || t == id;
        if (!used) return m_Touches[finger] = id;
    }
}

void SdlPlatform::Handle(const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    int ww = 1, wh = 1;
    SDL_GetWindowSize(static_cast<SDL_Window*>(m_Window), &ww, &wh);
    const float sx = float(Screen::width()) / float(ww > 0 ? ww : 1);
    const float sy = float(Screen::height()) / float(wh > 0 ? wh : 1);
    // Window points from the top-left to screen pixels from the lower-left.
    auto toScreen = [&](int x, int y, float& ox, float& oy) {
        ox = float(x) * sx;
        oy = float(Screen::height()) - float(y) * sy;
    };
    float x = 0, y = 0;
    switch (e.type) {
        case SDL_QUIT:
            m_Closed = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                Resize();
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) m_Closed = true;
            // A minimised window is the desktop's application in the background: the game saves on
            // the pause and, back, reads the server clock again and checks the versions.
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !m_Minimized) {
                m_Minimized = true;
                if (Engine* engine = Engine::Current()) engine->SendApplicationPause(true);
            }
            if (e.window.event == SDL_WINDOWEVENT_RESTORED && m_Minimized) {
                m_Minimized = false;
                if (Engine* engine = Engine::Current()) engine->SendApplicationPause(false);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            toScreen(e.button.x, e.button.y, x, y);
            if (!m_MouseDown) Input::PointerDown(0, x, y);
            m_MouseDown = true;
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            toScreen(e.motion.x, e.motion.y, x, y);
            if (m_MouseDown)
                Input::PointerMove(0, x, y);
            else
                Input::SetMousePosition(x, y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !m_MouseDown)
                break;
            m_MouseDown = false;
            Input::PointerUp(0);
            break;
        case SDL_FINGERDOWN: {
            const int id = TouchId(e.tfinger.fingerId, true);
            Input::PointerDown(id, e.tfinger.x * float(Screen::width()),
                               (1.0f - e.tfinger.y) * float(Screen::height()));
            break;
        }
        case SDL_FINGERMOTION: {
            const int id = TouchId(e.tfinger.fingerId, false);
            if (id >= 0)
                Input::PointerMove(id, e.tfinger.x * float(Screen::width()),
                                   (1.0f - e.tfinger.y) * float(Screen::height()));
            break;
        }
        case SDL_FINGERUP: {
            const int id = TouchId(e.tfinger.fingerId, false);
            if (id >= 0) {
                Input::PointerUp(id);
                m_Touches.erase(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) break;
            const bool down = e.type == SDL_KEYDOWN;
            KeyCode key = KeyOf(e.key.keysym.sym);
            if (key == KeyCode::None) break;
            if (key == KeyCode::Backspace) {
                // Backspace is the back key too, except while it is deleting text in a field.
                if (down) {
                    Input::KeyDown(KeyCode::Backspace);
                    if (!AnyFieldFocused()) Input::KeyDown(KeyCode::Escape);
                } else {
                    Input::KeyUp(KeyCode::Backspace);
                    if (Input::GetKey(KeyCode::Escape)) Input::KeyUp(KeyCode::Escape);
                }
                break;
            }
            if (down)
                Input::KeyDown(key);
            else
                Input::KeyUp(key);
            break;
        }
        case SDL_TEXTINPUT:
            Input::TypeText(e.text.text);
            break;
        default:
            break;
    }
}

bool SdlPlatform::PumpEvents() {
    if (!m_Window) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(&e);
    return !m_Closed;
}

void SdlPlatform::Present() {
    if (!m_Window || !m_Renderer) return;
    m_Renderer->ShowFrame();
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(m_Window));
    if (!m_FirstShown) {
        // What a player waits for at start-up (--verbose shows it).
        m_FirstShown = true;
        Log::Debug(
            Format("window: the first frame was shown {0} ms after the start (the window was open at {1} ms)",
                   MsSinceProcessStart(), m_OpenedAtMs));
    }
}

}  // namespace eng::sdl
