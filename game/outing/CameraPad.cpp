/*
 * Turns a finger or mouse drag on the pad into two axes and from them moves the fight cameras. A
 * press starts the Chase coroutine, which moves the knob once a frame; Update then reads the axes
 * back from the knob's position, so the knob itself is the state the two share. Lifting only
 * lowers a flag, which Chase notices on its next pass and answers with EndTouch, the one place
 * that restores the knob, the collider and the delayed clearing of the lure's pad flag.
 */
#include "game/outing/CameraPad.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sprite/BaseSprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/angler/PlayerManager.h"
#include "game/fish/FishManager.h"
#include "game/fish/SceneLookup.h"
#include "game/outing/FightCamera.h"
#include "game/outing/UnderwaterFightCamera.h"

namespace tarn {

namespace {
float Diagonal(const eng::GameObject* go) {
    const eng::BaseSprite* sprite = go ? go->GetComponent<eng::BaseSprite>() : nullptr;
    if (!sprite) return 0.0f;
    const eng::Vector3 s = sprite->GetBounds().size;
    return std::sqrt(s.x * s.x + s.y * s.y);
}
// Brings an angle of 0 to 360 into the range -180 to 180, so 350 becomes -10 and a small tilt
// stays small when negated.
float Signed(float degrees) {
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}
}  // namespace

void CameraPad::Awake() {
    eng::SpriteButton* pad = AnalogPad.Get();
    if (pad) {
        pad->AddHandler(eng::SpriteButton::Event::Down, [this](eng::SpriteButton*) { TouchDown(); });
        pad->AddHandler(eng::SpriteButton::Event::Up, [this](eng::SpriteButton*) { TouchUp(); });
        mBoxCollider = pad->GetComponent<eng::BoxCollider>();
    }
    if (eng::GameObject* key = AnalogKey.Get()) mStartPoint = key->transform()->localPosition();
    mScreenSize = {float(eng::Screen::width()) * 0.5f, float(eng::Screen::height()) * 0.5f};
    // The knob's travel from rest to the pad's rim: a 100 by 100 pad and a 40 by 40 knob have
    // diagonals of about 141.4 and 56.6, which gives 42.4. Update and Chase both treat a result of
    // 0 or less as no usable radius.
    mMoveRadius = 0.5f * (Diagonal(pad ? pad->gameObject() : nullptr) - Diagonal(AnalogKey.Get()));
    if (eng::BoxCollider* box = mBoxCollider.Get()) {
        mInitialColliderSize = box->size();
        mInitialColliderCenter = box->center();
    }
}

void CameraPad::OnEnable() {
    EndTouch();
}

void CameraPad::TouchDown() {
    if (mTouchFlg) return;
    const int touches = eng::Input::touchCount();
    // The finger that has just landed is taken as the last in the list: with two touches and no
    // index yet, that is index 1. A mouse press counts no touches and leaves -1.
    if (touches == 1 || touchIndex == -1) touchIndex = touches - 1;
    mTouchFlg = true;
    // A new press can come after a lift that Chase has not yet seen. The running loop then simply
    // carries on, and a second one must not start beside it.
    if (!mChasing) {
        mChasing = true;
        mChase = StartCoroutine(Chase());
    }
    // The whole screen takes the finger, so it may slide off the pad.
    if (eng::BoxCollider* box = mBoxCollider.Get()) {
        const float w = float(eng::Screen::width()), h = float(eng::Screen::height());
        box->set_size({w, h, 0.2f});
        box->set_center({w / 3.0f, h / 3.0f, 0.0f});
    }
}

// Nothing is reset here; Chase finds the flag down on its next pass and runs EndTouch.
void CameraPad::TouchUp() {
    mTouchFlg = false;
}

eng::Vector3 CameraPad::PointerLocal() const {
    const int touches = eng::Input::touchCount();
    eng::Vector3 screen;
    if (touches > 0) {
        // Other fingers may lift while the pad is held, so the stored index can lie past the end
        // of the list: index 2 with two touches left reads touch 1.
        const int i = touches == 1 ? 0 : eng::Mathf::Clamp(touchIndex, 0, touches - 1);
        const eng::Vector2 p = eng::Input::GetTouch(i).position;
        screen = {p.x, p.y, 0.0f};
    } else {
        screen = eng::Input::mousePosition();
    }
    // Through the interface camera into the knob's plane, so the knob sits under the finger.
    eng::GameObject* key = AnalogKey.Get();
    eng::SpriteCamera* ui = eng::SpriteCamera::Main();
    if (key && ui) {
        eng::Vector3 world = ui->ScreenToWorldPoint(screen);
        eng::Transform* parent = key->transform()->parent();
        eng::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
        return local - mStartPoint;
    }
    // Without a knob or an interface camera the offset is in screen pixels, measured from the
    // middle of the screen.
    return {screen.x - mScreenSize.x - mStartPoint.x, screen.y - mScreenSize.y - mStartPoint.y, 0.0f};
}

eng::Coroutine CameraPad::Chase() {
    while (true) {
        const bool held = eng::Input::touchCount() > 0 || eng::Input::GetMouseButton(0);
        if (!held || !mTouchFlg) break;
        eng::Vector3 offset = PointerLocal();
        offset.z = 0.0f;
        const float length = offset.magnitude();
        // Shortens the offset to the rim but keeps its direction: (30, 40) has length 50, and with
        // a radius of 25 becomes (15, 20).
        if (mMoveRadius > 0.0f && length > mMoveRadius) offset *= mMoveRadius / length;
        if (eng::GameObject* key = AnalogKey.Get())
            key->transform()->set_localPosition(
                {mStartPoint.x + offset.x, mStartPoint.y + offset.y, mStartPoint.z});
        // Set again on every pass, because a clear still pending from an earlier lift can fall in
        // the middle of this touch; the next pass undoes it.
        if (PlayerManager* pm = PlayerManager::Find()) pm->getLureStateInfo().IsPadControll = true;
        co_await eng::NextFrame{};
    }
    // Cleared before EndTouch, which would otherwise call StopCoroutine on the very coroutine that
    // is running it.
    mChasing = false;
    mChase = 0;
    EndTouch();
}

// Ends a touch from any state: at the end of Chase, when the pad is enabled, and when a fight
// begins. It may be called with no touch in progress.
void CameraPad::EndTouch() {
    if (mChasing) {
        StopCoroutine(mChase);
        mChasing = false;
        mChase = 0;
    }
    if (eng::GameObject* key = AnalogKey.Get()) key->transform()->set_localPosition({0.0f, 0.0f, -1.0f});
    mTouchFlg = false;
    // While other fingers remain on the screen the index is kept.
    if (eng::Input::touchCount() == 0) touchIndex = -1;
    if (eng::BoxCollider* box = mBoxCollider.Get()) {
        box->set_size(mInitialColliderSize);
        box->set_center(mInitialColliderCenter);
    }
    // The hold time must run from the latest lift. Were the earlier call left pending, lifts at 0
    // s and 0.3 s would clear the flag at 0.4 s instead of 0.7 s.
    CancelInvoke("ClearPadControll");
    Invoke("ClearPadControll", PadControllHoldTime);
}

void CameraPad::ClearPadControll() {
    if (PlayerManager* pm = PlayerManager::Find()) pm->getLureStateInfo().IsPadControll = false;
}

void CameraPad::setInitAnalogKeyPoint() {
    if (eng::GameObject* key = AnalogKey.Get()) key->transform()->set_localPosition(mStartPoint);
    mTouchFlg = false;
}

void CameraPad::UpdateCameraModel() {
    eng::GameObject* model = m_CameraModel.Get();
    if (!model) return;
    float orbit = 0.0f, pitch = 0.0f, roll = 0.0f;
    UnderwaterFightCamera* under = m_UnderFightCamera.Get();
    FightCamera* above = m_FightCamera.Get();
    // The underwater camera is asked first, so it wins if both are active; with neither active the
    // model returns to zero angles.
    if (under && under->gameObject()->activeInHierarchy()) {
        const eng::Vector3 e = under->transform()->eulerAngles();
        orbit = under->GetRotation();
        pitch = Signed(e.x);
        roll = Signed(e.z);
    } else if (above && above->gameObject()->activeInHierarchy()) {
        const eng::Vector3 e = above->transform()->eulerAngles();
        orbit = above->GetRotation();
        pitch = Signed(e.x);
        roll = Signed(e.z);
    }
    model->transform()->set_eulerAngles({-pitch, orbit, roll});
}

void CameraPad::setCameraModelVisible(bool visible) {
    // The pose is brought up to date first, so the model does not appear with an old one.
    UpdateCameraModel();
    if (eng::GameObject* model = m_CameraModel.Get())
        for (eng::MeshRenderer* mesh : model->GetComponentsInChildren<eng::MeshRenderer>(true))
            mesh->set_enabled(visible);
}

void CameraPad::Update() {
    if (mMoveRadius > 0.0f) {
        const eng::Vector3 knob =
            AnalogKey ? AnalogKey->transform()->localPosition() - mStartPoint : eng::Vector3::zero();
        // Travel as a share of the radius: a knob 21 units right of rest with a radius of 42 gives
        // 0.5.
        axisX = eng::Mathf::Clamp(knob.x / mMoveRadius, -1.0f, 1.0f);
        axisY = eng::Mathf::Clamp(knob.y / mMoveRadius, -1.0f, 1.0f);
    } else {
        // A knob as large as the pad has nowhere to move: the pad turns nothing.
        if (!mReportedRadius) {
            mReportedRadius = true;
            eng::Log::Error("CameraPad: the knob is as large as the pad; the pad is switched off");
        }
        axisX = axisY = 0.0f;
    }
    FishManager* fm = FishManager::Find();
    if (fm && fm->IsFighting()) {
        // The test matters: EndTouch restarts the delayed clear, so calling it in every frame of a
        // fight would keep pushing the clear back and the lure's pad flag would stay set.
        if (mTouchFlg || mChasing) EndTouch();
        axisX = axisY = 0.0f;
    }
    UnderwaterFightCamera* under = m_UnderFightCamera.Get();
    FightCamera* above = m_FightCamera.Get();
    if (under && under->gameObject()->activeInHierarchy()) {
        if (axisY >= AnalogPadAxisYMin)
            under->AddHeight(AddHeight);
        else if (axisY <= -AnalogPadAxisYMin)
            under->AddHeight(-AddHeight);
    }
    // Both cameras keep the same orbit, whichever of them is shown.
    float rate = 0.0f;
    // The rate is all or nothing: 0.2 and 1.0 of the travel both turn at 45 degrees per second.
    // Pushing right lowers the orbit angle, and anything under 0.2 is a dead zone.
    if (axisX >= AnalogPadAxisXMin)
        rate = -AddRotation;
    else if (axisX <= -AnalogPadAxisXMin)
        rate = AddRotation;
    if (rate != 0.0f) {
        if (under) under->AddRotation(rate);
        if (above) above->AddRotation(rate);
    }
    UpdateCameraModel();
}

}  // namespace tarn
