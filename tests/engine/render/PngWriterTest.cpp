#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Storage.h"
#include "engine/render/IRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineFixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Bit by bit, as the format describes it: independent of the encoder's table.
uint32_t SlowCrc(const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

uint32_t BE32(const Bytes& b, size_t at) {
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | b[at + 3];
}

struct Chunk {
    std::string type;
    Bytes data;
};

// Splits a PNG into its chunks, checking every chunk's CRC on the way.
std::vector<Chunk> Chunks(const Bytes& png) {
    std::vector<Chunk> out;
    size_t pos = 8;
    while (pos + 12 <= png.size()) {
        const uint32_t len = BE32(png, pos);
        EXPECT_LE(pos + 12 + len, png.size());
        Chunk c{std::string(png.begin() + long(pos) + 4, png.begin() + long(pos) + 8),
                Bytes(png.begin() + long(pos) + 8, png.begin() + long(pos) + 8 + len)};
        EXPECT_EQ(BE32(png, pos + 8 + len), SlowCrc(png.data() + pos + 4, len + 4)) << c.type;
        out.push_back(std::move(c));
        pos += 12 + len;
    }
    EXPECT_EQ(pos, png.size());
    return out;
}

// The pixels of a PNG, decoded as the engine reads pictures: RGBA, top row first.
Bytes Decode(const Bytes& png, int& width, int& height) {
    auto texture = eng::Texture::FromEncoded("test", png);
    if (!texture) return {};
    width = texture->width();
    height = texture->height();
    return texture->pixels();
}

TEST(PngWriterTest, SignatureHeaderAndPixelsOfASmallPicture) {
    eng::Image image(1, 2);
    image.rgb = {1, 2, 3, 4, 5, 6};  // bottom row (1, 2, 3), top row (4, 5, 6)
    const Bytes png = eng::PngWriter::Encode(image);
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(Bytes(png.begin(), png.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}));
    const auto chunks = Chunks(png);
    ASSERT_GE(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    // Width 1, height 2, depth 8, truecolour (2), deflate, filter set 0, no interlace.
    EXPECT_EQ(chunks[0].data, (Bytes{0, 0, 0, 1, 0, 0, 0, 2, 8, 2, 0, 0, 0}));
    EXPECT_EQ(chunks.back().type, "IEND");
    EXPECT_EQ(Bytes(png.end() - 12, png.end()),
              (Bytes{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82}));
    // Rows top first in the file.
    int w = 0, h = 0;
    EXPECT_EQ(Decode(png, w, h), (Bytes{4, 5, 6, 255, 1, 2, 3, 255}));
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 2);
}

TEST(PngWriterTest, ALargePictureComesBackPixelForPixel) {
    eng::Image image(200, 150);
    for (size_t i = 0; i < image.rgb.size(); ++i) image.rgb[i] = uint8_t(i * 7);
    const Bytes png = eng::PngWriter::Encode(image);
    int w = 0, h = 0;
    const Bytes rgba = Decode(png, w, h);
    ASSERT_EQ(w, 200);
    ASSERT_EQ(h, 150);
    ASSERT_EQ(rgba.size(), 200u * 150u * 4u);
    // File row r is the picture's row 149 - r.
    size_t wrong = 0;
    for (int r = 0; r < 150; ++r)
        for (int x = 0; x < 200; ++x)
            for (int c = 0; c < 3; ++c)
                if (rgba[(size_t(r) * 200 + size_t(x)) * 4 + size_t(c)] !=
                    image.rgb[(size_t(149 - r) * 200 + size_t(x)) * 3 + size_t(c)])
                    ++wrong;
    EXPECT_EQ(wrong, 0u);
    // Deflated: an even picture takes a small part of its 90000 bytes.
    const Bytes flat = eng::PngWriter::Encode(eng::Image(200, 150));
    EXPECT_LT(flat.size(), 2000u);
}

TEST(PngWriterTest, AnEmptyPictureGivesNoFile) {
    EXPECT_TRUE(eng::PngWriter::Encode(eng::Image()).empty());
    eng::Image bad(2, 2);
    bad.rgb.pop_back();
    EXPECT_TRUE(eng::PngWriter::Encode(bad).empty());
}

class ScreenshotTest : public tarn::test::EngineFixture {};

// Draws every frame in one colour at the size it is given, as a real renderer hands back its frame.
class FlatRenderer final : public eng::IRenderer {
  public:
    void BeginFrame(int width, int height) override { m_Frame = eng::Image(width, height); }
    void DrawCamera(const eng::Camera&, const std::vector<eng::Renderer*>&) override {}
    void EndFrame() override {
        for (size_t i = 0; i < m_Frame.rgb.size(); i += 3) m_Frame.rgb[i] = 200;
    }
    eng::Image ReadPixels() const override { return m_Frame; }

  private:
    eng::Image m_Frame;
};

TEST_F(ScreenshotTest, TheNullRendererGivesABlackPictureButNoScreenshotFile) {
    Step();
    // The share sheet still gets a screen-sized picture...
    const eng::Image screen = eng::RenderSystem::ReadScreen();
    EXPECT_EQ(screen.width, 1280);
    EXPECT_EQ(screen.height, 720);
    ASSERT_TRUE(screen.valid());
    EXPECT_EQ(screen.rgb[0], 0);
    // ...but a screenshot of a run that draws nothing would be a black file passing for a frame.
    eng::LogCapture log;
    const std::string path = data().File("shot.png");
    EXPECT_FALSE(eng::RenderSystem::CaptureScreenshot(path));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "nothing draws the frames"));
    EXPECT_FALSE(eng::Storage::ReadAllBytes(path));
}

TEST_F(ScreenshotTest, ADrawnFrameIsWrittenAtScreenSize) {
    eng::RenderSystem::SetRenderer(std::make_unique<FlatRenderer>());
    Step();
    const std::string path = data().File("shot.png");
    ASSERT_TRUE(eng::RenderSystem::CaptureScreenshot(path));
    const auto bytes = eng::Storage::ReadAllBytes(path);
    ASSERT_TRUE(bytes);
    const auto chunks = Chunks(*bytes);
    ASSERT_FALSE(chunks.empty());
    EXPECT_EQ(BE32(chunks[0].data, 0), 1280u);
    EXPECT_EQ(BE32(chunks[0].data, 4), 720u);
    EXPECT_EQ(eng::RenderSystem::ReadScreen().rgb[0], 200);
}

// A damaged picture's header may claim a size whose decoding would take gigabytes: a truecolour
// picture header of 46706 x 9229 pixels over a few bytes is refused before anything is decoded.
TEST(TextureLimits, APictureClaimingAHugeSizeIsRefused) {
    const Bytes bytes = {0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72,
                         0xb6, 0x0d, 0x24, 0x18, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0x60, 0x82};
    EXPECT_EQ(eng::Texture::FromEncoded("huge", bytes), nullptr);
}

}  // namespace
