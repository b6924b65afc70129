// The retrieve-direction stick: while held it sets the angler's retrieve pose from the knob's place in
// six directions, and puts it back to straight ahead when released. It gives no axes.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/angler/Player.h"

namespace tarn {

class AnalogKey : public eng::Behaviour {
  public:
    eng::Ref<eng::SpriteButton> analogPad;
    eng::Ref<eng::Sprite> analogKey;
    eng::Ref<eng::SpriteCamera> viewCamera;

    // The direction of a knob offset (x, y) on a stick of radius r.
    static Player::Direction Direction(float x, float y, float r);
    // The knob's local offset for a touch at `touch`: clamped to the radius, at the rest point's depth.
    eng::Vector3 KnobOffset(const eng::Vector3& touch) const;

    bool IsTouch() const { return touchFlg; }
    float MoveRadius() const { return moveRadius; }

    void Start() override;
    void TouchAnalogKey();
    void ReleaseAnalogKey();
    // One step of following the touch: places the knob and sets the direction.
    void Follow(const eng::Vector3& touch);

  private:
    eng::Coroutine FollowTouch();
    Player* FindPlayer();

    bool touchFlg = false;
    int touchIndex = -1;
    eng::Vector2 screenSize;
    eng::Vector3 startPoint;
    float moveRadius = 0.0f;
    bool mRadiusReported = false;
    eng::CoroutineId mFollow{};
    bool mFollowing = false;
    eng::Ref<Player> mPlayer;
};

}  // namespace tarn
