/*
 * Runs the angler as a phase machine: Update steps the aim, hold, throw or retrieve by
 * CurrentPhase, then the rod attachment and target release in every phase. StartCastPoint clears
 * the casting info, CastPointSetUp walks the marker outward, and StartCastLoop scatters the
 * landing point and enters the hold. The casting and line info owned by PlayerManager carry
 * distance, aim point and line ends between these steps, so the manager must exist before aiming
 * starts. The side-step moves the angler along the mission's path, independent of the phase.
 */
#include "game/angler/Player.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/angler/CastPoint.h"
#include "game/angler/CastPointView.h"
#include "game/angler/PlayerManager.h"
#include "game/angler/PlayerModel.h"
#include "game/angler/RayCast.h"
#include "game/core/GameManager.h"
#include "game/core/types/ItemState.h"
#include "game/fish/FightInput.h"
#include "game/fish/Fish.h"
#include "game/fish/FishManager.h"
#include "game/fish/OutingSignals.h"
#include "game/fish/SceneLookup.h"
#include "game/modes/MissionManager.h"

namespace tarn {

float Player::getRodPower() const {
    const ItemState* items = ItemState::Scene();
    return RodPower * (items ? items->HighPowerReelCoefficient : 1.0f);
}

namespace {
using Status = GameManager::GameStatusNum;
using LureCondition = GameManagerTypes::LureConditionType;

// An unset probe counts as no water, so the aim cannot move in that direction.
bool ProbeSeesWater(const eng::Ref<RayCast>& probe) {
    return probe && probe->upRay(eng::Mathf::Infinity, true);
}
}  // namespace

void Player::Awake() {
    if (PlayerManager::IsCreateAlive()) PlayerManager::Instance()->RegisterPlayer(this);
    mCastingNum = 0;
    if (!GameManager::IsCreateAlive()) return;
    // A mission or tournament that allows one lure group starts with that group's lure.
    GameManager* gm = GameManager::Instance();
    LureCondition restriction = LureCondition::ALL;
    if (gm->GameStatus() == Status::Mission)
        restriction = gm->GetMissionInformation().lureTypeRestriction;
    else if (gm->GameStatus() == Status::Tournament)
        restriction = gm->GetTournamentData().lureCondition;
    // Groups lie two apart in the lure numbering: a restriction of value 3 equips lure 6. ALL
    // leaves the lure as it was.
    if (restriction != LureCondition::ALL) CurrentEquipBassLure = 2 * int(restriction);
}

// The scene builds the angler's models and rod after it wakes: they are gathered here.
void Player::Start() {
    // Only rod types 0 and 1 have a slot, and the range test keeps a negative type from becoming a
    // huge index. If two models share a type, the later one takes the slot.
    for (PlayerModel* model : GetComponentsInChildren<PlayerModel>(true))
        if (model->RodType() >= 0 && model->RodType() < 2) mPlayerModel[size_t(model->RodType())] = model;
    ChangePlayerType(0);
    setActiveFishingRod(false);
    if (!PlayerManager::IsCreateAlive()) return;
    PlayerManager* pm = PlayerManager::Instance();
    pm->ChangeDressTexture(false);
    m_PlayerAnimator[size_t(AnimatorType::Face)] = pm->FaceAnimator();
    m_PlayerAnimator[size_t(AnimatorType::Body)] = pm->BodyAnimator();
}

void Player::Update() {
    // Init lasts one frame. Phases without a case, such as Wait, have no step of their own here.
    switch (CurrentPhase) {
        case Phase::Init:
            CurrentPhase = Phase::Wait;
            break;
        case Phase::CastPoint:
            CastPointStep();
            break;
        case Phase::CastHold:
            CastHoldStep();
            break;
        case Phase::CastThrow:
            CastLoop();
            if (PlayerModel* model = CurrentPlayerModel()) model->StateCastThrow();
            break;
        case Phase::WaitRitriave:
        case Phase::Ritriave:
            RitriaveUpdate();
            break;
        default:
            break;
    }
    AttachRodUpdate();
    TargetReleaseUpdate();
}

// Stores the tip in the line info as well as returning it. The object bound to the line wins over
// the rod's top bone; with neither, the last stored position is returned.
eng::Vector3 Player::RodTip() {
    LineInfo& line = PlayerManager::Instance()->LineInfo();
    // The line copies its rod end when it draws; the aim may run before it in the frame.
    if (eng::GameObject* bound = line.line[0].obj.Get())
        line.line[0].pos = bound->transform()->position();
    else if (eng::GameObject* top = m_RodBoneTop.Get())
        line.line[0].pos = top->transform()->position();
    return line.line[0].pos;
}

// Projects a distance along the angler's facing onto the plane y = 0. Unscaled at (0, 2, 0) with
// no rotation, a distance of 18 gives (0, 0, 18).
eng::Vector3 Player::LocalAimPoint(float dist) const {
    eng::Vector3 p = transform()->TransformPoint({0.0f, 0.0f, dist});
    p.y = 0.0f;
    return p;
}

void Player::StartCastPoint(bool isForcePlay) {
    CastingInfo& info = PlayerManager::Instance()->CastingInfo();
    info.Clear();
    mRitriaveDir = Direction::Front;
    if (PlayerModel* model = CurrentPlayerModel()) {
        model->StateWait(isForcePlay);
        model->SetMotionSpeed(1.0f);
    }
    // CastPointSetUp adds to this distance, so it has to start from zero or the previous aim would
    // be carried over.
    info.castPointDist = 0.0f;
    CurrentPhase = Phase::CastPoint;
}

void Player::CastPointSetUp() {
    CastingInfo& info = PlayerManager::Instance()->CastingInfo();
    eng::Transform* marker = m_CastPoint ? m_CastPoint->transform() : nullptr;
    eng::Transform* self = transform();
    if (marker) {
        marker->set_rotation(self->rotation());
        marker->set_position(self->position() + self->forward() * 3.0f);
    }
    GameManager* gm = GameManager::Instance();
    const float walk =
        gm->GameStatus() == Status::Tutorial ? CastTutorialDefaultDistance : CastDefaultDistance;
    const int steps = int(walk);
    RayCast* probe = marker ? marker->gameObject()->GetComponent<RayCast>() : nullptr;
    // Each pass probes ahead of the marker before moving it a metre further, so a hit on the pass
    // with i = 12 leaves the distance at 12. The last pass writes the full default, which keeps a
    // fraction that the whole steps would lose. Preview uses the maximum distance from its first
    // pass on.
    for (int i = 0; i < steps; ++i) {
        if (probe && probe->forwardRay(4.0f, false)) break;
        info.castPointDist += 1.0f;
        if (i == steps - 1) info.castPointDist = walk;
        if (gm->GameStatus() == Status::Preview) info.castPointDist = CastMaxDistance;
        info.castPoint = LocalAimPoint(info.castPointDist);
        if (marker) marker->set_position(info.castPoint);
    }
    OutingSignals::Current().AimStarted.Raise();
    if (marker) mDummyLurePosition = marker->position();
}

void Player::CancelCast() {
    StartCastPoint(false);
    // StartCastPoint leaves the phase at CastPoint, so Wait must be set after it.
    CurrentPhase = Phase::Wait;
}

void Player::CastPointStep() {
    PlayerManager* pm = PlayerManager::Instance();
    if (eng::GameObject* lure = m_Lure.Get())
        lure->transform()->set_localEulerAngles(CastingLureLocalEulerAngles);
    pm->LineInfo().mode = LineInfo::Mode::Wait;
    // The order matters: this changes distance and yaw, SetCastPoint turns them into a point, and
    // the marker is then placed on that point.
    CastPointUpdate();
    SetCastPoint();
    CastingInfo& info = pm->CastingInfo();
    if (m_CastPoint) {
        m_CastPoint->transform()->set_position(info.castPoint);
        m_CastPoint->transform()->set_rotation(transform()->rotation());
    }
    const eng::Vector3 tip = RodTip();
    info.linePos[0] = tip;
    // The waiting lure hangs straight below the tip: a tip at height 3 puts it at 1.5.
    info.lurePos = tip - eng::Vector3(0.0f, WaitLineLen, 0.0f);
    info.linePos[1] = info.lurePos;
    targetItemUpdate();
    targetSubItemUpdate();
}

void Player::CastPointUpdate() {
    CastingInfo& info = PlayerManager::Instance()->CastingInfo();
    const float dt = eng::Time::deltaTime();
    const StickInfo* pad = FightInputLinks::Stick();
    const float stickX = pad ? pad->axisX : 0.0f;
    const float stickY = pad ? pad->axisY : 0.0f;
    const bool right = ProbeSeesWater(m_RightRay), left = ProbeSeesWater(m_LefRay);
    const bool far = ProbeSeesWater(m_UpRay), near = ProbeSeesWater(m_DownRay);
    // A locked fish holds the aim; pushing the stick lets the lock go for as long as it is held.
    if (FishLockUpdate(right, left, far, stickX, stickY)) return;

    // The bound is tested before the step, so the aim may pass 35 or 15 by one frame's step.
    if (far && stickY > AimStickThreshold && info.castPointDist <= CastMaxDistance)
        info.castPointDist += AimDistanceRate * dt;
    else if (near && stickY < -AimStickThreshold && info.castPointDist >= CastDistanceMin)
        info.castPointDist -= AimDistanceRate * dt;

    // A shore beside the line of the cast forbids turning toward it.
    eng::Transform* self = transform();
    // The shore ray stops short of the aim point by the hanging line's length: a distance of 18 is
    // tested over 16.5 metres.
    const float clearance = info.castPointDist - WaitLineLen;
    // Casts from the side point's x and z, but at the fixed height mRayHightPoint, parallel to the
    // angler's facing. An unset point or no positive clearance counts as open.
    auto blocked = [&](const eng::Ref<eng::GameObject>& point) {
        if (!point || !(clearance > 0.0f)) return false;
        const eng::Vector3 p = point->transform()->position();
        return eng::Physics::Raycast({p.x, mRayHightPoint, p.z}, self->forward(), clearance, mGroundMask);
    };
    mRightRotationFlag = !blocked(mRayRightPoint);
    mLeftRotationFlag = !blocked(mRayLeftPoint);

    GameManager* gm = GameManager::Instance();
    const TutorialFightInfo* lesson = FightInputLinks::Tutorial();
    // Until the lesson sets its casting flag, the tutorial supplies the sideways input and
    // overrides the shore test. The water probes and yaw limits still apply.
    const bool scripted = gm->GameStatus() == Status::Tutorial && lesson && !lesson->TutorialCastingFlag;
    const float x = scripted ? lesson->TutorialAnalogKeyPositionX : stickX;
    const bool mayRight = scripted || mRightRotationFlag, mayLeft = scripted || mLeftRotationFlag;
    eng::Vector3 euler = self->localEulerAngles();
    // Degrees for this frame: at 10 a second and 0.1 seconds the yaw moves by 1. From the default
    // yaw of 180 the limits allow about 35 to the right and 50 to the left; they are tested before
    // the step, so one step may pass them.
    const float turn = CastingRotationPlayer.y * dt;
    if (right && euler.y <= YawMax && x > AimStickThreshold) {
        if (mayRight) euler.y += turn;
    } else if (left && euler.y >= YawMin && x < -AimStickThreshold && mayLeft) {
        euler.y -= turn;
    }
    self->set_localEulerAngles(euler);
    mPreCastPointDist = info.castPointDist;
    // With no stick source the stick counts as released.
    if (!(pad && pad->isTouch())) TargetStickReleased();
}

void Player::SetCastPoint() {
    CastingInfo& info = PlayerManager::Instance()->CastingInfo();
    const CastPointView* view = CastPointView::Scene();
    const ItemState* items = ItemState::Scene();
    // The view's distance replaces the stick's as well as the point, because StartCastLoop derives
    // the scatter and line length from that distance.
    if (items && items->IsActive(ItemType::TargetCamera) && view && view->FishFlag()) {
        // A locked view aims the cast where the view stands.
        eng::Vector3 at = view->ViewPosition();
        info.castPointDist = eng::Vector3::Distance(transform()->position(), at);
        at.y = 0.0f;
        info.castPoint = at;
    } else {
        info.castPoint = LocalAimPoint(info.castPointDist);
    }
    ResetFlight();
}

// Runs on every aiming frame and again as the hold begins, so no counter from an earlier flight
// reaches the next throw. The splash-down flag and hold timer are not part of this reset.
void Player::ResetFlight() {
    mCastFirstAnim = true;
    mCastDownWaitCT = 0.0f;
    mIsCastDownWaitFlag = false;
    mCastLastAccel = 0.0f;
    mCastAnimCount = 0.0f;
    mCastDelayCount = 0.0f;
    mCastFlySpeed = 0.0f;
    mCastFlyNextSpeed = 0.0f;
    mIsEndCast = false;
    mCastAnimDir = -1.0f;
    mIsCheckEndCast = false;
    mIsCastingEnd = false;
    mCastUpCount = 0.0f;
    mCastFlyOldHeight = 0.0f;
}

void Player::StartCastPointSetting() {
    CastingInfo& info = PlayerManager::Instance()->CastingInfo();
    float d = info.castPointDist;
    // Finds the distance band and its scatter. With the default tables 18 lies in the band 10 to
    // 20 and scatters by up to 1 metre either way before the item's coefficient. A distance on a
    // shared edge, such as 20, takes the nearer band because the loop stops at the first match;
    // one outside all bands is not scattered.
    for (size_t i = 0; i + 1 < CastingRange.size(); ++i) {
        if (!(CastingRange[i] <= d && d <= CastingRange[i + 1])) continue;
        float r = eng::Random::Range(-CastingRandomRange[i], CastingRandomRange[i]);
        const ItemState* items = ItemState::Scene();
        r *= items ? items->SmartCastingCoefficient() : 1.0f;
        // Near land the scatter may only shorten the cast.
        const bool nearLand = m_CastPoint && m_CastPoint->IsHitRay();
        // Near land a draw of 0.6 is dropped, while -0.6 turns 18 into 17.4.
        if (!(nearLand && r >= 0.0f)) d += r;
        break;
    }
    // Only the point receives the scatter; castPointDist keeps the aimed distance, which
    // StartCastLoop then uses for the line.
    info.castPoint = LocalAimPoint(d);
    ResetFlight();
}

void Player::StartCastLoop() {
    PlayerManager* pm = PlayerManager::Instance();
    CastingInfo& info = pm->CastingInfo();
    StartCastPointSetting();
    m_Target3D = nullptr;
    m_TargetFishIndex = -1;
    OutingSignals::Current().CastHeld.Raise();
    const eng::Vector3 tip = RodTip();
    info.linePos[0] = tip;
    info.castPointDistMax = info.castPointDist;
    // Scales the aimed distance by 50 / 30, so a cast of 18 gets a line length of 30.
    pm->LineInfo().len = info.castPointDist * LineLengthMaxCast / CastLineFrame;
    info.lurePos = tip - eng::Vector3(0.0f, WaitLineLen, 0.0f);
    // The hold comes next, stepped by CastHoldStep; Update has no case for Phase::CastLoop.
    CurrentPhase = Phase::CastHold;
}

void Player::EndTargetCamera() {
    mTargetCamera = false;
    m_Target3D = nullptr;
    m_TargetFishIndex = -1;
}

void Player::StartRitriave() {
    if (PlayerModel* model = CurrentPlayerModel()) {
        model->StateRitriave();
        model->RitriaveDirection(int(Direction::Front));
        model->mAnimationReel = false;
    }
    CurrentPhase = Phase::Ritriave;
    mRitriaveDir = Direction::Front;
}

void Player::LeftMove() {
    SideStep(-_MoveRate * eng::Time::deltaTime());
}

void Player::RightMove() {
    SideStep(_MoveRate * eng::Time::deltaTime());
}

// Moves by a share of the current path segment, not by metres: at a rate of 1 any segment takes
// about a second, whatever its length. Nothing happens without a mission manager or with fewer
// than two points.
void Player::SideStep(float delta) {
    if (!MissionManager::IsCreateAlive()) return;
    const std::vector<eng::Vector3>& path = MissionManager::Instance()->GetMoveData();
    if (path.size() < 2) return;
    // Segment n joins points n and n + 1, so four points give a last segment of 2.
    const int last = int(path.size()) - 2;  // the last segment
    // The path is fetched anew on each call and may be shorter than the one the index came from.
    mPointNo = eng::Mathf::Clamp(mPointNo, 0, last);
    mMoveParcent += delta;
    // Crossing an end enters the neighbouring segment exactly at the shared point and drops the
    // excess: 0.98 plus 0.03 becomes 0 on the next segment. Going back enters at 1 for the same
    // reason, and the path's two ends hold the angler.
    if (mMoveParcent > 1.0f) {
        if (mPointNo < last) {
            ++mPointNo;
            mMoveParcent = 0.0f;
        } else {
            mMoveParcent = 1.0f;
        }
    } else if (mMoveParcent < 0.0f) {
        if (mPointNo > 0) {
            --mPointNo;
            mMoveParcent = 1.0f;
        } else {
            mMoveParcent = 0.0f;
        }
    }
    const eng::Vector3 a = path[size_t(mPointNo)], b = path[size_t(mPointNo) + 1];
    // Path points are in the space of the angler's parent. A share of 0.25 between x = 0 and x = 4
    // gives x = 1.
    transform()->set_localPosition(a + (b - a) * mMoveParcent);
}

}  // namespace tarn
