// The OpenGL textures of the pictures that materials and sprites name, uploaded once with their
// mipmaps the first time something draws with them. A name without a picture is one log line (the
// loader's) and draws untextured.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/platform/sdl/GlApi.h"

namespace eng {
class Texture;
}

namespace eng::sdl {

class GlTextures {
  public:
    struct Entry {
        GLuint id = 0;  // 0: no picture
        int width = 0, height = 0;
        std::shared_ptr<const Texture> texture;  // kept so its pixels stay the same
    };
    ~GlTextures();
    // The texture of that asset name; id 0 when there is none.
    const Entry& Get(const std::string& name);
    // Textures of another engine's assets must not be shown: forget everything.
    void Clear();
    // Counts the clears: an id seen before a clear may name another picture after it.
    int generation() const { return m_Generation; }

  private:
    std::unordered_map<std::string, Entry> m_Entries;
    const void* m_Engine = nullptr;
    std::string m_Root;
    int m_Generation = 0;
};

}  // namespace eng::sdl
