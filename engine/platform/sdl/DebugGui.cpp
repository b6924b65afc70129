#include "engine/platform/sdl/DebugGui.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_freetype.h>

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/GUI.h"

namespace eng::sdl {

namespace {
// The size the glyphs are rendered at; other sizes are scaled from it. Large enough that the common
// debug sizes stay sharp, small enough that the Japanese set fits one modest texture.
constexpr float kBakedPixels = 32.0f;
constexpr float kDefaultPixels = 14.0f;

ImU32 ToImGui(const Color& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

// One UTF-8 sequence on from p (a broken byte counts as one).
const char* NextChar(const char* p, const char* end) {
    const unsigned char c = static_cast<unsigned char>(*p);
    const int n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return std::min(p + n, end);
}

struct Line {
    const char* begin;
    const char* end;
};

// The text's lines: its own line breaks, and breaks where a line would be wider than width (none when
// width is not positive), as ImGui's word wrapping places them.
std::vector<Line> Lines(const ImFont* font, float px, const char* text, const char* textEnd, float width) {
    std::vector<Line> lines;
    const float scale = px / font->FontSize;
    const char* s = text;
    while (true) {
        const char* nl = static_cast<const char*>(std::memchr(s, '\n', size_t(textEnd - s)));
        const char* lineEnd = nl ? nl : textEnd;
        const char* p = s;
        do {
            const char* brk = width > 0 ? font->CalcWordWrapPositionA(scale, p, lineEnd, width) : lineEnd;
            if (brk <= p && p < lineEnd) brk = NextChar(p, lineEnd);  // always at least one character
            lines.push_back({p, brk});
            p = brk;
            while (p < lineEnd && (*p == ' ' || *p == '\t')) ++p;
        } while (p < lineEnd);
        if (!nl) break;
        s = nl + 1;
    }
    return lines;
}

// Where a block of size inside box goes for the anchor: 0 left/top, 0.5 middle, 1 right/bottom.
float Column(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}
float Row(TextAnchor a) {
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}
}  // namespace

DebugGui::~DebugGui() {
    Close();
}

bool DebugGui::Open(void* sdlWindow, void* glContext, const std::string& fontFile) {
    Close();
    IMGUI_CHECKVERSION();
    m_Context = ImGui::CreateContext();
    ImGui::SetCurrentContext(m_Context);
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of ImGui's own is kept between runs, and the engine keeps the mouse and its cursor.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    m_Sdl = ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(sdlWindow), glContext);
    m_Gl = m_Sdl && ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!m_Gl) {
        Log::Error(
            "debug GUI: Dear ImGui could not start on this OpenGL context; the debug overlays will not show");
        Close();
        return false;
    }
    // The font (thousands of Japanese glyphs) is baked when the first overlay is drawn, not while
    // the window opens: most runs never show one, and the first frame comes sooner.
    m_FontFile = fontFile;
    return true;
}

bool DebugGui::EnsureFont() {
    if (m_Font) return true;
    if (LoadFont(m_FontFile)) return true;
    Log::Error("debug GUI: no font could be built; the debug overlays will not show");
    Close();
    return false;
}

bool DebugGui::LoadFont(const std::string& fontFile) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // FreeType, as for the rest of the window's text: it reads every outline format the fonts use.
    atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    atlas.TexDesiredWidth = 4096;
    if (!fontFile.empty()) {
        std::ifstream in(fontFile, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.bad() && !bytes.empty()) {
            // The atlas owns the copy and frees it with its own allocator.
            void* data = IM_ALLOC(bytes.size());
            std::memcpy(data, bytes.data(), bytes.size());
            ImFontConfig config;
            config.FontDataOwnedByAtlas = true;
            m_Font = atlas.AddFontFromMemoryTTF(data, int(bytes.size()), kBakedPixels, &config,
                                                atlas.GetGlyphRangesJapanese());
            if (m_Font && atlas.Build()) return true;
        }
        Log::Warning(
            Format("debug GUI: cannot use the font \"{0}\"; Japanese debug texts will not show", fontFile));
        atlas.Clear();
    } else {
        Log::Warning("debug GUI: no font was found; Japanese debug texts will not show");
    }
    ImFontConfig config;
    config.SizePixels = kDefaultPixels;
    m_Font = atlas.AddFontDefault(&config);
    return m_Font && atlas.Build();
}

void DebugGui::Close() {
    if (!m_Context) return;
    ImGui::SetCurrentContext(m_Context);
    // The GL objects go first, while the window's context is still current.
    if (m_Gl) ImGui_ImplOpenGL3_Shutdown();
    if (m_Sdl) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(m_Context);
    m_Context = nullptr;
    m_Font = nullptr;
    m_Sdl = m_Gl = false;
}

void DebugGui::Draw(int width, int height) {
    // No overlay this frame: nothing to paint, and no pass over the frame for it.
    if (!m_Context || ui::GUI::Calls().empty()) return;
    ImGui::SetCurrentContext(m_Context);
    if (!EnsureFont()) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The frame being drawn is the game's screen, which may differ from the window (a resize not yet
    // seen, a high-density display): ImGui paints it pixel for pixel.
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(float(std::max(1, width)), float(std::max(1, height)));
    io.DisplayFramebufferScale = ImVec2(1, 1);
    ImGui::NewFrame();
    ImDrawList* list = ImGui::GetForegroundDrawList();

    const bool pressed = Input::GetMouseButton(0);
    const Vector3 mouse = Input::mousePosition();
    for (const ui::GUICall& call : ui::GUI::Calls()) {
        const Rect& r = call.rect;  // top-left origin, y down, as ImGui counts
        const bool button =
            call.kind == ui::GUICall::Kind::Button || call.kind == ui::GUICall::Kind::RepeatButton;
        if (call.kind == ui::GUICall::Kind::Box || button) {
            // The mouse counts from the lower-left corner.
            const Rect lowerLeft(r.x, float(height) - r.y - r.height, r.width, r.height);
            const bool hot = button && lowerLeft.Contains(Vector2(mouse.x, mouse.y));
            Color fill = button ? Color(0.28f, 0.30f, 0.33f, 0.85f) : Color(0.08f, 0.08f, 0.10f, 0.72f);
            if (hot) fill = pressed ? Color(0.45f, 0.50f, 0.56f, 0.9f) : Color(0.36f, 0.38f, 0.42f, 0.88f);
            const Color tint = call.backgroundColor * call.color;
            const ImVec2 p0(r.x, r.y), p1(r.x + r.width, r.y + r.height);
            if (r.width > 0 && r.height > 0) {
                list->AddRectFilled(p0, p1, ToImGui(fill * tint), 4.0f);
                // A one-pixel border inside the rectangle: ImGui strokes on the pixel centres.
                if (button)
                    list->AddRect(ImVec2(p0.x + 0.5f, p0.y + 0.5f), ImVec2(p1.x - 0.5f, p1.y - 0.5f),
                                  ToImGui(Color(0.6f, 0.62f, 0.66f, 0.8f) * tint), 4.0f, 0, 1.0f);
            }
        }
        if (call.text.empty()) continue;
        const Color color = call.style.textColor * call.contentColor * call.color;
        if (color.a <= 0) continue;
        const float px = call.style.fontSize > 0 ? float(call.style.fontSize) : kDefaultPixels;
        const float x0 = r.x + 3, y0 = r.y + 2;
        const float w = std::max(0.0f, r.width - 6), h = std::max(0.0f, r.height - 4);
        const char* text = call.text.c_str();
        const std::vector<Line> lines = Lines(m_Font, px, text, text + call.text.size(), w);
        const float column = Column(call.style.alignment);
        float y = y0 + (h - px * float(lines.size())) * Row(call.style.alignment);
        for (const Line& line : lines) {
            const float lw = m_Font->CalcTextSizeA(px, FLT_MAX, 0, line.begin, line.end).x;
            list->AddText(m_Font, px, ImVec2(x0 + (w - lw) * column, y), ToImGui(color), line.begin,
                          line.end);
            y += px;
        }
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace eng::sdl
