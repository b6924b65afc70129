/*
 * Finds font files, opens them with FreeType and packs glyph bitmaps row by row into one
 * single-channel OpenGL texture. Init opens the faces and makes the texture; Get then answers from
 * a cache keyed by code point and size, and renders a glyph the first time it is asked for. Get
 * and Clear share the pen position, the row height and the full flag. Once the texture is full,
 * Get gives blanks for new glyphs until the next BeginFrame empties the cache, so glyph references
 * and texture coordinates hold only until then.
 */
#include "engine/platform/sdl/FontAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace eng::sdl {

namespace {
namespace fs = std::filesystem;

bool IsFontFile(const fs::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".ttf" || ext == ".otf" || ext == ".ttc";
}

// Font files under a folder, sorted so the choice is the same on every run.
std::vector<std::string> FontsUnder(const fs::path& root) {
    std::vector<std::string> out;
    std::error_code ec;
    // The error_code overloads do not throw: an absent folder gives an empty list, and a walk that
    // fails part way keeps what it found so far.
    if (!fs::is_directory(root, ec)) return out;
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && IsFontFile(it->path())) out.push_back(it->path().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Plain gothic faces read best at small sizes; they are tried before the rest. The Japanese faces
// lack the simplified Chinese of the default player name ("钓鱼佬"): a Chinese face falls back for it.
int Preference(const std::string& path) {
    // Matched anywhere in the path, with case: DejaVuSans.ttf ranks 3, while DejaVuSans-Bold.ttf
    // matches nothing and ranks 5, the array's size.
    static const char* const kPreferred[] = {"ipag.ttf", "ipagp.ttf", "NotoSansCJK-Regular", "DejaVuSans.ttf",
                                             "wqy-microhei.ttc"};
    for (int i = 0; i < int(std::size(kPreferred)); ++i)
        if (path.find(kPreferred[i]) != std::string::npos) return i;
    return int(std::size(kPreferred));
}
}  // namespace

FontAtlas::FontAtlas() = default;

FontAtlas::~FontAtlas() {
    // Faces go before the library, because FT_Done_FreeType also releases its faces and would
    // leave these pointers dangling. Deleting the texture needs the GL context to be current
    // still.
    for (void* f : m_Faces) FT_Done_Face(static_cast<FT_Face>(f));
    if (m_Library) FT_Done_FreeType(static_cast<FT_Library>(m_Library));
    if (m_Texture) gl().DeleteTextures(1, &m_Texture);
}

void FontAtlas::Init() {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        Log::Error("fonts: FreeType did not start; text is not drawn");
        return;
    }
    m_Library = lib;
    FindFonts();

    gl().GenTextures(1, &m_Texture);
    gl().BindTexture(GL_TEXTURE_2D, m_Texture);
    std::vector<uint8_t> zero(size_t(kSize) * kSize, 0);
    gl().PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl().TexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, zero.data());
    // The default minifying filter wants mipmaps, which this texture does not have; without this
    // line it would be incomplete and sample as black.
    gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void FontAtlas::FindFonts() {
    std::vector<std::string> candidates = FontsUnder(fs::path(Resources::Root()) / "Fonts");
    std::vector<std::string> system = FontsUnder("/usr/share/fonts");
    std::stable_sort(system.begin(), system.end(), [](const std::string& a, const std::string& b) {
        return Preference(a) < Preference(b);
    });
    candidates.insert(candidates.end(), system.begin(), system.end());

    FT_Library lib = static_cast<FT_Library>(m_Library);
    int mainIndex = -1;
    std::vector<FT_Face> faces;
    std::vector<std::string> files;
    for (const std::string& file : candidates) {
        FT_Face face = nullptr;
        if (FT_New_Face(lib, file.c_str(), 0, &face) != 0) continue;
        if (!FT_IS_SCALABLE(face)) {
            FT_Done_Face(face);
            continue;
        }
        const bool kana = FT_Get_Char_Index(face, 0x3042) != 0;  // "あ"
        const bool latin = FT_Get_Char_Index(face, 'A') != 0;
        // The first face with both kana and Latin becomes the main one. If four other faces are
        // already kept, it is still added, at index 4, and the walk stops there; when no face
        // qualifies, every candidate gets opened.
        if (kana && latin && mainIndex < 0) mainIndex = int(faces.size());
        // A few fallbacks are plenty; opening every face of a large system costs start-up time.
        if ((kana && latin && mainIndex == int(faces.size())) || faces.size() < 4) {
            faces.push_back(face);
            files.push_back(file);
        } else {
            FT_Done_Face(face);
        }
        if (mainIndex >= 0 && faces.size() >= 4) break;
    }
    // Get asks the faces in order, so the main one must stand first. The file names are swapped
    // alike to keep both lists in step.
    if (mainIndex > 0) {
        std::swap(faces[0], faces[size_t(mainIndex)]);
        std::swap(files[0], files[size_t(mainIndex)]);
    }
    for (FT_Face f : faces) m_Faces.push_back(f);
    if (!faces.empty() && faces[0]->units_per_EM > 0 && faces[0]->ascender > faces[0]->descender) {
        const float em = float(faces[0]->units_per_EM);
        // FreeType's descender is negative below the baseline, so subtracting it adds: with 1000
        // units, ascender 880 and descender -120 the ratios are 0.88 and 1.0.
        m_AscentRatio = float(faces[0]->ascender) / em;
        m_LineRatio = float(faces[0]->ascender - faces[0]->descender) / em;
    }
    m_Files = files;
    if (faces.empty()) {
        Log::Error(
            "fonts: no font file found under assets/Fonts or /usr/share/fonts; text is not drawn "
            "(install fonts-ipafont-gothic)");
    } else if (mainIndex < 0) {
        Log::Warning(
            Format("fonts: no font with Japanese glyphs under /usr/share/fonts; using {0}, Japanese "
                   "text shows as blanks (install fonts-ipafont-gothic)",
                   files[0]));
    } else {
        Log::Info(Format("fonts: {0}", files[0]));
    }
}

void FontAtlas::Clear() {
    m_Glyphs.clear();
    m_PenX = m_PenY = 1;
    m_RowHeight = 0;
    m_Full = false;
}

void FontAtlas::BeginFrame() {
    if (m_Full) Clear();
}

const FontAtlas::Glyph& FontAtlas::Get(uint32_t codepoint, int pixelSize) {
    pixelSize = ClampSize(pixelSize);
    // The largest size, 256, needs nine bits, hence the shift by 9: 'A' (0x41) at size 16 gives
    // 0x8210, and no two pairs share a key.
    const uint64_t key = (uint64_t(codepoint) << 9) | uint64_t(pixelSize);
    if (auto it = m_Glyphs.find(key); it != m_Glyphs.end()) return it->second;
    if (m_Faces.empty() || m_Full) return m_Blank;

    Glyph g;
    FT_Face face = nullptr;
    FT_UInt index = 0;
    for (void* f : m_Faces) {
        FT_Face candidate = static_cast<FT_Face>(f);
        index = FT_Get_Char_Index(candidate, codepoint);
        if (index != 0) {
            face = candidate;
            break;
        }
    }
    if (!face) {
        // No font has it: a hollow advance the width of a wide character, so layout still holds.
        g.advance = float(pixelSize) * (codepoint >= 0x2E80 ? 1.0f : 0.5f);
        g.missing = codepoint > ' ' && codepoint != 0x3000;
        return m_Glyphs.emplace(key, g).first->second;
    }
    // Faces are sized so that ascender-to-descender fills the line height the layout expects.
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize));
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) return m_Glyphs.emplace(key, g).first->second;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    g.advance = float(slot->advance.x) / 64.0f;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = int(bm.width);
    g.height = int(bm.rows);
    if (g.width > 0 && g.height > 0 && bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
        if (m_PenX + g.width + 1 > kSize) {
            m_PenX = 1;
            m_PenY += m_RowHeight + 1;
            m_RowHeight = 0;
        }
        if (m_PenY + g.height + 1 > kSize) {
            m_Full = true;
            if (!m_WarnedFull)
                Log::Warning("fonts: the glyph texture is full; it is emptied after this frame");
            m_WarnedFull = true;
            // The glyph is not cached here, so it is tried again once the atlas has been emptied.
            return m_Blank;
        }
        // FreeType's rows lie pitch bytes apart, which can be more than the width, so they are
        // packed tight for an upload with alignment 1.
        std::vector<uint8_t> rows(size_t(g.width) * size_t(g.height));
        for (int y = 0; y < g.height; ++y)
            std::copy_n(bm.buffer + ptrdiff_t(y) * bm.pitch, g.width, rows.begin() + ptrdiff_t(y) * g.width);
        gl().BindTexture(GL_TEXTURE_2D, m_Texture);
        gl().PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl().TexSubImage2D(GL_TEXTURE_2D, 0, m_PenX, m_PenY, g.width, g.height, GL_RED, GL_UNSIGNED_BYTE,
                           rows.data());
        g.u0 = float(m_PenX) / kSize;
        g.v0 = float(m_PenY) / kSize;
        g.u1 = float(m_PenX + g.width) / kSize;
        g.v1 = float(m_PenY + g.height) / kSize;
        g.drawable = true;
        // One texel is left between glyphs so that linear filtering does not reach a neighbour: a
        // glyph 10 wide at pen 1 covers 1 to 10, and the next starts at 12.
        m_PenX += g.width + 1;
        m_RowHeight = std::max(m_RowHeight, g.height);
    }
    return m_Glyphs.emplace(key, g).first->second;
}

// The caller must keep i below text.size(). The lead byte tells how many bytes follow and gives
// the top bits; each further byte adds six: E3 81 82 gives 3, then 0xC1, then 0x3042.
uint32_t FontAtlas::NextCodepoint(const std::string& text, size_t& i) {
    const auto byte = [&](size_t k) { return uint8_t(text[k]); };
    const uint8_t c = byte(i);
    int extra = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
        ++i;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + size_t(extra) >= text.size()) {
        // A sequence cut off by the end of the text uses up the rest, so a loop over the text
        // still ends.
        i = text.size();
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const uint8_t b = byte(i + size_t(k));
        if ((b & 0xC0) != 0x80) {
            // i stops at the byte that broke the sequence, which the next call reads afresh as a
            // possible lead byte.
            i += size_t(k);
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += size_t(extra) + 1;
    return cp;
}

}  // namespace eng::sdl
