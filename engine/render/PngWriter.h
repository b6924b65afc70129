// Encodes an RGB picture as a PNG file: 8-bit truecolour, no interlace, the pixels in stored
// (uncompressed) deflate blocks. Screenshots are rare and small enough that compression buys nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace eng {

class PngWriter {
  public:
    // The file's bytes; PNG rows run top to bottom, so the picture's bottom-first rows are flipped.
    // An empty or inconsistent picture gives no bytes.
    static std::vector<uint8_t> Encode(const Image& image);
    // Encodes and writes atomically through Storage; false (with a log line) when it cannot.
    static bool Write(const std::string& path, const Image& image);

    // The checksums of the format, for the encoder and its tests.
    static uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
    static uint32_t Adler32(const uint8_t* data, size_t size);
};

}  // namespace eng
