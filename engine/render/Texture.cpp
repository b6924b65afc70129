/*
 * Builds textures from encoded bytes or raw RGBA, decodes the encoded ones on demand and shrinks
 * oversized pictures. FromEncoded() reads only the header and stores the bytes; the first pixels()
 * call turns them into RGBA and drops them. A texture from FromPixels() starts out decoded and
 * skips that step. Resources::Load finds the file, passes its bytes to FromEncoded() and caches
 * the result under its path.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace eng {

std::shared_ptr<Texture> Texture::FromEncoded(const std::string& name, std::vector<uint8_t> bytes) {
    int w = 0, h = 0, n = 0;
    // stb_image takes the length as an int, so a larger buffer is refused before the cast could
    // cut it short.
    if (bytes.empty() || bytes.size() > size_t(INT32_MAX) ||
        !stbi_info_from_memory(bytes.data(), int(bytes.size()), &w, &h, &n) || w <= 0 || h <= 0) {
        Log::Error(Format("Texture {0} is not a picture ({1})", name,
                          bytes.empty() ? "no bytes" : stbi_failure_reason()));
        return nullptr;
    }
    // A header may claim any size; decoding one that big would take gigabytes for a damaged file.
    constexpr int64_t kMaxPixels = int64_t(8192) * 8192;
    // The limit is on the area, not on a side: 16384 x 4096 is exactly the maximum and passes,
    // 16384 x 4097 does not. The product is taken in 64 bits because two large ints could
    // overflow.
    if (int64_t(w) * int64_t(h) > kMaxPixels) {
        Log::Error(Format("Texture {0} is {1} x {2} pixels, larger than a picture may be", name, w, h));
        return nullptr;
    }
    std::shared_ptr<Texture> t(new Texture());
    t->m_Name = name;
    t->m_Width = w;
    t->m_Height = h;
    t->m_Channels = n;
    t->m_Encoded = std::move(bytes);
    return t;
}

std::shared_ptr<Texture> Texture::FromPixels(const std::string& name, int width, int height,
                                             std::vector<uint8_t> rgba) {
    // The exact size check lets readers index width * height * 4 bytes without a test of their
    // own.
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) {
        Log::Error(
            Format("Texture {0}: {1} bytes are not {2} x {3} RGBA pixels", name, rgba.size(), width, height));
        return nullptr;
    }
    std::shared_ptr<Texture> t(new Texture());
    t->m_Name = name;
    t->m_Width = width;
    t->m_Height = height;
    t->m_Channels = 4;
    t->m_Pixels = std::move(rgba);
    t->m_Decoded = true;
    return t;
}

const std::vector<uint8_t>& Texture::pixels() const {
    if (m_Decoded) return m_Pixels;
    // Set before decoding, so a broken body is tried and logged once; later calls return the empty
    // vector.
    m_Decoded = true;
    int w = 0, h = 0, n = 0;
    // The final 4 asks for RGBA whatever the file stores, while channels() goes on reporting the
    // file's own count.
    stbi_uc* data = stbi_load_from_memory(m_Encoded.data(), int(m_Encoded.size()), &w, &h, &n, 4);
    // width() and height() have already been given out from the header, so a picture of another
    // size is rejected instead of being stored with a mismatched buffer.
    if (!data || w != m_Width || h != m_Height) {
        Log::Error(Format("Texture {0} could not be decoded ({1})", m_Name,
                          data ? "its size changed" : stbi_failure_reason()));
    } else {
        m_Pixels.assign(data, data + size_t(w) * size_t(h) * 4);
    }
    if (data) stbi_image_free(data);
    m_Encoded.clear();
    // clear() alone keeps the capacity; this asks for the memory back.
    m_Encoded.shrink_to_fit();
    return m_Pixels;
}

template <>
std::shared_ptr<const Texture> Resources::Load<Texture>(const std::string& path, bool logMissing) {
    if (auto cached = Cached("Texture", path)) return std::static_pointer_cast<const Texture>(cached);
    auto file = FindFile(path, {".png", ""});
    if (!file) {
        if (logMissing) Log::Warning("Resource not found: " + path);
        return nullptr;
    }
    auto bytes = ReadBytes(*file);
    if (!bytes) {
        Log::Error("Resource could not be read: " + path);
        return nullptr;
    }
    std::shared_ptr<const Texture> texture = Texture::FromEncoded(path, std::move(*bytes));
    // Only successes are cached, so a path that failed is looked up and read again on the next
    // call.
    if (texture) Cache("Texture", path, texture);
    return texture;
}

std::vector<uint8_t> Texture::FitWithin(const std::vector<uint8_t>& rgba, int width, int height, int maxSide,
                                        int& newWidth, int& newHeight) {
    newWidth = width;
    newHeight = height;
    if (width <= 0 || height <= 0 || maxSide <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) {
        newWidth = newHeight = 0;
        return {};
    }
    if (width <= maxSide && height <= maxSide) return rgba;
    const int longest = std::max(width, height);
    // The longer side becomes maxSide and the other follows in proportion: 4000 x 1000 within 1000
    // gives 1000 x 250. For 10000 x 3 the height would come to 0, so it is raised to 1.
    newWidth = std::max(1, int(int64_t(width) * maxSide / longest));
    newHeight = std::max(1, int(int64_t(height) * maxSide / longest));
    std::vector<uint8_t> out(size_t(newWidth) * size_t(newHeight) * 4);
    for (int y = 0; y < newHeight; ++y) {
        // Each new row covers old rows y0 up to but not including y1, and the next row starts at
        // that y1, so none is skipped or counted twice: 5 rows into 2 gives 0-1 and 2-4. Columns
        // work alike.
        const int y0 = int(int64_t(y) * height / newHeight);
        const int y1 = std::max(y0 + 1, int(int64_t(y + 1) * height / newHeight));
        for (int x = 0; x < newWidth; ++x) {
            const int x0 = int(int64_t(x) * width / newWidth);
            const int x1 = std::max(x0 + 1, int(int64_t(x + 1) * width / newWidth));
            uint64_t sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += rgba[(size_t(sy) * size_t(width) + size_t(sx)) * 4 + size_t(c)];
            // Adding n / 2 rounds to the nearest value: a sum of 7 over 4 pixels gives (7 + 2) / 4
            // = 2, where plain division would give 1.
            const uint64_t n = uint64_t(y1 - y0) * uint64_t(x1 - x0);
            for (int c = 0; c < 4; ++c)
                out[(size_t(y) * size_t(newWidth) + size_t(x)) * 4 + size_t(c)] =
                    uint8_t((sum[c] + n / 2) / n);
        }
    }
    return out;
}

}  // namespace eng
