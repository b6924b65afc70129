#include "engine/render/PngWriter.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/io/Storage.h"

// Debian's stb library exports the in-memory PNG encoder, which its header declares only inside the
// implementation part.
extern "C" unsigned char* stbi_write_png_to_mem(const unsigned char* pixels, int stride_bytes, int x, int y,
                                                int n, int* out_len);

namespace eng {

std::vector<uint8_t> PngWriter::Encode(const Image& image) {
    if (!image.valid()) return {};
    // A negative stride from the last row hands stb the rows top first without a copy.
    const int stride = image.width * 3;
    const uint8_t* top = image.rgb.data() + size_t(image.height - 1) * size_t(stride);
    int length = 0;
    unsigned char* png = stbi_write_png_to_mem(top, -stride, image.width, image.height, 3, &length);
    if (!png || length <= 0) {
        std::free(png);
        return {};
    }
    std::vector<uint8_t> out(png, png + length);
    std::free(png);  // stb's default allocator
    return out;
}

bool PngWriter::Write(const std::string& path, const Image& image) {
    std::vector<uint8_t> bytes = Encode(image);
    if (bytes.empty()) {
        Log::Error("cannot write " + path + ": the picture is empty");
        return false;
    }
    return Storage::WriteAllBytes(path, bytes);
}

}  // namespace eng
