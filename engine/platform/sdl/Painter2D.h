// Draws the flat layers in screen pixels (origin lower left, y up): rounded boxes with a border,
// computed per pixel so corners stay round at any size, pictures from sprite atlases, and text from
// the glyph atlas. Everything is batched in call order and sent in one upload, in as few draws as the
// clipping, the change of atlas and the change of kind allow.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/platform/sdl/FontAtlas.h"
#include "engine/platform/sdl/GlApi.h"
#include "engine/ui/TextAnchor.h"

namespace eng::sdl {

class Painter2D {
  public:
    struct Box {
        Rect rect;     // the whole shape, pixels
        Rect visible;  // the part that is drawn (a clipped sprite, a filled gauge); empty: all
        Color fill;
        Color border = Color::clear();
        float borderWidth = 0;
        float cornerRadius = 0;
        // A picture instead of the filled shape: its texture, tinted by fill, with the texture
        // coordinates at the rect's lower-left and upper-right corners.
        GLuint texture = 0;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    };
    struct TextStyle {
        int pixelSize = 16;
        Color color = Color::white();
        TextAnchor anchor = TextAnchor::UpperLeft;  // where the block sits in its box
        int lineAlign = -2;                         // -1 left, 0 centre, 1 right; -2: from the anchor
        bool wrap = false;                          // break lines that are wider than the box
        float lineSpacing = 1;
    };

    // Where a text's glyphs landed (their inked pixels; empty when none was drawn) and how many of
    // its characters no font had.
    struct TextExtent {
        Rect ink;
        int missingGlyphs = 0;
    };

    explicit Painter2D(FontAtlas& fonts) : m_Fonts(fonts) {}
    ~Painter2D();
    void Init();

    void Begin(int width, int height);
    void DrawBox(const Box& box);
    TextExtent DrawText(const std::string& text, const Rect& box, const TextStyle& style);
    // The width of one line of text at this size.
    float MeasureLine(const std::string& line, int pixelSize);
    // Later draws are cut to this rectangle (pixels); an empty rect draws nothing, Reset draws all.
    void SetClip(const Rect& clip);
    void ResetClip();
    void End();
    // Draw calls between the last Begin and End.
    int drawCalls() const { return m_DrawCalls; }
    // Off: every box is one shape, its inside shaded like its frame, as a check on the split (on by
    // default).
    void set_splitBoxes(bool on) { m_SplitBoxes = on; }

  private:
    struct Vertex {
        float x, y;    // pixels
        float lx, ly;  // position relative to the shape's centre, pixels
        float hx, hy;  // half size of the shape
        float radius, border;
        float u, v;
        float mode;  // 0 box, 1 glyph, 2 picture, 4 flat: read by the program for runs of mixed kinds
        uint8_t fill[4];
        uint8_t edge[4];
    };
    void Quad(float x0, float y0, float x1, float y1, const Vertex& proto, float cx, float cy, float u0,
              float v0, float u1, float v1);
    // The next shape is of this kind (0 box, 1 glyph, 2 picture, 4 flat) and covers about area pixels.
    void UseMode(int mode, float area);
    void Flush();
    std::vector<std::string> Lines(const std::string& text, float width, int px, bool wrap);

    FontAtlas& m_Fonts;
    static constexpr int kModes = 5;
    static constexpr int kMixed = 3;
    static constexpr int kFlat = 4;       // the inside of a large box: its fill alone
    static constexpr int kFlatSolid = 5;  // the same of an opaque fill, drawn without blending
    // Shapes of this many pixels or more get their kind's own program.
    static constexpr float kLargeArea = 64 * 64;
    struct Program {
        GLuint id = 0;
        GLint screen = -1, atlas = -1, image = -1;
        bool failed = false;  // its compiler's log was written once; it draws nothing
    };
    const Program& ProgramFor(int mode);
    Program m_Programs[kModes];
    int m_Mode = 0;  // the kind of the pending batch
    GLuint m_Vao = 0, m_Vbo = 0;
    GLuint m_Image = 0;  // the picture of the pending batch; another one starts a new batch
    // The layer's shapes of a frame, sent in one upload at End; each batch is a run of them drawn
    // with one kind, picture and clip.
    struct Batch {
        int mode;
        GLuint image;
        bool clipping;
        Rect clip;
        size_t first, count;
    };
    std::vector<Vertex> m_Vertices;
    std::vector<Batch> m_Batches;
    size_t m_BatchStart = 0;  // the first vertex of the pending batch
    float m_BatchArea = 0;    // and the pixels its shapes cover
    int m_Width = 0, m_Height = 0;
    int m_DrawCalls = 0;
    bool m_Clipping = false;
    bool m_SplitBoxes = true;
    Rect m_Clip;
};

}  // namespace eng::sdl
