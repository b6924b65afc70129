/*
 * Keeps each source's play state, a position in seconds with playing and paused flags, and the
 * shared list of live sources that the audio device walks. Play and Stop rewind the position, and
 * Advance moves it on as real time passes.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace eng {

namespace {
std::vector<AudioSource*>& Registry() {
    static std::vector<AudioSource*> all;
    return all;
}
}  // namespace

AudioSource::AudioSource() {
    Registry().push_back(this);
    AudioSystem::EnsureHooked();
}

AudioSource::~AudioSource() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<AudioSource*>& AudioSource::All() {
    return Registry();
}

void AudioSource::OnEnable() {
    if (m_PlayOnAwake && m_Clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::set_clip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves its playback undisturbed.
    if (clip == m_Clip) return;
    Stop();
    m_Clip = std::move(clip);
}

void AudioSource::set_volume(float v) {
    m_Volume = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

void AudioSource::set_pitch(float p) {
    m_Pitch = p > 0.0f ? (p < 3.0f ? p : 3.0f) : 0.0f;
}

void AudioSource::Play() {
    m_Position = 0.0;
    m_Paused = false;
    m_Playing = m_Clip != nullptr;
}

void AudioSource::Stop() {
    m_Playing = false;
    m_Paused = false;
    m_Position = 0.0;
}

void AudioSource::Pause() {
    // A source that is not playing ignores this, so m_Paused is only true while m_Playing is.
    if (m_Playing) m_Paused = true;
}

void AudioSource::UnPause() {
    m_Paused = false;
}

void AudioSource::set_time(float seconds) {
    const double length = m_Clip ? m_Clip->length() : 0.0;
    m_Position = std::clamp(double(seconds), 0.0, length);
}

int AudioSource::timeSamples() const {
    return m_Clip ? int(m_Position * m_Clip->frequency()) : 0;
}

void AudioSource::Advance(double seconds) {
    // The negated test also turns away not-a-number, which would otherwise spoil the position for
    // good.
    if (!isPlaying() || !(seconds > 0.0)) return;
    if (!m_Clip) {
        Stop();
        return;
    }
    const double length = m_Clip->length();
    m_Position += seconds * m_Pitch;
    if (m_Position < length) return;
    if (m_Loop && length > 0.0) {
        // Keeps the overshoot, even across several passes: a 2 s loop at 1.9 s moved on by 0.3 s
        // lands at 0.2 s.
        m_Position = std::fmod(m_Position, length);
    } else {
        Stop();
    }
}

}  // namespace eng
