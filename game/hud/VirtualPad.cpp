/*
 * Turns a finger, the keys or the tutorial's script into a knob offset, and that offset into the
 * stick's axes. A press starts the Follow coroutine, which moves the knob each frame until
 * EndTouch puts it back to rest; KeyStick does the same for the keys while nothing holds the pad.
 * These store the offset in mAnalogKeyPosition, and Update divides it by the move radius into the
 * registered StickInfo record. The scripted moves place the knob but leave the stored offset at
 * zero, so they show a motion without steering. Start has to run first, since it measures the
 * radius and the rest point.
 */
#include "game/hud/VirtualPad.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/tables/TutorialInitTbl.h"
#include "game/debug/DebugManager.h"
#include "game/device/AppInfo.h"
#include "game/hud/InGameGUIManager.h"

namespace tarn {

namespace {
bool InTutorial() {
    return GameManager::Instance()->GameStatus() == GameManager::GameStatusNum::Tutorial;
}
// The diagonal of the sprite's bounds, or 0 without a sprite. A pad without a sprite therefore
// gives a negative move radius, which Update treats as no room to move.
float BoundsLength(const eng::BaseSprite* sprite) {
    return sprite ? sprite->GetBounds().size.magnitude() : 0.0f;
}
eng::Vector2 ResolutionScale() {
    return AppInfo::IsCreateAlive() ? AppInfo::Instance()->ResolutionScale() : eng::Vector2(1, 1);
}
}  // namespace

void VirtualPad::Awake() {
    FightInputLinks::Current().stick.RegisterFirst(this, &mStick);
}

void VirtualPad::Start() {
    if (eng::SpriteButton* pad = AnalogPad.Get()) {
        pad->AddHandler(eng::SpriteButton::Event::Down, [this](eng::SpriteButton*) { OnPress(); });
        // The up event only clears the hold; the follow's next step releases the stick.
        pad->AddHandler(eng::SpriteButton::Event::Up, [this](eng::SpriteButton*) { mTouchFlg = false; });
        mBoxCollider = pad->gameObject()->GetComponent<eng::BoxCollider>();
    }
    eng::BaseSprite* knob = AnalogKey.Get();
    mStartPoint = knob ? knob->transform()->position() : transform()->position();
    mAnalogKeyPosition = {};
    eng::BaseSprite* padSprite =
        AnalogPad ? AnalogPad->gameObject()->GetComponent<eng::BaseSprite>() : nullptr;
    // Half the pad's diagonal less half the knob's: diagonals of 300 and 100 give 150 - 50 = 100,
    // the farthest the knob's centre may go.
    mMoveRadius = BoundsLength(padSprite) / 2.0f - BoundsLength(knob) / 2.0f;
    if (eng::BoxCollider* box = mBoxCollider.Get()) {
        mInitialColliderSize = {box->size().x, box->size().y, 0.2f};
        box->set_size(mInitialColliderSize);
        mInitialColliderCenter = box->center();
    }
    mMoveTime = 0.0f;
    const float width = float(eng::Screen::width());
    mScreenSize = {width, width};
    eng::Log::Debug(eng::Format("屏幕的长度为:{0},{1}", eng::Screen::width(), eng::Screen::height()));
}

eng::Vector3 VirtualPad::getAnalogKeyPoint() const {
    return AnalogKey ? AnalogKey->transform()->position() : mStartPoint;
}

bool VirtualPad::TutorialHoldsStick() const {
    return InTutorial() &&
           !(InGameGUIManager::IsCreateAlive() && InGameGUIManager::Instance()->TutorialCastingFlag);
}

void VirtualPad::OnPress() {
    if (mTouchFlg) return;
    const int count = eng::Input::touchCount();
    // Follows the newest finger when no index is remembered: with another finger already down,
    // count is 2 and the index becomes 1. A lone touch resets it to 0.
    if (count == 1 || touchIndex == -1) touchIndex = count - 1;
    mTouchFlg = true;
    mKeyHeld = false;
    mFollow = StartCoroutine(Follow());
    // While held, the touch area grows to the screen's size, so a finger that slides off the pad
    // is still over it. EndTouch restores the size and centre saved in Start.
    if (eng::BoxCollider* box = mBoxCollider.Get())
        box->set_size({float(eng::Screen::width()), float(eng::Screen::height()), 0.2f});
}

eng::Vector3 VirtualPad::PlaceKnob(eng::Vector3 offset) {
    offset.z = 0.0f;
    const float length = offset.magnitude();
    // Shortens the offset to the rim but keeps its direction: with a radius of 100, (300, 400) has
    // length 500 and becomes (60, 80). The returned offset is the limited one, which keeps the
    // axes within -1 to 1.
    if (mMoveRadius > 0.0f && length > mMoveRadius) offset = offset * (mMoveRadius / length);
    if (eng::BaseSprite* knob = AnalogKey.Get())
        knob->transform()->set_localPosition({offset.x, offset.y, RestDepth});
    return offset;
}

eng::Coroutine VirtualPad::Follow() {
    // In the tutorial's other steps a press only holds the stick until the tutorial lets go.
    if (TutorialHoldsStick()) co_return;
    while (true) {
        const int count = eng::Input::touchCount();
        eng::Vector2 touch;
        if (count == 1)
            touch = eng::Input::GetTouch(0).position;
        else if (count >= 2 && touchIndex >= 0 && touchIndex < count)
            touch = eng::Input::GetTouch(touchIndex).position;
        // The finger's place in the pad's plane, through the camera the pad is touched through, so
        // the knob sits under the finger.
        eng::SpriteCamera* camera =
            AnalogPad && AnalogPad->viewCamera() ? AnalogPad->viewCamera() : eng::SpriteCamera::Main();
        const eng::Vector3 world = camera ? camera->ScreenToWorldPoint({touch.x, touch.y, 0.0f})
                                          : eng::Vector3(touch.x, touch.y, 0.0f);
        mAnalogKeyPosition = PlaceKnob(world - mStartPoint);
        DebugManager::DebugLog(eng::Format("touchPos:{0},mstart:{1}", touch.x, mStartPoint.x));
        // Tested after the knob is placed, so on the last step the knob may jump to a stale point;
        // EndTouch puts it back to rest in the same step, before it can be read.
        if (count == 0 || !mTouchFlg || !eng::Input::GetMouseButton(0)) {
            EndTouch();
            co_return;
        }
        co_await eng::NextFrame{};
    }
}

void VirtualPad::EndTouch() {
    if (mFollow) StopCoroutine(mFollow);
    mFollow = 0;
    // While the tutorial holds the stick, the stored offset and the script's progress survive the
    // release; only the drawn knob returns to rest.
    if (!TutorialHoldsStick()) {
        mAnalogKeyPosition = {0.0f, 0.0f, RestDepth};
        mMoveTime = 0.0f;
    }
    if (eng::BaseSprite* knob = AnalogKey.Get())
        knob->transform()->set_localPosition({0.0f, 0.0f, RestDepth});
    mTouchFlg = false;
    // The index is kept while other fingers are still down and forgotten when the last one lifts.
    if (eng::Input::touchCount() == 0) touchIndex = -1;
    if (eng::BoxCollider* box = mBoxCollider.Get()) {
        box->set_size(mInitialColliderSize);
        box->set_center(mInitialColliderCenter);
    }
}

void VirtualPad::setInitAnalogKeyPoint() {
    mAxisX = mAxisY = 0.0f;
    if (eng::BaseSprite* knob = AnalogKey.Get())
        knob->transform()->set_localPosition({0.0f, 0.0f, RestDepth});
    // Cleared here as well because EndTouch skips the stored offset while the tutorial holds the
    // stick, and Update would bring the old deflection back.
    mAnalogKeyPosition = {};
    mTouchFlg = false;
    mKeyHeld = false;
    EndTouch();
}

void VirtualPad::setVirtualPadGUI(const std::string& spriteName) {
    eng::GameObject* handle = m_HandleGUI.Get();
    if (!handle) return;
    if (auto* sprite = handle->GetComponent<eng::BaseSprite>()) sprite->SetSprite(spriteName);
    // Update may have left the wheel turned, so a new graphic starts upright.
    handle->transform()->set_localEulerAngles({0.0f, 0.0f, 0.0f});
}

void VirtualPad::KeyStick() {
    if (!KeysMoveStick || mTouchFlg) return;
    using K = eng::KeyCode;
    auto held = [](K a, K b) { return eng::Input::GetKey(a) || eng::Input::GetKey(b); };
    // Opposite keys cancel out. A diagonal is normalised further down, so right and up together
    // read about 0.71 on both axes, not 1.
    const float x = (held(K::RightArrow, K::D) ? 1.0f : 0.0f) - (held(K::LeftArrow, K::A) ? 1.0f : 0.0f);
    const float y = (held(K::UpArrow, K::W) ? 1.0f : 0.0f) - (held(K::DownArrow, K::S) ? 1.0f : 0.0f);
    if (x != 0.0f || y != 0.0f) {
        // Pushed to the rim, as a finger dragged past it would.
        mAnalogKeyPosition = PlaceKnob(eng::Vector3(x, y, 0.0f).normalized() * mMoveRadius);
        mKeyHeld = true;
    } else if (mKeyHeld) {
        // Runs once, on the first frame without a key, so idle keys do not keep rewriting the
        // knob.
        mKeyHeld = false;
        mAnalogKeyPosition = {0.0f, 0.0f, RestDepth};
        PlaceKnob({});
    }
}

void VirtualPad::Update() {
    KeyStick();
    // Recomputed each frame, which is why values given to SetAxes last only until here. The test
    // also keeps a zero radius out of the division.
    if (mMoveRadius > 0.0f) {
        mAxisX = mAnalogKeyPosition.x / mMoveRadius;
        mAxisY = mAnalogKeyPosition.y / mMoveRadius;
    } else {
        // A knob as large as its pad has no room to move.
        if (!mRadiusReported)
            eng::Log::Error("VirtualPad: the knob leaves the pad no room; the stick reads 0");
        mRadiusReported = true;
        mAxisX = mAxisY = 0.0f;
    }
    Player* player = PlayerManager::IsAlive() ? PlayerManager::Instance()->Player() : nullptr;
    eng::GameObject* handle = m_HandleGUI.Get();
    if (!player || !handle || player->CurrentPhase != Player::Phase::Wait || mMoveRadius <= 0.0f) return;
    // Read from the drawn knob, not from the axes, so the wheel also turns with the tutorial's
    // scripted moves. A knob 50 to the right with a radius of 100 turns it to -20 degrees.
    const float knobX = AnalogKey ? AnalogKey->transform()->localPosition().x : 0.0f;
    eng::Vector3 euler = handle->transform()->localEulerAngles();
    euler.z = -(knobX / mMoveRadius) * HandleRotationLimit;
    handle->transform()->set_localEulerAngles(euler);
}

void VirtualPad::PlaceScripted() {
    eng::Vector3 local =
        mMoveAnalogKeyPosition - eng::Vector3(mScreenSize.x, mScreenSize.y, 0.0f) - mStartPoint;
    PlaceKnob(local);
    // Overrides what the placed knob would mean: only the picture moves, and the axes read 0.
    mAnalogKeyPosition = {0.0f, 0.0f, RestDepth};
}

void VirtualPad::AutoMoveStart() {
    if (!InTutorial() || !GameManager::Instance()->TutorialInit()) return;
    const TutorialInitTbl::TutorialInit& t = GameManager::Instance()->TutorialInit()->mTutorialInit;
    const eng::Vector2 scale = ResolutionScale();
    // Claims the hold for the script: isTouch reports true, while KeyStick and new presses are
    // ignored until EndTouch clears it.
    mTouchFlg = true;
    // MoveTime is a rate, not a duration: at 0.5 the fraction grows by 0.5 a second and reaches
    // the target point after two seconds.
    mMoveTime += t.MoveTime * eng::Time::deltaTime();
    const eng::Vector3 from(scale.x * t.BaseTouchPosX, scale.y * t.BaseTouchPosY, RestDepth);
    const eng::Vector3 to(scale.x * t.TouchPosX, scale.y * t.TouchPosY, RestDepth);
    mMoveAnalogKeyPosition = eng::Vector3::Slerp(from, to, mMoveTime);
    PlaceScripted();
}

void VirtualPad::AutoMoveCastingPoint() {
    if (!InTutorial() || !GameManager::Instance()->TutorialInit()) return;
    const TutorialInitTbl::TutorialInit& t = GameManager::Instance()->TutorialInit()->mTutorialInit;
    const eng::Vector2 scale = ResolutionScale();
    mTouchFlg = true;
    // Assigned, not added up as in AutoMoveStart: here it is only this frame's share of the sweep.
    mMoveTime = t.AutoMoveCastPointTime * eng::Time::deltaTime();
    const float knobX = AnalogKey ? AnalogKey->transform()->localPosition().x : 0.0f;
    // The knob swings between the two limits: past the right one the flag turns it left, past the
    // left one right, and in between the flag keeps its value. The test sees the knob where the
    // last call put it, so it can overshoot by a step before turning.
    if (knobX > scale.x * t.HandleRestriction)
        mAutoMoveCastAngleFlag = false;
    else if (knobX < -(scale.x * t.HandleRestriction))
        mAutoMoveCastAngleFlag = true;
    const float step = scale.x * t.AutoMoveCastPointSpeed * mMoveTime;
    mAutoMoveCastPoint += mAutoMoveCastAngleFlag ? step : -step;
    mMoveAnalogKeyPosition = {scale.x * t.BaseTouchPosX + mAutoMoveCastPoint, scale.y * t.BaseTouchPosY,
                              RestDepth};
    PlaceScripted();
}

void VirtualPad::EndAutoMove() {
    if (!InTutorial()) return;
    // Gives up the hold that the scripted moves set, so fingers and keys work again.
    EndTouch();
}

}  // namespace tarn
