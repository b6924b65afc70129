/*
 * Plays frame clips by turning elapsed time into a frame number and showing that frame's sprite.
 * Play() picks the clip and resets the clock, Update() advances it, and ShowFrame() changes the
 * image.
 */
#include "engine/sprite/AnimatedSprite.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

void AnimatedSprite::OnCreate() {
    if (m_PlayAutomatically && !m_DefaultClip.empty()) Play(m_DefaultClip);
}

bool AnimatedSprite::Play(const std::string& clip) {
    const SpriteAnimationClip* c = collection() ? collection()->GetClip(clip) : nullptr;
    if (!c) {
        Log::Error(
            Format("Animated sprite {0}: no clip \"{1}\"", gameObject() ? gameObject()->name() : "", clip));
        return false;
    }
    m_Clip = c;
    // Holding the collection keeps the clip pointer valid after the sprite switches to another
    // collection.
    m_ClipOwner = collection();
    m_Time = 0;
    m_Paused = false;
    ShowFrame(0);
    return true;
}

bool AnimatedSprite::Play() {
    if (m_Clip) return Play(m_Clip->name);
    return Play(m_DefaultClip);
}

void AnimatedSprite::Stop() {
    m_Clip = nullptr;
    m_ClipOwner.reset();
}

void AnimatedSprite::ShowFrame(int frame) {
    m_Frame = frame;
    // Frames are ids of the clip's own collection.
    if (collection() == m_ClipOwner) SetSprite(m_Clip->frames[size_t(frame)]);
}

void AnimatedSprite::Update() {
    if (!m_Clip || m_Paused) return;
    m_Time += Time::deltaTime();
    const int count = int(m_Clip->frames.size());
    const int step = int(m_Time * m_Clip->fps);
    int frame = 0;
    switch (m_Clip->wrapMode) {
        case SpriteAnimationClip::WrapMode::Loop:
            frame = step % count;
            break;
        case SpriteAnimationClip::WrapMode::PingPong: {
            // The end frames are not shown twice: 4 frames have period 6, and steps 0 to 5 show 0,
            // 1, 2, 3, 2, 1.
            const int period = count > 1 ? 2 * (count - 1) : 1;
            const int k = step % period;
            frame = k < count ? k : period - k;
            break;
        }
        case SpriteAnimationClip::WrapMode::Once:
            if (step >= count) {
                // ShowFrame() reads the clip, so it comes before Stop(). The handler runs last, so
                // a clip it starts is not stopped again.
                ShowFrame(count - 1);
                Stop();
                if (m_Completed) m_Completed(this);
                return;
            }
            frame = step;
            break;
    }
    if (frame != m_Frame) ShowFrame(frame);
}

}  // namespace eng
