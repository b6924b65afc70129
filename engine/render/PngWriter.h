// Encodes an RGB picture as a PNG file (8-bit truecolour) through stb_image_write, whose filtered and
// deflated rows make a screenshot a tenth of the size of stored ones; writing stays atomic through
// Storage.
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
};

}  // namespace eng
