#include "engine/platform/sdl/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/platform/sdl/GlShader.h"

namespace eng::sdl {

namespace {
const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aHalf;
layout(location = 3) in vec2 aShape;  // corner radius, border width
layout(location = 4) in vec2 aUv;
layout(location = 5) in float aMode;
layout(location = 6) in vec4 aFill;
layout(location = 7) in vec4 aEdge;
uniform vec2 uScreen;
out vec2 vLocal; out vec2 vHalf; out vec2 vShape; out vec2 vUv; out float vMode; out vec4 vFill; out vec4 vEdge;
void main() {
    vLocal = aLocal; vHalf = aHalf; vShape = aShape; vUv = aUv; vMode = aMode; vFill = aFill; vEdge = aEdge;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";
// A program per kind of shape for the large ones: a software rasteriser works out every side of a
// branch for every pixel, so the program with all three paths (MODE 3, the kind read per vertex)
// draws only runs of small shapes of mixed kinds, where a draw per kind would cost more.
const char* const kFragment = R"(
in vec2 vLocal; in vec2 vHalf; in vec2 vShape; in vec2 vUv; in float vMode; in vec4 vFill; in vec4 vEdge;
uniform sampler2D uAtlas; uniform sampler2D uImage;
out vec4 oColor;
vec4 Picture() { return vFill * texture(uImage, vUv); }
vec4 Glyph() { return vec4(vFill.rgb, vFill.a * texture(uAtlas, vUv).r); }
vec4 Shape() {
    float r = min(vShape.x, min(vHalf.x, vHalf.y));
    vec2 q = abs(vLocal) - vHalf + vec2(r);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;  // < 0 inside
    float cover = clamp(0.5 - d, 0.0, 1.0);
    vec4 c = vFill;
    if (vShape.y > 0.0) c = mix(vEdge, vFill, clamp(-d - vShape.y + 0.5, 0.0, 1.0));
    return vec4(c.rgb, c.a * cover);
}
void main() {
#if MODE == 4
    oColor = vFill;
#elif MODE == 2
    oColor = Picture();
#elif MODE == 1
    oColor = Glyph();
#elif MODE == 0
    oColor = Shape();
#else
    if (vMode > 1.5) oColor = Picture();
    else if (vMode > 0.5) oColor = Glyph();
    else oColor = Shape();
#endif
}
)";

void Pack(const Color& c, uint8_t out[4]) {
    const Color32 b = c;
    out[0] = b.r;
    out[1] = b.g;
    out[2] = b.b;
    out[3] = b.a;
}

bool IsBreakable(uint32_t cp) {
    // Japanese text has no spaces: a line may break after any wide character.
    return cp >= 0x2E80;
}
}  // namespace

Painter2D::~Painter2D() {
    if (m_Vbo) gl().DeleteBuffers(1, &m_Vbo);
    if (m_Vao) gl().DeleteVertexArrays(1, &m_Vao);
    for (const Program& p : m_Programs)
        if (p.id) gl().DeleteProgram(p.id);
}

void Painter2D::Init() {
    gl().GenVertexArrays(1, &m_Vao);
    gl().GenBuffers(1, &m_Vbo);
    gl().BindVertexArray(m_Vao);
    gl().BindBuffer(GL_ARRAY_BUFFER, m_Vbo);
    const GLsizei stride = sizeof(Vertex);
    auto attrib = [&](GLuint index, GLint count, size_t offset) {
        gl().EnableVertexAttribArray(index);
        gl().VertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    };
    attrib(0, 2, offsetof(Vertex, x));
    attrib(1, 2, offsetof(Vertex, lx));
    attrib(2, 2, offsetof(Vertex, hx));
    attrib(3, 2, offsetof(Vertex, radius));
    attrib(4, 2, offsetof(Vertex, u));
    attrib(5, 1, offsetof(Vertex, mode));
    gl().EnableVertexAttribArray(6);
    gl().VertexAttribPointer(6, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                             reinterpret_cast<void*>(offsetof(Vertex, fill)));
    gl().EnableVertexAttribArray(7);
    gl().VertexAttribPointer(7, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                             reinterpret_cast<void*>(offsetof(Vertex, edge)));
    gl().BindVertexArray(0);
    m_Vertices.reserve(6 * 1024);
}

void Painter2D::Begin(int width, int height) {
    m_Width = width;
    m_Height = height;
    m_Vertices.clear();
    m_Batches.clear();
    m_BatchStart = 0;
    m_BatchArea = 0;
    m_Image = 0;
    m_Clipping = false;
    m_DrawCalls = 0;
    gl().Viewport(0, 0, width, height);
    gl().Disable(GL_DEPTH_TEST);
    gl().Disable(GL_SCISSOR_TEST);
    gl().Enable(GL_BLEND);
    gl().BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void Painter2D::Quad(float x0, float y0, float x1, float y1, const Vertex& proto, float cx, float cy,
                     float u0, float v0, float u1, float v1) {
    auto corner = [&](float x, float y, float u, float v) {
        Vertex w = proto;
        w.x = x;
        w.y = y;
        w.lx = x - cx;
        w.ly = y - cy;
        w.u = u;
        w.v = v;
        m_Vertices.push_back(w);
    };
    m_BatchArea += (x1 - x0) * (y1 - y0);
    corner(x0, y0, u0, v0);
    corner(x1, y0, u1, v0);
    corner(x1, y1, u1, v1);
    corner(x0, y0, u0, v0);
    corner(x1, y1, u1, v1);
    corner(x0, y1, u0, v1);
}

// Built when a kind is first drawn, so a first screen without pictures compiles no picture program.
const Painter2D::Program& Painter2D::ProgramFor(int mode) {
    Program& p = m_Programs[mode];
    if (p.id || p.failed) return p;
    static const char* const names[kModes] = {"2d box", "2d glyph", "2d picture", "2d mixed", "2d flat"};
    p.id = BuildProgram(names[mode], kVertex,
                        "#version 330 core\n#define MODE " + std::to_string(mode) + "\n" + kFragment);
    p.failed = !p.id;
    p.screen = gl().GetUniformLocation(p.id, "uScreen");
    p.atlas = gl().GetUniformLocation(p.id, "uAtlas");
    p.image = gl().GetUniformLocation(p.id, "uImage");
    return p;
}

void Painter2D::UseMode(int mode, float area) {
    if (m_Vertices.size() == m_BatchStart) {
        m_Mode = mode;
        return;
    }
    if (mode == m_Mode) return;
    // A large shape, or a large run of one kind, is drawn by its kind's own program; small shapes of
    // different kinds share a run.
    const bool largeRun = m_Mode != kMixed && m_BatchArea >= kLargeArea;
    // The flat inside of a large box is always a run of its own: the mixed program has no flat path.
    if (area >= kLargeArea || largeRun || mode >= kFlat || m_Mode >= kFlat) {
        Flush();
        m_Mode = mode;
        return;
    }
    m_Mode = kMixed;
}

void Painter2D::DrawBox(const Box& box) {
    if (box.rect.width <= 0 || box.rect.height <= 0) return;
    if (!box.texture && box.fill.a <= 0 && (box.border.a <= 0 || box.borderWidth <= 0)) return;
    Rect v = box.rect;
    if (box.visible.width > 0 || box.visible.height > 0) {
        v = Rect::MinMaxRect(
            std::max(box.rect.xMin(), box.visible.xMin()), std::max(box.rect.yMin(), box.visible.yMin()),
            std::min(box.rect.xMax(), box.visible.xMax()), std::min(box.rect.yMax(), box.visible.yMax()));
        if (v.width <= 0 || v.height <= 0) return;
    }
    if (box.texture) {
        if (box.fill.a <= 0) return;
        UseMode(2, v.width * v.height);
        if (m_Image && m_Image != box.texture) {
            Flush();
            m_Mode = 2;
        }
        m_Image = box.texture;
        Vertex p{};
        p.mode = 2;
        Pack(box.fill, p.fill);
        // The visible part keeps its place in the picture.
        auto u = [&](float x) { return box.u0 + (box.u1 - box.u0) * (x - box.rect.xMin()) / box.rect.width; };
        auto w = [&](float y) {
            return box.v0 + (box.v1 - box.v0) * (y - box.rect.yMin()) / box.rect.height;
        };
        Quad(v.xMin(), v.yMin(), v.xMax(), v.yMax(), p, 0, 0, u(v.xMin()), w(v.yMin()), u(v.xMax()),
             w(v.yMax()));
        return;
    }
    Vertex p{};
    p.hx = box.rect.width * 0.5f;
    p.hy = box.rect.height * 0.5f;
    p.radius = std::max(0.0f, box.cornerRadius);
    p.border = box.border.a > 0 ? std::max(0.0f, box.borderWidth) : 0.0f;
    p.mode = 0;
    Pack(box.fill, p.fill);
    Pack(box.border, p.edge);
    const Vector2 c = box.rect.center();
    // Inside the corners and the border every pixel of a box is its fill: a large box draws only its
    // frame with the shape program and its inside flat (or not at all when the fill is clear), the
    // same pixels for a fraction of the work of a software rasteriser. The inside's edges lie on whole
    // pixels, so that the parts share their edges and every pixel is drawn once.
    const float inset = std::max(p.radius, p.border + 1.0f);
    const float ix0 = std::max(v.xMin(), std::ceil(box.rect.xMin() + inset));
    const float iy0 = std::max(v.yMin(), std::ceil(box.rect.yMin() + inset));
    const float ix1 = std::min(v.xMax(), std::floor(box.rect.xMax() - inset));
    const float iy1 = std::min(v.yMax(), std::floor(box.rect.yMax() - inset));
    if (!m_SplitBoxes || ix1 <= ix0 || iy1 <= iy0 || (ix1 - ix0) * (iy1 - iy0) < kLargeArea) {
        UseMode(0, v.width * v.height);
        Quad(v.xMin(), v.yMin(), v.xMax(), v.yMax(), p, c.x, c.y, 0, 0, 0, 0);
        return;
    }
    UseMode(0, v.width * v.height - (ix1 - ix0) * (iy1 - iy0));
    auto frame = [&](float x0, float y0, float x1, float y1) {
        if (x1 > x0 && y1 > y0) Quad(x0, y0, x1, y1, p, c.x, c.y, 0, 0, 0, 0);
    };
    frame(v.xMin(), v.yMin(), v.xMax(), iy0);
    frame(v.xMin(), iy1, v.xMax(), v.yMax());
    frame(v.xMin(), iy0, ix0, iy1);
    frame(ix1, iy0, v.xMax(), iy1);
    if (box.fill.a <= 0) return;
    // A solid inside needs no blending, and a rasteriser drops what lies under a tile it covers.
    const int flatMode = p.fill[3] == 255 ? kFlatSolid : kFlat;
    UseMode(flatMode, (ix1 - ix0) * (iy1 - iy0));
    Vertex flat = p;
    flat.mode = kFlat;
    Quad(ix0, iy0, ix1, iy1, flat, c.x, c.y, 0, 0, 0, 0);
}

float Painter2D::MeasureLine(const std::string& line, int pixelSize) {
    float w = 0;
    for (size_t i = 0; i < line.size();)
        w += m_Fonts.Get(FontAtlas::NextCodepoint(line, i), pixelSize).advance;
    return w;
}

std::vector<std::string> Painter2D::Lines(const std::string& text, float width, int px, bool wrap) {
    std::vector<std::string> lines;
    std::string current;
    float currentWidth = 0;
    size_t lastBreak = std::string::npos;  // byte in current after which it may break
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        const uint32_t cp = FontAtlas::NextCodepoint(text, i);
        if (cp == '\n') {
            lines.push_back(current);
            current.clear();
            currentWidth = 0;
            lastBreak = std::string::npos;
            continue;
        }
        const float adv = m_Fonts.Get(cp, px).advance;
        if (wrap && width > 0 && currentWidth + adv > width && !current.empty() && cp != ' ') {
            if (lastBreak != std::string::npos && lastBreak < current.size()) {
                std::string rest = current.substr(lastBreak);
                current.resize(lastBreak);
                while (!current.empty() && current.back() == ' ') current.pop_back();
                lines.push_back(current);
                current = rest;
                currentWidth = MeasureLine(current, px);
            } else {
                lines.push_back(current);
                current.clear();
                currentWidth = 0;
            }
            lastBreak = std::string::npos;
        }
        current.append(text, start, i - start);
        currentWidth += adv;
        if (cp == ' ' || IsBreakable(cp)) lastBreak = current.size();
    }
    lines.push_back(current);
    return lines;
}

Painter2D::TextExtent Painter2D::DrawText(const std::string& text, const Rect& box, const TextStyle& style) {
    TextExtent extent;
    if (text.empty() || style.color.a <= 0 || !m_Fonts.hasFont()) return extent;
    float inkX0 = 0, inkY0 = 0, inkX1 = 0, inkY1 = 0;
    bool inked = false;
    const int px = FontAtlas::ClampSize(int(std::lround(style.pixelSize)));
    const std::vector<std::string> lines = Lines(text, box.width, px, style.wrap);
    const float lineHeight = m_Fonts.LineHeight(px) * (style.lineSpacing > 0 ? style.lineSpacing : 1.0f);
    const float blockHeight = lineHeight * float(lines.size());
    const int anchor = int(style.anchor);
    const int row = anchor / 3, column = anchor % 3;  // row 0 upper; column 0 left
    float top = box.yMax();
    if (row == 1) top = box.center().y + blockHeight * 0.5f;
    if (row == 2) top = box.yMin() + blockHeight;
    const int align = style.lineAlign == -2 ? column - 1 : style.lineAlign;

    UseMode(1, 0);
    Vertex p{};
    p.mode = 1;
    Pack(style.color, p.fill);
    // The ascent sits inside the line, the rest of the line height below the baseline.
    const float ascent = m_Fonts.Ascender(px) + (lineHeight - m_Fonts.LineHeight(px)) * 0.5f;
    float baseline = top - ascent;
    for (const std::string& line : lines) {
        const float w = MeasureLine(line, px);
        float x = box.xMin();
        if (column == 1) x = box.center().x - w * 0.5f;
        if (column == 2) x = box.xMax() - w;
        if (align != column - 1) {
            // Lines aligned inside a block whose own place the anchor gives (sprite text).
            float blockWidth = 0;
            for (const std::string& l : lines) blockWidth = std::max(blockWidth, MeasureLine(l, px));
            float blockLeft = box.xMin();
            if (column == 1) blockLeft = box.center().x - blockWidth * 0.5f;
            if (column == 2) blockLeft = box.xMax() - blockWidth;
            x = blockLeft + (align == -1 ? 0 : align == 0 ? (blockWidth - w) * 0.5f : blockWidth - w);
        }
        x = std::round(x);
        const float by = std::round(baseline);
        for (size_t i = 0; i < line.size();) {
            const FontAtlas::Glyph& g = m_Fonts.Get(FontAtlas::NextCodepoint(line, i), px);
            if (g.drawable) {
                const float x0 = x + float(g.left), y1 = by + float(g.top);
                const float x1 = x0 + float(g.width), y0 = y1 - float(g.height);
                Quad(x0, y0, x1, y1, p, 0, 0, g.u0, g.v1, g.u1, g.v0);
                inkX0 = inked ? std::min(inkX0, x0) : x0;
                inkY0 = inked ? std::min(inkY0, y0) : y0;
                inkX1 = inked ? std::max(inkX1, x1) : x1;
                inkY1 = inked ? std::max(inkY1, y1) : y1;
                inked = true;
            }
            extent.missingGlyphs += g.missing ? 1 : 0;
            x += g.advance;
        }
        baseline -= lineHeight;
    }
    if (inked) extent.ink = Rect::MinMaxRect(inkX0, inkY0, inkX1, inkY1);
    return extent;
}

void Painter2D::SetClip(const Rect& clip) {
    // Every part inside a scroll view sets the same clip: only a change starts another draw.
    if (m_Clipping && clip == m_Clip) return;
    Flush();
    m_Clipping = true;
    m_Clip = clip;
}

void Painter2D::ResetClip() {
    if (!m_Clipping) return;
    Flush();
    m_Clipping = false;
}

void Painter2D::Flush() {
    const size_t count = m_Vertices.size() - m_BatchStart;
    const bool emptyClip = m_Clipping && (m_Clip.width <= 0 || m_Clip.height <= 0);
    m_BatchArea = 0;
    if (count == 0 || emptyClip) {
        m_Vertices.resize(m_BatchStart);
        m_Image = 0;
        return;
    }
    m_Batches.push_back({m_Mode, m_Image, m_Clipping, m_Clip, m_BatchStart, count});
    m_BatchStart = m_Vertices.size();
    m_Image = 0;
}

void Painter2D::End() {
    Flush();
    // One upload for the whole layer, then a draw per batch: rewriting the buffer between draws
    // would make a software rasteriser finish each draw before the next could be queued.
    if (!m_Batches.empty()) {
        gl().BindVertexArray(m_Vao);
        gl().BindBuffer(GL_ARRAY_BUFFER, m_Vbo);
        gl().BufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_Vertices.size() * sizeof(Vertex)), m_Vertices.data(),
                        GL_STREAM_DRAW);
        gl().ActiveTexture(GL_TEXTURE0);
        gl().BindTexture(GL_TEXTURE_2D, m_Fonts.texture());
        for (const Batch& b : m_Batches) {
            const Program& program = ProgramFor(b.mode == kFlatSolid ? kFlat : b.mode);
            if (!program.id) continue;
            if (b.clipping) {
                gl().Enable(GL_SCISSOR_TEST);
                gl().Scissor(GLint(std::floor(b.clip.x)), GLint(std::floor(b.clip.y)),
                             GLsizei(std::ceil(b.clip.width)), GLsizei(std::ceil(b.clip.height)));
            } else {
                gl().Disable(GL_SCISSOR_TEST);
            }
            gl().UseProgram(program.id);
            gl().Uniform2f(program.screen, float(m_Width), float(m_Height));
            gl().Uniform1i(program.atlas, 0);
            gl().Uniform1i(program.image, 1);
            if (b.image) {
                gl().ActiveTexture(GL_TEXTURE1);
                gl().BindTexture(GL_TEXTURE_2D, b.image);
                gl().ActiveTexture(GL_TEXTURE0);
            }
            if (b.mode == kFlatSolid) gl().Disable(GL_BLEND);
            gl().DrawArrays(GL_TRIANGLES, GLint(b.first), GLsizei(b.count));
            if (b.mode == kFlatSolid) gl().Enable(GL_BLEND);
            ++m_DrawCalls;
        }
        gl().BindVertexArray(0);
    }
    m_Batches.clear();
    m_Vertices.clear();
    m_BatchStart = 0;
    gl().Disable(GL_SCISSOR_TEST);
}

}  // namespace eng::sdl
