// Plays one clip at a time: volume (held within 0..1), pitch, loop and mute. Playback runs on real
// time, whatever the time scale; a clip that does not loop stops by itself at its end. The audio
// device advances every playing source once a frame and reads them to mix.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace eng {

class AudioSource final : public Behaviour {
  public:
    AudioSource();
    ~AudioSource() override;
    // With playOnAwake and a clip, enabling the source starts it; disabling stops it.
    void OnEnable() override;
    void OnDisable() override;

    const std::shared_ptr<AudioClip>& clip() const { return m_Clip; }
    // A new clip stops the old one.
    void set_clip(std::shared_ptr<AudioClip> clip);
    float volume() const { return m_Volume; }
    // Below 0 gives 0, above 1 gives 1 (not-a-number gives 0).
    void set_volume(float v);
    float pitch() const { return m_Pitch; }
    // 0..3; backwards playback is not supported.
    void set_pitch(float p);
    bool loop() const { return m_Loop; }
    void set_loop(bool loop) { m_Loop = loop; }
    bool mute() const { return m_Mute; }
    void set_mute(bool mute) { m_Mute = mute; }
    bool playOnAwake() const { return m_PlayOnAwake; }
    void set_playOnAwake(bool on) { m_PlayOnAwake = on; }

    // From the start of the clip. Without a clip nothing plays.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Playing and not paused.
    bool isPlaying() const { return m_Playing && !m_Paused; }
    bool isPaused() const { return m_Paused; }

    // Position in seconds and in sample frames.
    float time() const { return float(m_Position); }
    void set_time(float seconds);
    int timeSamples() const;

    // Device side: moves the play position on by this many seconds of real playback (times the
    // pitch), wrapping a looping clip and stopping one that does not.
    void Advance(double seconds);

    // Every live source, in creation order.
    static const std::vector<AudioSource*>& All();

  private:
    std::shared_ptr<AudioClip> m_Clip;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    bool m_Loop = false;
    bool m_Mute = false;
    bool m_PlayOnAwake = true;
    bool m_Playing = false;
    bool m_Paused = false;
    double m_Position = 0.0;
};

}  // namespace eng
