/*
 * Builds WAV files byte by byte and checks how AudioClip reads them. One minimal valid file is the
 * base: tests read it whole, change a single byte, cut it short, or write it to a temporary asset
 * folder and load it by name. Byte offsets used further down depend on the layout built in
 * MinimalWav, so a change there moves them all.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Storage.h"
#include "tests/support/TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;

// WAV numbers are little-endian, so the low byte goes first: 16 becomes 10 00 in hex.
void Put16(Bytes& b, uint16_t v) {
    b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8)});
}
// 8000 is 0x1F40 and becomes 40 1F 00 00.
void Put32(Bytes& b, uint32_t v) {
    b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)});
}
// Writes exactly four characters and no terminator, so the text must hold at least four.
void Tag(Bytes& b, const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(t[i]));
}

// The smallest sound, byte by byte: mono, 8000 Hz, 16-bit, four samples 0, 32767, -32768, -1, with an
// odd-sized "LIST" chunk (and its pad byte) before the data.
Bytes MinimalWav() {
    Bytes b;
    Tag(b, "RIFF");
    // The size counts what follows this field: 4 + 24 + 12 + 16 = 56, for a file of 64 bytes.
    Put32(b, 4 + (8 + 16) + (8 + 3 + 1) + (8 + 8));
    Tag(b, "WAVE");
    Tag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);      // PCM
    Put16(b, 1);      // channels
    Put32(b, 8000);   // sample rate
    Put32(b, 16000);  // bytes per second
    Put16(b, 2);      // block size
    Put16(b, 16);     // bits
    Tag(b, "LIST");
    // The size leaves out the pad byte. A reader has to skip 4 bytes, not 3, to find "data" at
    // offset 48.
    Put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0});
    Tag(b, "data");
    Put32(b, 8);
    // Low byte first again: FF 7F is 0x7FFF, or 32767, and 00 80 is 0x8000, or -32768. The values
    // cover both ends of the range.
    b.insert(b.end(), {0x00, 0x00, 0xFF, 0x7F, 0x00, 0x80, 0xFF, 0xFF});
    return b;
}

TEST(AudioClipTest, ReadsAHandWrittenMinimalFile) {
    std::string why;
    auto clip = eng::AudioClip::FromWav(MinimalWav(), "seButton", &why);
    ASSERT_TRUE(clip) << why;
    EXPECT_EQ(clip->name(), "seButton");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->samples(), 4);
    EXPECT_FLOAT_EQ(clip->length(), 4.0f / 8000.0f);
    EXPECT_EQ(clip->data(), (std::vector<int16_t>{0, 32767, -32768, -1}));
}

// Each row spoils one byte of a valid file, so a refusal can only come from that field.
TEST(AudioClipTest, RefusesBadHeaders) {
    struct Case {
        const char* what;
        size_t at;  // byte to change
        uint8_t value;
    };
    // Offsets: 0 "RIFF", 8 "WAVE", 20 format, 22 channels, 32 block size, 34 bits, 48 "data" tag.
    const Case kCases[] = {
        {"not RIFF", 0, 'X'},       {"not WAVE", 8, 'X'},     {"float samples", 20, 3},
        {"no channels", 22, 0},     {"8-bit samples", 34, 8}, {"block size wrong", 32, 4},
        {"no data chunk", 48, 'x'},
    };
    for (const Case& c : kCases) {
        Bytes b = MinimalWav();
        b[c.at] = c.value;
        std::string why;
        EXPECT_FALSE(eng::AudioClip::FromWav(b, "x", &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
    Bytes cut = MinimalWav();
    // The format fields fill bytes 20 to 35, so this cut leaves 10 of their 16 bytes.
    cut.resize(30);  // inside the format chunk
    EXPECT_FALSE(eng::AudioClip::FromWav(cut, "x"));
    EXPECT_FALSE(eng::AudioClip::FromWav({}, "x"));

    // The data chunk before the format chunk.
    Bytes swapped;
    Tag(swapped, "RIFF");
    Put32(swapped, 4 + 8 + 2);
    Tag(swapped, "WAVE");
    Tag(swapped, "data");
    Put32(swapped, 2);
    swapped.insert(swapped.end(), {0, 0});
    std::string why;
    EXPECT_FALSE(eng::AudioClip::FromWav(swapped, "x", &why));
    EXPECT_EQ(why, "sample data before the format chunk");
}

TEST(AudioClipTest, CutShortDataPlaysTheWholeSamplesThereAre) {
    Bytes b = MinimalWav();
    // The header still promises 8 bytes, and the odd fifth byte is half a sample that must be
    // dropped.
    b.resize(b.size() - 3);  // 5 of the 8 data bytes: two whole samples
    eng::LogCapture log;
    auto clip = eng::AudioClip::FromWav(b, "cut");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->data(), (std::vector<int16_t>{0, 32767}));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "cut short"));
}

// Clips are loaded by path without extension and named by what follows "Sound/", subfolder
// included.
TEST(AudioClipTest, LoadedClipsAreNamedBelowSound) {
    tarn::test::TempDir assets;
    std::filesystem::create_directories(assets.File("Sound/jingle"));
    ASSERT_TRUE(eng::Storage::WriteAllBytes(assets.File("Sound/seCancel.wav"), MinimalWav()));
    ASSERT_TRUE(eng::Storage::WriteAllBytes(assets.File("Sound/jingle/jingLanding.wav"), MinimalWav()));
    ASSERT_TRUE(eng::Storage::WriteAllBytes(assets.File("Sound/broken.wav"), Bytes{'R', 'I', 'F', 'F'}));
    eng::EngineConfig config;
    config.assetRoot = assets.Path();
    // The engine has to exist before any Load, since its config says where assets are found.
    eng::Engine engine(config);

    auto cancel = eng::AudioClip::Load("Sound/seCancel");
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->name(), "seCancel");
    EXPECT_EQ(eng::AudioClip::Load("Sound/seCancel"), cancel);  // still in use: shared
    auto landing = eng::AudioClip::Load("Sound/jingle/jingLanding");
    ASSERT_TRUE(landing);
    // Keeping the subfolder keeps equal file names in different folders apart.
    EXPECT_EQ(landing->name(), "jingle/jingLanding");

    eng::LogCapture log;
    EXPECT_FALSE(eng::AudioClip::Load("Sound/seMissing"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Sound/seMissing"));
    EXPECT_FALSE(eng::AudioClip::Load("Sound/broken"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "not a RIFF WAVE file"));
    // A path that climbs out of the asset folder is refused.
    EXPECT_FALSE(eng::AudioClip::Load("Sound/../../etc/passwd"));
}

}  // namespace
