// A picture in memory: rows of 8-bit RGB pixels, the bottom row first (as a screen is read back).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // width * height * 3 bytes

    Image() = default;
    // A black picture of this size (negative sizes count as 0).
    Image(int w, int h)
        : width(w > 0 ? w : 0), height(h > 0 ? h : 0), rgb(size_t(width) * size_t(height) * 3, 0) {}
    bool valid() const { return width > 0 && height > 0 && rgb.size() == size_t(width) * size_t(height) * 3; }
};

}  // namespace eng
