/*
 * Drives the underwater camera through a chain of phases, one step per frame. Init places it by
 * the lure, CastingMove trails the lure, CameraInitTranslate swings it round to the far side once
 * a fight is on, and FightMove follows the fish until FightEnd leads back to CastingMove.
 * HookOffMove watches the lost fish, raises the retry offer and finally starts the pause. During a
 * fight the fish is parented to this camera, so turning the camera carries the fish along, and
 * SetActive must release it before hiding.
 */
#include "game/outing/UnderwaterFightCamera.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/angler/LureAction.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/FightInput.h"
#include "game/fish/Fish.h"
#include "game/fish/FishManager.h"
#include "game/fish/OutingSignals.h"
#include "game/fish/SceneLookup.h"
#include "game/outing/FightCamera.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/StageFlow.h"
#include "game/screen/PauseManager.h"

namespace tarn {

namespace {
eng::Vector3 Flat(eng::Vector3 v) {
    v.y = 0.0f;
    return v;
}
bool Fighting() {
    FishManager* fm = FishManager::Find();
    return fm && fm->IsFighting();
}
// The hooked fish, or the one chosen to bite until it is hooked.
Fish* FightFish() {
    FishManager* fm = FishManager::Find();
    if (!fm) return nullptr;
    eng::GameObject* hooked = fm->FightFish();
    // A hooked object without a Fish component also falls through to the chosen fish, and the
    // result may still be null, so callers test it.
    if (Fish* fish = hooked ? hooked->GetComponent<Fish>() : nullptr) return fish;
    return fm->FightFishGameObject();
}
}  // namespace

// Builds the camera with 27 points as its children, three depth layers of nine, so the whole grid
// moves and turns with the view.
UnderwaterFightCamera* UnderwaterFightCamera::Create(eng::Transform* parent) {
    eng::GameObject* go = eng::GameObject::Create("UnderwaterFightCamera", parent);
    auto* camera = go->AddComponent<UnderwaterFightCamera>();
    // The reel grades taps by where the fish stands in this camera's view.
    go->AddComponent<eng::Camera>();
    const char layers[3] = {'A', 'B', 'C'};
    for (int l = 0; l < 3; ++l) {
        for (int i = 0; i < 9; ++i) {
            eng::GameObject* point = eng::GameObject::Create(
                eng::Format("Block_{0}{1}", std::string(1, layers[l]), i), go->transform());
            // Blocks of three run left to right; within a block the rows run from high to low.
            const float x = float(i / 3 - 1) * PointSpacing * 2.0f + float(i % 3 - 1) * 0.3f;
            // Point 0 lies two spacings and 0.3 to the left and one spacing up; point 5, the last
            // of the middle block, lies 0.3 to the right and one spacing down.
            const float y = float(1 - i % 3) * PointSpacing;
            // Layer A stands 4 in front of the camera; B and C follow one and two layer spacings
            // behind it.
            point->transform()->set_localPosition({x, y, 4.0f + float(l) * LayerSpacing});
        }
    }
    StageCameraManager::Instance()->RegisterCamera(StageCameraManager::CameraType::UnderwaterFightCamera,
                                                   camera);
    return camera;
}

float UnderwaterFightCamera::AnglerYaw() {
    PlayerManager* pm = PlayerManager::Find();
    Player* player = pm ? pm->Player() : nullptr;
    return player ? player->transform()->eulerAngles().y : 0.0f;
}

// Whatever is in neither the left nor the centre range counts as right, including numbers below
// LeftPointMin.
UnderwaterFightCamera::MoveType UnderwaterFightCamera::SideOf(int point) {
    if (point >= LeftPointMin && point <= LeftPointMax) return MoveType::Left;
    if (point > LeftPointMax && point <= CenterPointMax) return MoveType::Center;
    return MoveType::Right;
}

eng::Camera* UnderwaterFightCamera::ViewCamera() const {
    return GetComponent<eng::Camera>();
}

// The assigned lure comes first, then the equipped one. With neither, the camera's own position is
// returned, so callers get a point in any case.
eng::Vector3 UnderwaterFightCamera::LurePoint() const {
    if (eng::GameObject* lure = m_Lure.Get()) return lure->transform()->position();
    PlayerManager* pm = PlayerManager::Find();
    eng::GameObject* lure = pm ? pm->CurrentEquipLure() : nullptr;
    return lure ? lure->transform()->position() : transform()->position();
}

eng::Vector3 UnderwaterFightCamera::LookPoint() const {
    return LurePoint() + m_Offset;
}

// Puts the camera on a circle of radius m_Range around the point: yaw 0 lies on its +z side, yaw
// 90 on its +x side. With look set it turns to LookPoint, which follows the lure and not the point
// passed in; otherwise the rotation is kept.
void UnderwaterFightCamera::Place(const eng::Vector3& point, float yawDegrees, bool look) {
    const float a = yawDegrees * eng::Mathf::Deg2Rad;
    transform()->set_position(
        {point.x + std::sin(a) * m_Range, point.y + m_CameraHeight, point.z + std::cos(a) * m_Range});
    if (look) transform()->LookAt(LookPoint());
}

// The rate is in degrees per second, and the angle is an offset on the angler's own heading, so
// the view swings round with the angler.
void UnderwaterFightCamera::AddRotation(float rate) {
    m_Rotation += rate * eng::Time::deltaTime();
}

void UnderwaterFightCamera::AddHeight(float rate) {
    PlayerManager* pm = PlayerManager::Find();
    eng::GameObject* holder = pm ? pm->SummaryLure() : nullptr;
    const LureAction* action = holder ? holder->GetComponent<LureAction>() : nullptr;
    // A lure action can lock the height; if no such action is found, the height stays free to
    // change.
    if (action && action->getIsUnderCameraLock()) return;
    m_CameraHeight = eng::Mathf::Clamp(m_CameraHeight + rate * eng::Time::deltaTime(), HeightMin, HeightMax);
}

void UnderwaterFightCamera::SetActive(bool active) {
    // Taken before the base call, so the resets below happen on a change from hidden to shown and
    // not when an already visible camera is shown again.
    const bool shown = active && !gameObject()->activeSelf();
    // The hooked fish rides on this camera during the fight; hiding the camera must not hide the
    // fish with it (the jump and pull-in views show it), so it is let go where it is.
    if (!active && gameObject()->activeSelf())
        if (Fish* fish = FightFish(); fish && fish->transform()->parent() == transform())
            fish->transform()->SetParent(nullptr, true);
    CameraBase::SetActive(active);
    if (!shown) return;
    mCameraDelay = CameraDelayMax;
    m_CameraHeight = DefaultHeight;
    PlayerManager* pm = PlayerManager::Find();
    if (!pm || !pm->Player()) return;
    if (!Fighting()) {
        // Jumps straight to its place by the lure, so the view does not glide in from wherever it
        // was last hidden.
        Place(LurePoint(), AnglerYaw() + m_Rotation, true);
    } else if (!mIsFightStart) {
        // The first view of a fight looks from the far side, toward the angler.
        Place(LurePoint(), AnglerYaw() - 180.0f, false);
        mIsFightStart = true;
    }
}

void UnderwaterFightCamera::PhaseInit() {
    // A running fight keeps its phase; a restart here would drop the pose that the fight's margins
    // are measured from.
    if (Fighting()) return;
    StageCameraManager* cameras = StageCameraManager::Find();
    if (eng::Transform* root = cameras ? cameras->getStageCameraManagerTransform() : nullptr)
        transform()->SetParent(root, true);
    mPhase = Phase::Init;
}

// Resumes the fight after a retry, using the yaw that HookOffMoveStep stored when it raised the
// offer. The turning speeds are zeroed so that no swing from before the hook-off carries on.
void UnderwaterFightCamera::ResetRetryCamera() {
    transform()->set_eulerAngles(mRetryEulerAngles);
    mCameraRotationY = mCameraRetryRortationY;
    mCameraRot = 0.0f;
    m_FightCameraRotateSpeedAxisY = 0.0f;
    transform()->LookAt(LookPoint());
    m_Range = FightRange;
    if (Fish* fish = FightFish()) fish->transform()->SetParent(transform(), true);
    // The view follows the oldest entry, so a history filled with Center keeps it from turning for
    // the first frames after the retry.
    fishDirArray.fill(int(MoveType::Center));
}

// The fight steps with the fish, which moves in the per-frame step; otherwise the camera trails the
// lure after it has moved.
void UnderwaterFightCamera::Update() {
    if (Fighting()) Step();
}

void UnderwaterFightCamera::LateUpdate() {
    if (!Fighting()) Step();
}

// A phase set during a step takes effect on the next one.
void UnderwaterFightCamera::Step() {
    const float dt = eng::Time::deltaTime();
    switch (mPhase) {
        case Phase::Init:
            Place(LurePoint(), AnglerYaw() + m_Rotation, true);
            // Makes the next FightMove take its target and start angles afresh.
            mIsInitTargetPos = false;
            mIsCameraGroundNear = false;
            mPhase = Phase::CastingMove;
            break;
        case Phase::CastingMove:
            CastingMoveStep(dt);
            break;
        case Phase::CameraInitTranslate:
            InitTranslateStep(dt);
            break;
        case Phase::FightMove:
            FightMoveStep(dt);
            break;
        case Phase::FightEnd:
            mPhase = Phase::CastingMove;
            break;
        case Phase::HookOffMove:
            HookOffMoveStep(dt);
            break;
    }
}

void UnderwaterFightCamera::CastingMoveStep(float dt) {
    m_Range = CastingRange;
    if (Fighting()) {
        Fish* fish = FightFish();
        // While the chosen fish is in BiteDown the camera goes on trailing the lure; any other
        // phase, or no fish at all, begins the swing to the fight view.
        if (!fish || fish->FishPhase() != Fish::Phase::BiteDown) {
            mInitTransTimer = 0.0f;
            mPhase = Phase::CameraInitTranslate;
            return;
        }
    }
    PlayerManager* pm = PlayerManager::Find();
    eng::GameObject* root = pm ? pm->CurrentEquipLureRoot() : nullptr;
    if (!root) return;
    eng::Transform* t = transform();
    eng::RaycastHit hit;
    // The ray reaches 10 down, but only a hit closer than GroundNearDistance counts. The camera
    // then rises gradually up to GroundRiseMax; a height already above that is not lowered.
    if (eng::Physics::Raycast(t->position(), eng::Vector3::down(), hit, 10.0f, eng::Physics::AllLayers) &&
        hit.distance < GroundNearDistance) {
        mIsCameraGroundNear = true;
        if (m_CameraHeight < GroundRiseMax)
            m_CameraHeight = eng::Mathf::Min(m_CameraHeight + GroundRiseRate * dt, GroundRiseMax);
    } else {
        mIsCameraGroundNear = false;
    }
    // The manager needs no further test: a lure root was found, and it can only have come from the
    // manager.
    const PlayerManager::LureStateInfo& lure = pm->getLureStateInfo();
    // Counted per frame, as the lure's action frames are.
    if (lure.IsAction)
        mCameraDelay = eng::Mathf::Max(mCameraDelay - CameraDelayDiff, CameraDelayMin);
    else
        mCameraDelay = eng::Mathf::Min(mCameraDelay + CameraDelayDiff, CameraDelayMax);
    const eng::Vector3 point = root->transform()->position();
    const float a = (AnglerYaw() + m_Rotation) * eng::Mathf::Deg2Rad;
    const eng::Vector3 goal{point.x + std::sin(a) * CastingRange, point.y + m_CameraHeight,
                            point.z + std::cos(a) * CastingRange};
    // mCameraDelay is the follow rate, so a smaller value makes the camera trail further behind.
    // That is why an acting lure, which lowers it, pulls ahead in the view.
    t->set_position(eng::Vector3::Lerp(t->position(), goal, mCameraDelay * dt));
    // During an action without pad control, and clear of the ground, the camera holds its aim and
    // lets the lure move across the view.
    if (lure.IsPadControll || !lure.IsAction || mIsCameraGroundNear) {
        const eng::Vector3 to = point - t->position();
        // With the camera on the lure there is no direction to turn to, so the rotation is kept.
        if (to.sqrMagnitude() > 1e-10f) {
            // At 60 frames per second, 5.5 closes about 9 percent of the remaining angle per frame
            // and 2 about 3 percent.
            const float rate = (lure.IsPadControll || mIsCameraGroundNear) ? 5.5f : 2.0f;
            t->set_rotation(
                eng::Quaternion::Slerp(t->rotation(), eng::Quaternion::LookRotation(to), rate * dt));
        }
    }
}

void UnderwaterFightCamera::InitTranslateStep(float dt) {
    m_Range = FightRange;
    eng::Transform* t = transform();
    const eng::Vector3 lure = LurePoint();
    const float a = (AnglerYaw() + m_Rotation) * eng::Mathf::Deg2Rad;
    const eng::Vector3 target{lure.x + std::sin(a) * m_Range, lure.y + m_CameraHeight,
                              lure.z + std::cos(a) * m_Range};
    // Each frame covers a fraction of what is left, so the angle nears -180 without landing on it
    // exactly. The end test below therefore accepts 179 to 181; -179.2 passes, for example.
    const float k = InitTranslateSpeed * dt;
    m_Rotation = eng::Mathf::Lerp(m_Rotation, -180.0f, k);
    m_CameraHeight = eng::Mathf::Lerp(m_CameraHeight, DefaultHeight, k);
    t->set_position(eng::Vector3::Lerp(t->position(), target, k));
    t->LookAt(LookPoint());
    mInitTransTimer += dt;
    const float r = std::fabs(m_Rotation);
    // The minimum time also applies when the angle already fits at the start, so the move cannot
    // end on its first frame unless that time has passed.
    if (mInitTransTimer >= InitTranslateMinTime && r >= 179.0f && r <= 181.0f) {
        // Parented only now that the swing is over; done earlier, the swing would drag the fish
        // round with it.
        if (Fish* fish = FightFish()) fish->transform()->SetParent(t, true);
        mInitTransTimer = 0.0f;
        fishSpeedArray.fill(0.0f);
        fishDirArray.fill(0);
        mPhase = Phase::FightMove;
    }
}

void UnderwaterFightCamera::FightMoveStep(float dt) {
    eng::Transform* t = transform();
    // Runs once per start pose: the yaw and pitch margins further down are measured from the
    // angles stored here.
    if (!mIsInitTargetPos) {
        targetPos = t->position();
        mDefaultEulerAngles = t->eulerAngles();
        mCameraRotationY = mDefaultEulerAngles.y;
        mIsInitTargetPos = true;
    }
    Fish* fish = FightFish();
    if (fish) {
        // Drift toward the angler with the line being wound; slower once the fish is close.
        PlayerManager* pm = PlayerManager::Find();
        Player* player = pm ? pm->Player() : nullptr;
        if (pm && player) {
            const CastingInfo& cast = pm->CastingInfo();
            float speed = cast.retrieveSpeed * cast.retrieveSpeedMultiply;
            const LineMeterInfo* meter = FightInputLinks::LineMeter();
            // The landing distance in the unit the meter shows.
            const bool language = GameManager::IsAlive() && GameManager::Instance()->CheckLanguage();
            // Without a meter the language alone decides the unit, but the slowdown near landing
            // is then skipped, since it needs the meter's distance.
            const bool english = meter ? meter->IsEnglish(language) : language;
            const float landing = english ? LandingDistanceFeet : LandingDistanceMetre;
            if (meter && meter->FishDistance < landing) speed *= Tarn3Define::RetrieveSpeed * 0.5f;
            const eng::Vector3 dir = Flat(player->transform()->position() - cast.lurePos).normalized();
            targetPos += dir * (speed * dt);
            // The target is held one unit below the surface, whatever the heights of angler and
            // lure.
            targetPos.y = -1.0f;
            eng::GameObject* root = pm->CurrentEquipLureRoot();
            const float boatDist =
                root ? eng::Vector3::Distance(Flat(root->transform()->position()), player->GetBoatPos())
                     : 0.0f;
            // Only the camera waits for this condition. The target has already moved on, so when
            // the fish flees or the lure is far enough from the boat, the camera catches up with
            // the accumulated drift.
            if (fish->IsEscape() || boatDist > BoatNearDistance)
                t->set_position(eng::Vector3::Lerp(t->position(), targetPos, FightDamping * dt));
        }

        // Zoom with the fish's layer: nearer layers widen the view, the far layer narrows it.
        const Fish::Layer layer = fish->CurrentLayer();
        if (layer != Fish::Layer::LayerB) {
            if (m_FightAdjustPos >= -ZoomLimit && m_FightAdjustPos <= ZoomLimit)
                m_FightAdjustPos += (layer == Fish::Layer::LayerC ? -ZoomSpeed : ZoomSpeed) * dt;
        } else {
            // Layer B is neutral: the offset returns to 0 and stops there without crossing it.
            m_FightAdjustPos = eng::Mathf::MoveTowards(m_FightAdjustPos, 0.0f, ZoomSpeed * dt);
        }
        eng::Camera* view = ViewCamera();
        if (view) view->set_fieldOfView(BaseFieldOfView + m_FightAdjustPos);

        // The fish's side of the screen, kept for five frames so the view follows with a lag.
        const bool jumping = FishManager::Find() && FishManager::Instance()->IsJump();
        // A jumping fish counts as centred, so the view does not chase it sideways.
        const MoveType now = jumping ? MoveType::Center : SideOf(fish->CurrentPoint());
        // Entries shift down by one, leaving the oldest at index 0 and the last place free for
        // this frame.
        for (int i = 0; i + 1 < fishSpeedArrayNum; ++i) {
            fishSpeedArray[size_t(i)] = fishSpeedArray[size_t(i + 1)];
            fishDirArray[size_t(i)] = fishDirArray[size_t(i + 1)];
        }
        fishSpeedArray[fishSpeedArrayNum - 1] = fish->FishMoveSpeed();
        fishDirArray[fishSpeedArrayNum - 1] = int(now);
        mMoveType = now;

        // Yaw after the side the fish was on four frames ago, within the margins of the start yaw.
        const MoveType side = MoveType(fishDirArray[0]);
        const float y0 = mDefaultEulerAngles.y, y = mCameraRotationY;
        float& speed = m_FightCameraRotateSpeedAxisY;
        // Two limits shape the turn: speed builds up until SubMargin short of the width margin,
        // holds through that last strip, and past the full margin is multiplied by DivAxisSpeed
        // each frame. A leftover speed in the opposite direction is dropped to zero once no more
        // speed may be added.
        if (side == MoveType::Right) {
            if (y < y0 + (m_FightWidthMargin - SubMargin))
                speed = eng::Mathf::Min(speed + AddAxisYSpeed * dt, FightCameraRotateSpeedAxisY);
            else if (speed < 0.0f)
                speed = 0.0f;
        } else if (side == MoveType::Left) {
            if (SideOf(fish->CurrentPoint()) == MoveType::Left && y > y0 - (m_FightWidthMargin - SubMargin))
                speed = eng::Mathf::Max(speed - AddAxisYSpeed * dt, -FightCameraRotateSpeedAxisY);
            else if (speed > 0.0f)
                speed = 0.0f;
        }
        if ((side == MoveType::Right && y < y0 + m_FightWidthMargin) ||
            (side == MoveType::Left && y > y0 - m_FightWidthMargin)) {
            mCameraRot = speed;
        } else {
            mCameraRot *= DivAxisSpeed;
            speed *= DivAxisSpeed;
        }
        if (side != mPreMoveType) mPreMoveType = side;
        t->Rotate(eng::Vector3::up(), mCameraRot * dt, false);
        // A running sum that is not wrapped, so it can be compared with the margins: from a start
        // yaw of 350, a turn of 15 to the right gives 365, where a wrapped angle would read 5 and
        // seem far to the left.
        mCameraRotationY += mCameraRot * dt;

        // Pitch to keep the fish in the middle band of the view.
        eng::Vector3 e = t->eulerAngles();
        // Brings the angle into the signed range, so 350 is read as -10 and the comparisons below
        // hold on both sides of level.
        float pitch = eng::Mathf::DeltaAngle(0.0f, e.x);
        const float startPitch = eng::Mathf::DeltaAngle(0.0f, mDefaultEulerAngles.x);
        if (pitch <= -25.0f) pitch = -24.0f;
        if (view) {
            const float v = view->WorldToViewportPoint(fish->transform()->position()).y;
            // A fish at 0.3 raises the pitch and one at 0.7 lowers it, within the height margin
            // around the start pitch. Between 0.4 and 0.6, or outside the view, the pitch stays.
            if (v >= 0.0f && v <= 0.4f && pitch < startPitch + m_FightHeightMargin)
                pitch += m_FightCameraRotateSpeedAxisX * dt;
            else if (v >= 0.6f && v <= 1.0f && pitch > startPitch - m_FightHeightMargin)
                pitch -= m_FightCameraRotateSpeedAxisX * dt;
        }
        e.x = pitch;
        t->set_eulerAngles(e);
    }
    if (FightCamera* above = mFightCamera.Get()) above->SetRotation(m_Rotation);
    // Tested after the frame's movement. Clearing mIsFightStart lets the next fight open from the
    // far side again.
    if (!Fighting()) {
        mIsFightStart = false;
        mPhase = Phase::FightEnd;
    }
}

void UnderwaterFightCamera::HookOffMoveStep(float dt) {
    // Counts 30 per second, so a limit of 60 would mean two seconds.
    mMoveTime += 30.0f * dt;
    if (Fish* fish = FightFish()) transform()->LookAt(fish->transform()->position());
    if (mMoveTime <= mMaxMoveTime * 0.5f) {
        // The first half rearms the flag, which makes the offer in the second half go out once and
        // not on each frame.
        isDrawHookOffReward = false;
    } else if (!isDrawHookOffReward) {
        // Stored before the signal is raised, so a receiver that restarts the fight at once finds
        // the pose ResetRetryCamera needs.
        mRetryEulerAngles = transform()->eulerAngles();
        mCameraRetryRortationY = mCameraRotationY;
        OutingSignals::Current().RetryOfferDue.Raise();
        isDrawHookOffReward = true;
    }
    if (mMoveTime > mMaxMoveTime) {
        PauseManager* pause = PauseManager::Instance();
        // The time stays above the limit on later frames; this test keeps the pause from being
        // started again while it holds.
        if (!pause->IsPause()) {
            pause->startPause();
            if (StageFlow* flow = StageFlow::Find()) flow->IsTimeTimer(false);
        }
    }
}

}  // namespace tarn
