// The simple animation component: a list of named clips (length, loop) of which one plays at a
// time. Effects use it to know when their clip has run out. Advanced with the animators, in scaled
// time; a clip that does not loop stops playing once its length has passed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {

class Animation : public Behaviour {
  public:
    struct Clip {
        std::string name;
        float length = 1.0f;  // seconds
        bool loop = false;
    };

    Animation();

    // Adds or replaces a clip; the first clip added becomes the default clip. A length that is not
    // above 0 is a log line and the clip is not added.
    void AddClip(const std::string& name, float length, bool loop = false);
    const Clip* GetClip(const std::string& name) const;
    int GetClipCount() const { return int(m_Clips.size()); }
    float GetClipLength(const std::string& name) const;

    // The default clip, played by Play() and, with playAutomatically, whenever the component is enabled.
    const std::string& clip() const { return m_DefaultClip; }
    void set_clip(const std::string& name) { m_DefaultClip = name; }
    bool playAutomatically = true;

    // Starts a clip from its beginning; false (and a log line) for an unknown clip.
    bool Play();
    bool Play(const std::string& name);
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const { return m_Playing >= 0; }
    // Seconds into the playing clip (0 when none plays).
    float time() const { return m_Playing >= 0 ? m_Time : 0.0f; }

    void OnEnable() override;

    // Engine side.
    void Advance(float deltaTime);

  private:
    int Find(const std::string& name) const;

    std::vector<Clip> m_Clips;
    std::string m_DefaultClip;
    int m_Playing = -1;
    float m_Time = 0.0f;
};

}  // namespace eng
