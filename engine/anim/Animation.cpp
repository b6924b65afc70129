/*
 * Keeps named clips and counts the time of the one that plays; it moves nothing itself. A new
 * component registers with AnimationSystem, Play picks a clip and resets the time, and Advance
 * adds each delta until a clip that does not loop reaches its length. The playing clip is held as
 * an index, which stays valid because clips are only appended or replaced in place.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

Animation::Animation() {
    AnimationSystem::Register(this);
}

int Animation::Find(const std::string& name) const {
    for (size_t i = 0; i < m_Clips.size(); ++i) {
        if (m_Clips[i].name == name) return int(i);
    }
    return -1;
}

void Animation::AddClip(const std::string& name, float length, bool loop) {
    // Negated so that NaN is refused along with 0 and negative lengths.
    if (!(length > 0)) {
        Log::Error(Format("Animation.AddClip: clip \"{0}\" has length {1}; not added", name, length));
        return;
    }
    if (int i = Find(name); i >= 0) {
        m_Clips[size_t(i)] = {name, length, loop};
    } else {
        m_Clips.push_back({name, length, loop});
    }
    if (m_DefaultClip.empty()) m_DefaultClip = name;
}

const Animation::Clip* Animation::GetClip(const std::string& name) const {
    const int i = Find(name);
    return i >= 0 ? &m_Clips[size_t(i)] : nullptr;
}

float Animation::GetClipLength(const std::string& name) const {
    const Clip* c = GetClip(name);
    return c ? c->length : 0.0f;
}

bool Animation::Play() {
    return Play(m_DefaultClip);
}

bool Animation::Play(const std::string& name) {
    const int i = Find(name);
    if (i < 0) {
        Log::Warning(Format("Animation.Play: the clip \"{0}\" does not exist ({1})", name,
                            gameObject() ? gameObject()->name() : std::string()));
        return false;
    }
    m_Playing = i;
    m_Time = 0.0f;
    return true;
}

void Animation::Stop() {
    m_Playing = -1;
}

void Animation::Stop(const std::string& name) {
    if (IsPlaying(name)) m_Playing = -1;
}

bool Animation::IsPlaying(const std::string& name) const {
    return m_Playing >= 0 && m_Clips[size_t(m_Playing)].name == name;
}

void Animation::OnEnable() {
    if (playAutomatically && !m_DefaultClip.empty()) Play();
}

void Animation::Advance(float deltaTime) {
    if (m_Playing < 0) return;
    m_Time += deltaTime;
    const Clip& c = m_Clips[size_t(m_Playing)];
    // With length 1.0 and steps of 0.4, the third step reaches 1.2 and ends the clip. A looping
    // clip's time is not wrapped and grows past its length.
    if (!c.loop && m_Time >= c.length) m_Playing = -1;
}

}  // namespace eng
