#include "engine/platform/sdl/GlTextures.h"

#include <cstring>
#include <vector>

#include "engine/core/Engine.h"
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
    const std::vector<uint8_t>& px = e.texture->pixels();
    const int w = e.texture->width(), h = e.texture->height();
    if (px.size() != size_t(w) * size_t(h) * 4) return e;
    // The picture's rows run top first; OpenGL's start at the bottom, where texture coordinate v is 0.
    std::vector<uint8_t> flipped(px.size());
    const size_t row = size_t(w) * 4;
    for (int y = 0; y < h; ++y) std::memcpy(&flipped[size_t(h - 1 - y) * row], &px[size_t(y) * row], row);
    gl().GenTextures(1, &e.id);
    gl().BindTexture(GL_TEXTURE_2D, e.id);
    gl().PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl().TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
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
