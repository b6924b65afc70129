// A sound: 16-bit PCM samples, interleaved by channel, at a sample rate. Clips are loaded by
// resource path from "Sound/" (WAV files) and are named by their path below "Sound/", so a channel's
// clip name can be compared with the cue name it was started for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
  public:
    AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> data);
    // A silent clip of this many sample frames (sizes below 1 count as 1).
    static std::shared_ptr<AudioClip> Create(const std::string& name, int lengthSamples, int channels,
                                             int frequency);
    // "Sound/seButton" → assets/Sound/seButton.wav, named "seButton". A clip still in use is shared,
    // not read again. Missing or damaged files are null with a log line.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // Reads a RIFF WAVE file of 16-bit PCM. On a damaged or unsupported file: null, and the reason in
    // *error when given.
    static std::shared_ptr<AudioClip> FromWav(const std::vector<uint8_t>& bytes, const std::string& name,
                                              std::string* error = nullptr);

    const std::string& name() const { return m_Name; }
    void set_name(const std::string& name) { m_Name = name; }
    int channels() const { return m_Channels; }
    int frequency() const { return m_Frequency; }
    // Sample frames per channel.
    int samples() const { return int(m_Data.size() / size_t(m_Channels)); }
    // Seconds of playback at pitch 1.
    float length() const { return float(double(samples()) / double(m_Frequency)); }
    // Interleaved samples, for a mixing device.
    const std::vector<int16_t>& data() const { return m_Data; }

  private:
    std::string m_Name;
    int m_Channels;
    int m_Frequency;
    std::vector<int16_t> m_Data;
};

}  // namespace eng
