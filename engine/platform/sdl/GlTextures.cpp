#include "engine/platform/sdl/GlTextures.h"

#include <cstring>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"

namespace eng::sdl {

GlTextures::~GlTextures() {
    Clear();
}

void GlTextures::Clear() {
    for (auto& [_, e] : m_Entries)
        if (e.id) gl().DeleteTextures(1, &e.id);
    m_Entries.clear();
    ++m_Generation;
}

const GlTextures::Entry& GlTextures::Get(const std::string& name) {
    if (m_Engine != Engine::Current() || m_Root != Resources::Root()) {
        Clear();
        m_Engine = Engine::Current();
        m_Root = Resources::Root();
    }
    auto [it, fresh] = m_Entries.try_emplace(name);
    Entry& e = it->second;
    if (!fresh) return e;
    e.texture = Resources::Load<Texture>(name);
    if (!e.texture) return e;
    const std::vector<uint8_t>* px = &e.texture->pixels();
    int w = e.texture->width(), h = e.texture->height();
    if (px->size() != size_t(w) * size_t(h) * 4) return e;
    // A picture larger than the driver holds would upload as nothing and draw black: scaled down.
    GLint maxSide = 0;
    gl().GetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    std::vector<uint8_t> fitted;
    if (maxSide > 0 && (w > maxSide || h > maxSide)) {
        int fw = 0, fh = 0;
        fitted = Texture::FitWithin(*px, w, h, maxSide, fw, fh);
        Log::Warning(
            Format("texture {0} is {1}x{2}, more than the {3} pixels a side the renderer holds; drawn at "
                   "{4}x{5}",
                   name, w, h, maxSide, fw, fh));
        px = &fitted;
        w = fw;
        h = fh;
    }
    // The picture's rows run top first; OpenGL's start at the bottom, where texture coordinate v is 0.
    std::vector<uint8_t> flipped(px->size());
    const size_t row = size_t(w) * 4;
    for (int y = 0; y < h; ++y) std::memcpy(&flipped[size_t(h - 1 - y) * row], &(*px)[size_t(y) * row], row);
    // Errors left by earlier calls are not this upload's.
    for (int i = 0; i < 16 && gl().GetError() != GL_NO_ERROR; ++i) {
    }
    gl().GenTextures(1, &e.id);
    gl().BindTexture(GL_TEXTURE_2D, e.id);
    gl().PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl().TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    if (const GLenum error = gl().GetError(); error != GL_NO_ERROR) {
        // Out of video memory, most likely: said once, and drawn untextured rather than black.
        Log::Error(Format("texture {0} ({1}x{2}) could not be uploaded (OpenGL error {3}); drawn untextured",
                          name, w, h, int(error)));
        gl().DeleteTextures(1, &e.id);
        e.id = 0;
        return e;
    }
    gl().GenerateMipmap(GL_TEXTURE_2D);
    gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    e.width = w;
    e.height = h;
    return e;
}

}  // namespace eng::sdl
