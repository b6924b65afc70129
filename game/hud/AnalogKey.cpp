/*
 * Turns a touch on the pad into one of six directions for the player and moves the knob along with
 * it. A press sets touchFlg and starts the FollowTouch coroutine, which each frame reads the
 * pointer, places the knob and passes on the direction. Once the touch ends or touchFlg is
 * cleared, the coroutine calls ReleaseAnalogKey, which recentres the knob and sets Front. Start
 * has to run first, since it measures the start point, half screen and radius that the rest relies
 * on.
 */
#include "game/hud/AnalogKey.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/angler/PlayerManager.h"
#include "game/core/Common.h"
#include "game/debug/DebugManager.h"
#include "game/fish/SceneLookup.h"

namespace tarn {

// With r 100 the threshold is 30: (40, 10) is Right, (40, 35) is RightUp and (10, -80) is Front,
// as a downward pull has no direction of its own.
Player::Direction AnalogKey::Direction(float x, float y, float r) {
    const bool up = y >= 0.3f * r;
    if (x >= 0.3f * r) return up ? Player::Direction::RightUp : Player::Direction::Right;
    if (x <= -0.3f * r) return up ? Player::Direction::LeftUp : Player::Direction::Left;
    return up ? Player::Direction::FrontUp : Player::Direction::Front;
}

void AnalogKey::Start() {
    if (eng::SpriteButton* pad = analogPad.Get()) {
        eng::Ref<AnalogKey> self = this;
        pad->AddHandler(eng::SpriteButton::Event::Down, [self](eng::SpriteButton*) {
            if (AnalogKey* k = self.Get()) k->TouchAnalogKey();
        });
        // The pad's release only clears the hold; the follow step then ends the touch.
        pad->AddHandler(eng::SpriteButton::Event::Up, [self](eng::SpriteButton*) {
            if (AnalogKey* k = self.Get()) k->touchFlg = false;
        });
    }
    if (eng::Sprite* knob = analogKey.Get()) startPoint = knob->transform()->position();
    screenSize = eng::Vector2(float(eng::Screen::width() / 2), float(eng::Screen::height() / 2));
    const float pad = analogPad ? [&] {
        auto* s = analogPad->gameObject()->GetComponent<eng::Sprite>();
        return s ? s->GetBounds().size.magnitude() : 0.0f;
    }()
                                : 0.0f;
    const float knob = analogKey ? analogKey->GetBounds().size.magnitude() : 0.0f;
    // The sizes are diagonals of the bounds: 200 for the pad and 80 for the knob leave a radius of
    // 60. A missing pad gives 0 or less, which Follow treats as immovable.
    moveRadius = pad / 2.0f - knob / 2.0f;
}

eng::Vector3 AnalogKey::KnobOffset(const eng::Vector3& touch) const {
    // Shifts the origin from the screen's corner to its centre, then to the knob's start. On an
    // 800 by 600 screen with the start at (-300, -200), a touch at (150, 100) gives (50, 0).
    eng::Vector3 p = touch - eng::Vector3(screenSize.x, screenSize.y, 0.0f) - startPoint;
    p.z = 0.0f;
    // Shortens the offset but keeps its angle: with radius 60, (90, 120) becomes (36, 48). z was
    // zeroed above so that it does not count in the length.
    if (moveRadius > 0.0f && p.magnitude() > moveRadius) p = p.normalized() * moveRadius;
    p.z = startPoint.z;
    return p;
}

Player* AnalogKey::FindPlayer() {
    if (!mPlayer) {
        PlayerManager* pm = PlayerManager::Find();
        mPlayer = pm ? pm->Player() : nullptr;
    }
    return mPlayer.Get();
}

void AnalogKey::TouchAnalogKey() {
    if (touchFlg) return;
    const int touches = eng::Input::touchCount();
    // With a finger already down elsewhere, the pad's touch is the second and gets index 1.
    if (touches == 1 || touchIndex == -1) touchIndex = touches - 1;
    touchFlg = true;
    // After a quick release and new press, the old follow may still be waiting for its next frame;
    // stopping it keeps two from running at once.
    if (mFollowing) StopCoroutine(mFollow);
    mFollowing = true;
    mFollow = StartCoroutine(FollowTouch());
    DebugManager::DebugLog("TouchAnalogKey TOUCH touchIndex:" + std::to_string(touchIndex));
}

void AnalogKey::Follow(const eng::Vector3& touch) {
    if (moveRadius <= 0.0f) {
        // A knob as large as its pad cannot move: no direction but straight ahead.
        if (!mRadiusReported)
            eng::Log::Error("AnalogKey: the knob is as large as the pad; the stick is inert");
        mRadiusReported = true;
        return;
    }
    const eng::Vector3 offset = KnobOffset(touch);
    if (eng::Sprite* knob = analogKey.Get()) knob->transform()->set_localPosition(offset);
    if (Player* player = FindPlayer())
        player->SetRitriaveDirection(Direction(offset.x, offset.y, moveRadius));
}

eng::Coroutine AnalogKey::FollowTouch() {
    for (;;) {
        const int touches = eng::Input::touchCount();
        eng::Vector3 touch;
        if (!eng::Application::isMobilePlatform())
            touch = eng::Input::mousePosition();
        else if (touches == 1)
            touch = Common::GetTouchPosition(0);
        else if (touches >= 2)
            touch = Common::GetTouchPosition(touchIndex);
        // Runs even in the frame that ends the hold; ReleaseAnalogKey then replaces its direction
        // with Front.
        Follow(touch);
        const bool released =
            !eng::Application::isMobilePlatform() ? !eng::Input::GetMouseButton(0) : touches == 0;
        if (released || !touchFlg) break;
        co_await eng::NextFrame{};
    }
    // Cleared first, or ReleaseAnalogKey would stop the very coroutine that is calling it.
    mFollowing = false;
    ReleaseAnalogKey();
}

void AnalogKey::ReleaseAnalogKey() {
    if (mFollowing) {
        StopCoroutine(mFollow);
        mFollowing = false;
    }
    if (eng::Sprite* knob = analogKey.Get()) knob->transform()->set_localPosition({0.0f, 0.0f, -1.0f});
    if (Player* player = FindPlayer()) player->SetRitriaveDirection(Player::Direction::Front);
    touchFlg = false;
    // While other fingers remain down the index is kept for the next press.
    if (eng::Input::touchCount() == 0) touchIndex = -1;
}

}  // namespace tarn
