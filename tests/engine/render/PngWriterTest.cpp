#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/Storage.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSystem.h"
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

// Undoes a zlib stream made only of stored blocks.
Bytes Unstore(const Bytes& z) {
    EXPECT_EQ(z[0], 0x78);
    EXPECT_EQ((z[0] * 256 + z[1]) % 31, 0);  // the header check
    Bytes out;
    size_t pos = 2;
    for (bool last = false; !last;) {
        last = z[pos] & 1;
        EXPECT_EQ(z[pos] & 6, 0);  // stored
        const size_t len = z[pos + 1] | (z[pos + 2] << 8);
        const size_t nlen = z[pos + 3] | (z[pos + 4] << 8);
        EXPECT_EQ(len ^ 0xFFFF, nlen);
        out.insert(out.end(), z.begin() + long(pos) + 5, z.begin() + long(pos + 5 + len));
        pos += 5 + len;
    }
    EXPECT_EQ(pos + 4, z.size());
    return out;
}

TEST(PngWriterTest, SignatureHeaderAndPixelsOfASmallPicture) {
    eng::Image image(1, 2);
    image.rgb = {1, 2, 3, 4, 5, 6};  // bottom row (1, 2, 3), top row (4, 5, 6)
    const Bytes png = eng::PngWriter::Encode(image);
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(Bytes(png.begin(), png.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}));
    const auto chunks = Chunks(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    // Width 1, height 2, depth 8, truecolour (2), deflate, filter set 0, no interlace.
    EXPECT_EQ(chunks[0].data, (Bytes{0, 0, 0, 1, 0, 0, 0, 2, 8, 2, 0, 0, 0}));
    EXPECT_EQ(chunks[1].type, "IDAT");
    // Rows top first, each behind filter byte 0.
    const Bytes raw = {0, 4, 5, 6, 0, 1, 2, 3};
    EXPECT_EQ(Unstore(chunks[1].data), raw);
    // Adler-32 of the raw rows: a = 1 + 21 = 22; b = 1 + 5 + 10 + 16 + 16 + 17 + 19 + 22 = 106.
    EXPECT_EQ(BE32(chunks[1].data, chunks[1].data.size() - 4), (106u << 16) | 22u);
    EXPECT_EQ(chunks[2].type, "IEND");
    EXPECT_EQ(Bytes(png.end() - 12, png.end()),
              (Bytes{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82}));
}

TEST(PngWriterTest, ChecksumsOfKnownInputs) {
    const std::string text = "123456789";
    const auto* p = reinterpret_cast<const uint8_t*>(text.data());
    EXPECT_EQ(eng::PngWriter::Crc32(p, text.size()), 0xCBF43926u);  // the standard check value
    EXPECT_EQ(eng::PngWriter::Adler32(p, text.size()), 0x091E01DEu);
    EXPECT_EQ(eng::PngWriter::Adler32(nullptr, 0), 1u);
}

TEST(PngWriterTest, ALargePictureSpansSeveralStoredBlocks) {
    eng::Image image(200, 150);  // 150 rows of 601 bytes: 90150 bytes, two blocks
    for (size_t i = 0; i < image.rgb.size(); ++i) image.rgb[i] = uint8_t(i * 7);
    const auto chunks = Chunks(eng::PngWriter::Encode(image));
    ASSERT_EQ(chunks.size(), 3u);
    const Bytes raw = Unstore(chunks[1].data);
    ASSERT_EQ(raw.size(), 150u * 601u);
    EXPECT_EQ(chunks[1].data[2], 0);  // the first block is not the last
    // Row 0 of the file is the picture's top row (149).
    EXPECT_EQ(raw[0], 0);
    EXPECT_EQ(raw[1], uint8_t(149 * 600 * 7));
}

TEST(PngWriterTest, AnEmptyPictureGivesNoFile) {
    EXPECT_TRUE(eng::PngWriter::Encode(eng::Image()).empty());
    eng::Image bad(2, 2);
    bad.rgb.pop_back();
    EXPECT_TRUE(eng::PngWriter::Encode(bad).empty());
}

class ScreenshotTest : public tarn::test::EngineFixture {};

TEST_F(ScreenshotTest, TheLastFrameIsABlackScreenSizedPicture) {
    Step();
    const eng::Image screen = eng::RenderSystem::ReadScreen();
    EXPECT_EQ(screen.width, 1280);
    EXPECT_EQ(screen.height, 720);
    ASSERT_TRUE(screen.valid());
    EXPECT_EQ(screen.rgb[0], 0);
    const std::string path = data().File("shareimage.png");
    ASSERT_TRUE(eng::RenderSystem::CaptureScreenshot(path));
    const auto bytes = eng::Storage::ReadAllBytes(path);
    ASSERT_TRUE(bytes);
    const auto chunks = Chunks(*bytes);
    ASSERT_FALSE(chunks.empty());
    EXPECT_EQ(BE32(chunks[0].data, 0), 1280u);
    EXPECT_EQ(BE32(chunks[0].data, 4), 720u);
}

}  // namespace
