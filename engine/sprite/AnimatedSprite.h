// A plain sprite that plays frame clips of its collection. It shows its default clip's first
// frame as part of its creation, then passes through the creation hook like every plain sprite.
#pragma once

#include <functional>
#include <string>

#include "engine/sprite/Sprite.h"

namespace eng {

class AnimatedSprite : public Sprite {
  public:
    AnimatedSprite() = default;
    AnimatedSprite(std::shared_ptr<const SpriteCollection> collection, const std::string& name)
        : Sprite(std::move(collection), name) {}
    AnimatedSprite(const std::string& collectionName, const std::string& name)
        : Sprite(collectionName, name) {}

    // The clip played at creation when playAutomatically is set.
    const std::string& defaultClip() const { return m_DefaultClip; }
    void set_defaultClip(const std::string& clip) { m_DefaultClip = clip; }
    bool playAutomatically() const { return m_PlayAutomatically; }
    void set_playAutomatically(bool on) { m_PlayAutomatically = on; }

    // Plays a clip of the collection from its first frame; an unknown clip is an error line and
    // changes nothing.
    bool Play(const std::string& clip);
    // Restarts the current clip (or the default one).
    bool Play();
    void Stop();
    void Pause() { m_Paused = true; }
    void Resume() { m_Paused = false; }
    bool Playing() const { return m_Clip && !m_Paused; }
    bool IsPlaying(const std::string& clip) const { return Playing() && m_Clip->name == clip; }
    const SpriteAnimationClip* CurrentClip() const { return m_Clip; }
    int CurrentFrame() const { return m_Frame; }
    float ClipTimeSeconds() const { return m_Time; }
    // Called when a clip that does not loop reaches its last frame.
    void SetCompletedHandler(std::function<void(AnimatedSprite*)> handler) {
        m_Completed = std::move(handler);
    }

    void Update() override;

  protected:
    void OnCreate() override;

  private:
    void ShowFrame(int frame);

    std::string m_DefaultClip;
    bool m_PlayAutomatically = false;
    const SpriteAnimationClip* m_Clip = nullptr;
    std::shared_ptr<const SpriteCollection> m_ClipOwner;  // keeps m_Clip alive
    float m_Time = 0;
    int m_Frame = 0;
    bool m_Paused = false;
    std::function<void(AnimatedSprite*)> m_Completed;
};

}  // namespace eng
