/*
 * Turns the playing sources into queued 16-bit stereo, one block per frame. Update converts real
 * time into whole output frames, has MixSource add each live source into a 32-bit buffer, clamps
 * the sum and queues it, then advances the sources. Mixing must come before advancing, because
 * MixSource reads each source's position as the start of the block.
 */
#include "engine/platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace eng::sdl {

namespace {
constexpr int kChannels = 2;
// Enough queued sound to ride over one slow frame; more would only delay every effect.
constexpr double kTargetLatency = 0.08;
constexpr double kMaxLatency = 0.25;
}  // namespace

// Each successful subsystem start is paired with one quit, here when the device fails to open,
// otherwise in the destructor. Allowing no format changes makes SDL convert to the requested
// layout itself.
std::unique_ptr<SdlAudio> SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(Format("audio: no sound device ({0}); playing silently", SDL_GetError()));
        return nullptr;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = 1024;
    want.callback = nullptr;  // queued from the frame loop
    const SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (dev == 0) {
        Log::Warning(Format("audio: no sound device ({0}); playing silently", SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused, so queued sound would stay silent without this.
    SDL_PauseAudioDevice(dev, 0);
    return std::unique_ptr<SdlAudio>(new SdlAudio(dev, have.freq > 0 ? have.freq : want.freq));
}

SdlAudio::~SdlAudio() {
    SDL_CloseAudioDevice(m_Device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::MixSource(const AudioSource& source, int rate, int frames, std::vector<int32_t>& acc) {
    const auto& clip = source.clip();
    if (!clip || !source.isPlaying() || source.mute() || clip->samples() <= 0 || rate <= 0) return;
    const auto& data = clip->data();
    const int channels = clip->channels();
    const int length = clip->samples();
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz device steps 0.5, so
    // each clip frame is heard twice.
    const double step = double(source.pitch()) * double(clip->frequency()) / double(rate);
    double pos = double(source.time()) * double(clip->frequency());
    const float volume = source.volume();
    for (int i = 0; i < frames; ++i) {
        int frame = int(pos);
        if (frame >= length) {
            if (!source.loop()) break;
            pos = std::fmod(pos, double(length));
            frame = int(pos);
        }
        const size_t base = size_t(frame) * size_t(channels);
        const int l = data[base];
        const int r = channels > 1 ? data[base + 1] : l;
        // Adds rather than assigns, so sources overlap; the accumulator needs two entries per
        // frame.
        acc[size_t(i) * kChannels] += int32_t(float(l) * volume);
        acc[size_t(i) * kChannels + 1] += int32_t(float(r) * volume);
        pos += step;
    }
}

void SdlAudio::Update(float realDelta, const std::vector<AudioSource*>& sources) {
    const double exact = double(std::max(0.0f, realDelta)) * m_Rate + m_Carry;
    const int frames = int(exact);
    // The fraction waits for the next call: 0.0167 s at 44100 Hz is 736.47 frames, so 736 are
    // mixed and about 0.47 carried.
    m_Carry = exact - frames;
    if (frames > 0) {
        m_Mix.assign(size_t(frames) * kChannels, 0);
        for (AudioSource* s : sources)
            if (s->Object::IsAlive()) MixSource(*s, m_Rate, frames, m_Mix);
        const uint32_t bytesPerSecond = uint32_t(m_Rate) * kChannels * sizeof(int16_t);
        const uint32_t queued = SDL_GetQueuedAudioSize(m_Device);
        // With 0.25 s already queued this block is dropped, yet the sources still advance below,
        // so positions keep to real time.
        if (queued < uint32_t(bytesPerSecond * kMaxLatency)) {
            // After a stall (or at the start) a little silence keeps the device from running dry.
            if (queued < uint32_t(bytesPerSecond * kTargetLatency * 0.25)) {
                std::vector<int16_t> silence(size_t(m_Rate * kTargetLatency) * kChannels, 0);
                SDL_QueueAudio(m_Device, silence.data(), uint32_t(silence.size() * sizeof(int16_t)));
            }
            m_Out.resize(m_Mix.size());
            // Loud sources can sum past 16 bits: 30000 + 30000 becomes 32767 instead of wrapping.
            for (size_t i = 0; i < m_Mix.size(); ++i) m_Out[i] = int16_t(std::clamp(m_Mix[i], -32768, 32767));
            SDL_QueueAudio(m_Device, m_Out.data(), uint32_t(m_Out.size() * sizeof(int16_t)));
        }
    }
    const double played = double(frames) / double(m_Rate);
    for (AudioSource* s : sources)
        if (s->Object::IsAlive()) s->Advance(played);
}

}  // namespace eng::sdl
