// The plain sprite of the 2D kit. As the last step of its creation it hands itself to the creation
// hook, where the game's language swap picks the image of the game language; every plain sprite
// placed in a scene or made at run time passes through it. The clipped, sliced and tiled sprites
// do not; the animated sprite does.
#pragma once

#include <functional>

#include "engine/sprite/BaseSprite.h"

namespace eng {

class Sprite : public BaseSprite {
  public:
    using AwakeHook = std::function<void(Sprite*)>;
    // One hook for the running engine's run (an empty function removes it); the next run has none.
    static void SetAwakeHook(AwakeHook hook);

    Sprite() = default;
    Sprite(std::shared_ptr<const SpriteCollection> collection, const std::string& name)
        : BaseSprite(std::move(collection), name) {}
    Sprite(const std::string& collectionName, const std::string& name) : BaseSprite(collectionName, name) {}

    void Awake() final;

  protected:
    // The sprite's own creation steps, before the hook.
    virtual void OnCreate() {}
};

}  // namespace eng
