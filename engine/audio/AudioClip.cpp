/*
 * Turns WAV bytes into clips of 16-bit samples and shares them while they are in use. Load finds
 * the file, returns the clip still held for it in the current run, or passes the bytes to FromWav,
 * which walks the RIFF chunks until it meets the sample data. Failures come back as null: FromWav
 * puts the reason in the error string, and Load logs it. Create and FromWav both end in the
 * constructor, which keeps the data to whole frames.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/Storage.h"

namespace eng {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> data)
    : m_Name(std::move(name)),
      m_Channels(channels > 0 ? channels : 1),
      m_Frequency(frequency > 0 ? frequency : 44100),
      m_Data(std::move(data)) {
    // Drops a partial last frame, so that samples() times the channel count is exactly the data
    // size: 7 values in stereo become 6. The initialiser has already made m_Channels at least 1,
    // so the remainder is defined.
    m_Data.resize(m_Data.size() - m_Data.size() % size_t(m_Channels));
}

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, int lengthSamples, int channels,
                                             int frequency) {
    const int ch = channels > 0 ? channels : 1;
    // Both factors are widened before the product, which could overflow int for a long clip with
    // many channels.
    const size_t n = size_t(lengthSamples > 0 ? lengthSamples : 1) * size_t(ch);
    return std::make_shared<AudioClip>(name, ch, frequency, std::vector<int16_t>(n, 0));
}

namespace {

uint16_t LE16(const uint8_t* p) {
    return uint16_t(p[0] | (p[1] << 8));
}
uint32_t LE32(const uint8_t* p) {
    // Each byte is widened before its shift; a plain int shifted by 24 could run into the sign
    // bit.
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
bool Tag(const uint8_t* p, const char* tag) {
    return p[0] == tag[0] && p[1] == tag[1] && p[2] == tag[2] && p[3] == tag[3];
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

std::shared_ptr<AudioClip> Fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return nullptr;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::vector<uint8_t>& bytes, const std::string& name,
                                              std::string* error) {
    if (bytes.size() < 12 || !Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE"))
        return Fail(error, "not a RIFF WAVE file");

    int channels = 0, rate = 0;
    bool haveFormat = false;
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        const size_t size = LE32(chunk + 4);
        const size_t body = pos + 8;
        // The loop condition keeps body within the file, so this unsigned subtraction cannot wrap.
        const size_t available = bytes.size() - body;
        if (Tag(chunk, "fmt ")) {
            if (size < 16 || size > available) return Fail(error, "the format chunk is cut short");
            const uint8_t* f = bytes.data() + body;
            uint16_t format = LE16(f);
            // The sub-format sits at offset 24, inside a chunk of 40 bytes or more. A shorter
            // extensible chunk keeps 0xFFFE and is turned down below as not PCM.
            if (format == kFormatExtensible && size >= 40)
                format = LE16(f + 24);  // the sub-format's first two bytes
            channels = LE16(f + 2);
            // A rate too large for int turns negative here and fails the range check below.
            rate = int(LE32(f + 4));
            const uint32_t byteRate = LE32(f + 8);
            const uint16_t blockAlign = LE16(f + 12), bits = LE16(f + 14);
            if (format != kFormatPcm) return Fail(error, Format("format {0} is not PCM", format));
            if (bits != 16) return Fail(error, Format("{0}-bit samples (16-bit only)", bits));
            if (channels < 1 || channels > 8) return Fail(error, Format("{0} channels", channels));
            if (rate < 1 || rate > 384000) return Fail(error, Format("sample rate {0}", rate));
            // For 16-bit stereo at 44100 the block must be 4 bytes and the byte rate 176400.
            if (blockAlign != channels * 2 || byteRate != uint32_t(rate) * blockAlign)
                return Fail(error, "block size or byte rate does not match the format");
            haveFormat = true;
        } else if (Tag(chunk, "data")) {
            if (!haveFormat) return Fail(error, "sample data before the format chunk");
            // A data chunk may claim more than the file holds and still play; other chunks that do
            // so end the read.
            size_t usable = size;
            if (size > available) {
                Log::Warning(
                    Format("sound {0}: the data is cut short ({1} of {2} bytes); playing what is there", name,
                           available, size));
                usable = available;
            }
            const size_t frameBytes = size_t(channels) * 2;
            // Rounds down to whole frames: 10 usable bytes in stereo give 2 frames, and the last 2
            // bytes are ignored.
            const size_t frames = usable / frameBytes;
            std::vector<int16_t> data(frames * size_t(channels));
            const uint8_t* s = bytes.data() + body;
            for (size_t i = 0; i < data.size(); ++i) data[i] = int16_t(LE16(s + i * 2));
            return std::make_shared<AudioClip>(name, channels, rate, std::move(data));
        }
        if (size > available) break;
        // A 5-byte chunk at 12 has its body at 20 and the next header at 26.
        pos = body + size + (size & 1);  // chunks are padded to an even length
    }
    return Fail(error, haveFormat ? "no sample data" : "no format chunk");
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    static const std::string kPrefix = "Sound/";
    const std::string name =
        path.compare(0, kPrefix.size(), kPrefix) == 0 ? path.substr(kPrefix.size()) : path;
    auto file = Resources::FindFile(path, {".wav"});
    if (!file) {
        Log::Error("no sound at " + path);
        return nullptr;
    }
    // Clips in use are shared within a run; each run reads its own.
    struct Loaded {
        std::map<std::string, std::weak_ptr<AudioClip>> byFile;
    };
    // Keyed by the file found, so different paths that resolve to the same file share one clip,
    // under the name it was first loaded with.
    auto& loaded = Engine::CurrentRunState<Loaded>().byFile;
    if (auto clip = loaded[*file].lock()) return clip;
    auto bytes = Storage::ReadAllBytes(*file);
    if (!bytes) {
        Log::Error("cannot read the sound " + *file);
        return nullptr;
    }
    std::string why;
    auto clip = FromWav(*bytes, name, &why);
    if (!clip) {
        Log::Error(Format("sound {0} is not usable: {1}", *file, why));
        return nullptr;
    }
    // The map holds a weak pointer and so does not keep the clip alive; once the last user lets
    // go, the next Load reads the file again.
    loaded[*file] = clip;
    return clip;
}

}  // namespace eng
