// Glyphs for every text the window draws, rendered by FreeType into one texture. The fonts are found
// at run time: the game's own folder "Fonts" first, then the system's fonts, with the first face that
// has Japanese kana as the main font and the others as fallbacks for symbols it lacks.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/sdl/GlApi.h"

namespace eng::sdl {

class FontAtlas {
  public:
    struct Glyph {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        int width = 0, height = 0;  // bitmap pixels
        int left = 0, top = 0;      // bitmap offset from the pen (top is above the baseline)
        float advance = 0;
        bool drawable = false;  // false: blank (a space, or no font has it)
        bool missing = false;   // no font has it: drawn as a hollow advance
    };

    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Opens the fonts and makes the texture (the GL context must be current).
    void Init();
    bool hasFont() const { return !m_Faces.empty(); }
    const std::vector<std::string>& fontFiles() const { return m_Files; }

    // Sizes are pixels of line height, held within 4..256.
    const Glyph& Get(uint32_t codepoint, int pixelSize);
    // From the main face's own metrics, so a line of its glyphs is centred where the layout puts it.
    float Ascender(int pixelSize) const { return float(ClampSize(pixelSize)) * m_AscentRatio; }
    float LineHeight(int pixelSize) const { return float(ClampSize(pixelSize)) * m_LineRatio; }
    GLuint texture() const { return m_Texture; }
    // A full atlas is emptied between frames, never in the middle of one.
    void BeginFrame();

    static int ClampSize(int size) { return size < 4 ? 4 : (size > 256 ? 256 : size); }
    // The next code point of UTF-8 text at i (moving i on); a broken byte reads as U+FFFD.
    static uint32_t NextCodepoint(const std::string& text, size_t& i);

  private:
    static constexpr int kSize = 2048;
    void FindFonts();
    void Clear();

    void* m_Library = nullptr;   // FT_Library
    std::vector<void*> m_Faces;  // FT_Face, main font first
    std::vector<std::string> m_Files;
    std::unordered_map<uint64_t, Glyph> m_Glyphs;
    GLuint m_Texture = 0;
    int m_PenX = 1, m_PenY = 1, m_RowHeight = 0;
    float m_AscentRatio = 0.8f, m_LineRatio = 1.0f;
    bool m_Full = false;
    bool m_WarnedFull = false;
    Glyph m_Blank;
};

}  // namespace eng::sdl
