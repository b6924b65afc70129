// The picture loader: any bytes give a texture with sane sizes or null; decoding never overruns.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/render/Texture.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tarn::fuzz::QuietLog();
    auto texture = eng::Texture::FromEncoded("fuzz", std::vector<uint8_t>(data, data + size));
    if (!texture) return 0;
    if (texture->width() <= 0 || texture->height() <= 0) std::abort();
    const auto& pixels = texture->pixels();
    if (!pixels.empty() && pixels.size() != size_t(texture->width()) * size_t(texture->height()) * 4)
        std::abort();
    return 0;
}
