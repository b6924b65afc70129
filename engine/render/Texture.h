// A picture that materials and sprites draw with, loaded by path:
// Resources::Load<Texture>("Texture/Sky/Sky00") finds assets/Texture/Sky/Sky00.png. Loading reads only the
// size from the file's header; the pixels are decoded the first time a renderer asks for them, so headless
// runs never pay for decoding.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Resources.h"

namespace eng {

class Texture {
  public:
    // From an encoded image (PNG, or another format stb_image reads); null with a log line naming
    // `name` when the bytes are not a picture.
    static std::shared_ptr<Texture> FromEncoded(const std::string& name, std::vector<uint8_t> bytes);
    // From RGBA pixels, top row first (width * height * 4 bytes); null when the sizes disagree.
    static std::shared_ptr<Texture> FromPixels(const std::string& name, int width, int height,
                                               std::vector<uint8_t> rgba);

    const std::string& name() const { return m_Name; }
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    // Channels stored in the file (1 grey, 2 grey and alpha, 3 RGB, 4 RGBA).
    int channels() const { return m_Channels; }
    bool decoded() const { return m_Decoded; }
    // RGBA pixels, top row first; empty when the file's body turns out broken (logged once).
    const std::vector<uint8_t>& pixels() const;

    // RGBA pixels of `width` x `height` made to fit within `maxSide` on both sides, keeping the
    // aspect (each side at least 1): every new pixel the average of the old ones it covers. For a
    // picture larger than a renderer can hold, which would otherwise draw black.
    static std::vector<uint8_t> FitWithin(const std::vector<uint8_t>& rgba, int width, int height,
                                          int maxSide, int& newWidth, int& newHeight);

  private:
    Texture() = default;

    std::string m_Name;
    int m_Width = 0, m_Height = 0, m_Channels = 4;
    mutable std::vector<uint8_t> m_Encoded;  // dropped once decoded
    mutable std::vector<uint8_t> m_Pixels;
    mutable bool m_Decoded = false;
};

// PNG files (.png) under the asset root.
template <>
std::shared_ptr<const Texture> Resources::Load<Texture>(const std::string& path, bool logMissing);

}  // namespace eng
