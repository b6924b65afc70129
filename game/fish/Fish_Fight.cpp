// The fight's movement machine: the hooked fish decides a behaviour on its tables, picks a point of
// the underwater fight grid, swims there and decides again; the rod buttons pull it aside or up, a
// jump takes it through the surface, and the landing finishes with the pull-in.
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/angler/PlayerManager.h"
#include "game/core/DefineTable.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/EffectManager.h"
#include "game/fish/FightInput.h"
#include "game/fish/Fish.h"
#include "game/fish/FishAnimController.h"
#include "game/fish/FishGameState.h"
#include "game/fish/FishSettingParameter.h"
#include "game/fish/OutingSignals.h"
#include "game/fish/SceneLookup.h"
#include "game/fish/TargetRandomPlacement.h"
#include "game/outing/FishJumpCamera.h"
#include "game/outing/StageCameraManager.h"

namespace tarn {

namespace {

using Sub = Fish::MoveSelectSubPhase;
using Pattern = Fish::BehaviorPattern;

// Null without a player manager; Bubble passes the result on unchecked.
eng::GameObject* EquipLure() {
    PlayerManager* pm = ScenePlayerManager();
    return pm ? pm->CurrentEquipLure() : nullptr;
}

// A life ratio that stays finite for a fish with no maximum life.
float LifeRatio(float life, float maxLife) {
    // A maximum of 0 gives ratio 0, which falls in the lowest life band of the speed choice in
    // FishSpeedRandom.
    return maxLife > 0.0f ? life / maxLife : 0.0f;
}

// The row of a behaviour table (Rampage, Move, Escape, Jump weights) for a kind and current pattern;
// table 0 is the plain one, 1 and 2 the close-fight forced-escape ones.
const float* BehaviorRow(int table, int kind, Pattern cur) {
    static constexpr float tutorial[4] = {0, 100, 0, 0};
    static constexpr float tutorialRampageBig[4] = {0, 100, 5, 0};
    // A negative table asks for the guided tutorial rows. Move carries 100 in both, so the running
    // sum meets a roll of 1 to 100 at Move at the latest.
    if (table < 0) return cur == Pattern::Rampage && kind >= 8 && kind <= 11 ? tutorialRampageBig : tutorial;
    // After an escape or a jump one shared row serves all kinds and tables, so this test has to
    // precede the lookups by table. The caller also passes Escape on purpose to get this row for a
    // fish in layer C.
    if (cur == Pattern::Escape || cur == Pattern::Jump) return Fish::BehaviorPatternAfterEscapeOrJump;
    if (cur == Pattern::Rampage) return Fish::BehaviorPatternRampage[table];
    if (kind == 2 || kind == 4 || kind == 9) return Fish::BehaviorPatternMoveKinds249[table];
    if (kind == 3 || kind == 11) return Fish::BehaviorPatternMoveKinds311[table];
    return Fish::BehaviorPatternMoveOther[table];
}

// Takes line: the reel stops winding and pays out.
void TakeLine(float amount) {
    // The manager is used unchecked here and has to exist; the player and its manager may be
    // missing. Clearing ReelIn also sends DuringMove back to FishTargetMove, and
    // updateAddFishLinen later clears ReelOut.
    FishManager::Instance()->ReelOutSpd(amount);
    if (Player* player = ScenePlayer()) {
        player->ReelOut = true;
        player->ReelIn = false;
    }
    if (PlayerManager* pm = PlayerManager::Find())
        if (pm->CastingInfo().retrieveSpeed > 0.0f) pm->CastingInfo().retrieveSpeed = 0.0f;
}

// Drops NaN and infinite parts, which would otherwise spread through every later position.
eng::Vector3 Finite(const eng::Vector3& v, const eng::Vector3& fallback) {
    // One bad component replaces the whole vector. Both callers pass the position from before the
    // step, so the fish stays where it was for that frame.
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) ? v : fallback;
}

}  // namespace

// True in tutorial mode until the lesson sets IsTutorialFishing. A missing lesson counts as
// guided.
bool Fish::TutorialGuided() const {
    if (FishGameState::Mode() != GameManager::GameStatusNum::Tutorial) return false;
    const TutorialFightInfo* lesson = FightInputLinks::Tutorial();
    return !(lesson && lesson->IsTutorialFishing);
}

// Without a meter the line reads as 0, which passes the "under 3" and "under 12" checks as a very
// short line would.
float Fish::LineLength() {
    const LineMeterInfo* meter = FightInputLinks::LineMeter();
    return meter ? meter->FishDistanceMeter : 0.0f;
}

// ('B', 4) looks up the child "Block_B4". The points hang under the underwater camera, so their
// world positions move with it. Null comes back for an index outside 0 to 8, no camera or no such
// child, and the users of the target then fall back to the fish's own position.
eng::GameObject* Fish::GridPoint(char layer, int index) const {
    eng::Behaviour* camera = mUnderFightCamera.Get();
    if (!camera || index < 0 || index > 8) return nullptr;
    eng::Transform* t = camera->transform()->Find(eng::Format("Block_{0}{1}", std::string(1, layer), index));
    return t ? t->gameObject() : nullptr;
}

// Falls back to the fish's own position, so a swim towards a missing point has no distance to
// cover and its arrival test can pass at once.
eng::Vector3 Fish::GridPosition(const char* name) const {
    eng::Behaviour* camera = mUnderFightCamera.Get();
    eng::Transform* t = camera ? camera->transform()->Find(name) : nullptr;
    return t ? t->position() : transform()->position();
}

// Like the two wrappers below, does nothing without an animation controller, so a fish without one
// can still run the fight.
void Fish::Motion(MotionFlag m) {
    if (FishAnimController* anim = m_AnimController.Get()) anim->changeMotion(int(m));
}

void Fish::PlayMotion(int m) {
    if (FishAnimController* anim = m_AnimController.Get()) anim->Play(m);
}

void Fish::SetAnimSpeed(float speed) {
    if (FishAnimController* anim = m_AnimController.Get()) anim->setAnimSpeed(speed);
}

void Fish::Bubble() {
    EffectManager* effects = EffectManager::Find();
    if (!effects) return;
    const auto type =
        IsRampage() ? EffectManager::EffectType::Bubble_fish_00 : EffectManager::EffectType::Bubble_fish;
    effects->callEffect(type, EquipLure());
}

// ---------------------------------------------------------------- the frame

void Fish::FightMoveSelect() {
    // Comes before the phase switch, so the phase's movement starts from the nudged position.
    RodReactionMove();
    const float dt = eng::Time::deltaTime();
    switch (mMoveSelectSubPhase) {
        case Sub::Init:
            mRotateDamping = 0.0f;
            mCurrentPoint = FishInitPoint;
            {
                const eng::Vector3 b4 = GridPosition("Block_B4");
                // Takes only x and z from the grid; the starting depth is fixed at 1 below the
                // surface.
                mMoveInitPosition = {b4.x, -1.0f, b4.z};
            }
            mMoveSelectSubPhase = Sub::MoveInitPosition;
            break;
        case Sub::MoveInitPosition:
            FishTargetMove(mMoveInitPosition, Sub::NextBehaviorDecide);
            break;
        case Sub::NextBehaviorDecide:
            // The wait is counted down here, and the decision falls in a frame that starts with
            // the timer at or below zero.
            if (mFishPatternChangeWaitTimer > 0.0f) {
                mFishPatternChangeWaitTimer -= dt;
            } else {
                mFishQuaternion = transform()->localRotation();
                // The order matters: nextPhaseDecide reads the pattern and layer that
                // nextBehaviorDecide has just settled.
                nextBehaviorDecide();
                nextPhaseDecide();
            }
            break;
        case Sub::DuringMove: {
            eng::GameObject* point = mTargetPointGameObject.Get();
            // Read afresh each frame, because the point moves with the camera it hangs under. A
            // missing point leaves the fish aiming at where it is.
            const eng::Vector3 target =
                AdjustTargetPosition(point ? point->transform()->position() : transform()->position());
            // Chosen frame by frame: when the player starts or stops reeling, the fish changes its
            // way of swimming in the middle of a leg, with the target and the leg's timer kept.
            const Player* player = ScenePlayer();
            if (player && player->ReelIn)
                FishLinerMovement(target, Sub::NextBehaviorDecide);
            else
                FishTargetMove(target, Sub::NextBehaviorDecide);
            break;
        }
        // This step does not end the rampage; RampageTick counts the time and changes the phase.
        case Sub::Rampage:
            RampageSubPhase();
            break;
        case Sub::MoveEscapeDecideTarget: {
            eng::GameObject* point = mTargetPointGameObject.Get();
            FishTargetMove(
                AdjustTargetPosition(point ? point->transform()->position() : transform()->position()),
                Sub::NextBehaviorDecide);
            break;
        }
        case Sub::MoveJumpTargetPoint:
            MoveJumpTargetPointSubPhase();
            break;
        case Sub::Jump:
            JumpSubPhase();
            break;
        case Sub::JumpEndTargetPoint:
            FishTargetMove(mJumpTargetPoint, Sub::NextBehaviorDecide);
            break;
        case Sub::AttractedInit:
            AttractedInitSubPhase();
            break;
        case Sub::AttractedMove:
            AttractedMoveSubPhase();
            break;
        case Sub::AttractedEnd:
            AttractedEndSubPhase();
            break;
        case Sub::Finish:
            FinishSubPhase();
            break;
        // FinishMove and End land here and do nothing; PullInStep carries FinishMove on.
        default:
            break;
    }
    // Added after the phase has moved the fish, so holding the rod up lifts it on top of its
    // swimming.
    RodUpRise();
    const RodButtonInfo* panel = FishManager::Instance()->getRodButtonInfo();
    if (panel && panel->IsUpLeftButtonPress) PullVibrationTick();
    updateAddFishLinen();
}

// ---------------------------------------------------------------- decisions

void Fish::nextBehaviorDecide() {
    const int roll = eng::Random::Range(1, 101);
    const GameManager::GameStatusNum mode = FishGameState::Mode();
    (void)mode;
    const bool assist = GameManager::Instance()->GetMissionInformation().AssistFlag;
    // A side pull may have left the layer at A or C. Setting B here keeps the fish out of the
    // layer C branch below and lets it decide from the ordinary rows.
    if (mPreSubPhase == Sub::AttractedEnd) mCurrentLayer = Layer::LayerB;
    const int kind = eng::Mathf::Clamp(int(m_FishType), 0, FishManager::GameFishKinds - 1);
    const Pattern cur = mCurrentBehaviorPattern;
    const float line = LineLength();
    const float e = LifeRatio(mCurrentLife, mMaxLife);
    const bool guided = TutorialGuided();
    // Walks the weights as a running sum and takes the first pattern whose sum reaches the roll.
    // If none does, the pattern stays as it was.
    float sum = 0.0f, carry = 0.0f;
    bool near = false;
    for (int b = 0; b < int(Pattern::Num); ++b) {
        float w = 0.0f;
        bool split = false;
        // Tested before the tutorial, so even a guided fish in layer C uses the row for "after an
        // escape".
        if (mCurrentLayer == Layer::LayerC) {
            w = BehaviorRow(0, kind, Pattern::Escape)[b];
        } else if (guided) {
            w = BehaviorRow(-1, kind, cur)[b];
        } else if (line >= LandingLineDist) {
            w = BehaviorRow(0, kind, cur)[b];
            split = assist;
        } else {
            // Close in, a life ratio of LandingLineFishHp1 or more takes table 1, one between the
            // two limits takes table 2, and one at or below LandingLineFishHp2 returns to the
            // plain table.
            const int table = e >= LandingLineFishHp1 ? 1 : (e > LandingLineFishHp2 ? 2 : 0);
            w = BehaviorRow(table, kind, cur)[b];
            split = assist;
            near = true;
        }
        // With the mission's assist, half of the Rampage weight moves on to Move and the total
        // stays the same. A row of 40, 40, 10, 10 becomes 20, 60, 10, 10, so a roll of 30 changes
        // from Rampage to Move.
        if (split) {
            if (b == 0) {
                w *= 0.5f;
                carry = w;
            } else {
                w += carry;
                carry = 0.0f;
            }
        }
        sum += w;
        int chosen = b;
        // A fish with life above the second limit and less than 3 of line is forced to escape: the
        // extra 100 meets the roll on the first pass, before another pattern can win.
        if (line < LandingLineDist && e > LandingLineFishHp2 && line < 3.0f) {
            sum += 100.0f;
            chosen = int(Pattern::Escape);
        }
        bool takesLine = false;
        if (chosen == int(Pattern::Escape)) {
            // With no life left, an Escape that is reached in the walk is certain, so the walk
            // does not get as far as Jump.
            if (FishManager::Instance()->getFightFishCurrentLife() == 0.0f) sum += 100.0f;
            takesLine = true;
        }
        if (sum >= float(roll)) {
            mCurrentBehaviorPattern = Pattern(chosen);
            if (takesLine) {
                // Adds to what is still owed from earlier, and TakeLine is given the new total,
                // not just this addition.
                mAddFishLine += near ? LandingLineAddHigh : LandingLineAddNormal;
                TakeLine(mAddFishLine);
            }
            break;
        }
    }
    const TutorialFightInfo* lesson = FightInputLinks::Tutorial();
    // Runs after the roll so that the lesson's jump replaces the drawn pattern. The height is
    // stored because JumpSubPhase compares with it to notice the fish coming down.
    if (guided && lesson && lesson->TutorialJump) {
        mCurrentBehaviorPattern = Pattern::Jump;
        eng::GameObject* root = FishManager::Instance()->getFightFishRoot();
        mJumpPosYOld = root ? root->transform()->position().y : transform()->position().y;
    }
    switch (mCurrentBehaviorPattern) {
        case Pattern::Rampage:
        case Pattern::Jump:
            mWaitCount = 0;
            mFishPatternChangeWaitTimer = 0.0f;
            break;
        case Pattern::Move:
            // A pause comes once Move has been chosen more than WaitCountMax times since the last
            // reset. Rampage and Jump reset the count; Escape leaves it alone.
            if (++mWaitCount > Tarn3Define::WaitCountMax) {
                mWaitCount = 0;
                const int size = eng::Mathf::Clamp(int(m_SizeType), 0, 3);
                // The table holds frames at 30 a second, so a draw of 45 waits 1.5 seconds. The +
                // 1 keeps the table's upper value within the draw.
                const int frames = eng::Random::Range(FishPatternChangeWaitTbl[size][0],
                                                      FishPatternChangeWaitTbl[size][1] + 1);
                mFishPatternChangeWaitTimer = float(frames) / 30.0f;
            }
            break;
        case Pattern::Escape:
            mFishPatternChangeWaitTimer = 0.0f;
            break;
        default:
            break;
    }
    // Back to normal speed before nextPhaseDecide, whose Move, Escape and Jump cases set a speed
    // of their own.
    SetAnimSpeed(1.0f);
}

void Fish::nextPhaseDecide() {
    const bool guided = TutorialGuided();
    switch (mCurrentBehaviorPattern) {
        case Pattern::Rampage:
            PlayMotion(eng::Random::Range(3, 6));
            // Gives a rampage of 1.5 to 2.5 seconds, counted down in RampageTick.
            mRampageTimer = 1.0f + eng::Random::Range(0.5f, 1.5f);
            Bubble();
            mBubbleEffectTimer = 0.3f;
            // A guided fish stays in NextBehaviorDecide and decides again; the Escape case below
            // does the same.
            if (!guided) mMoveSelectSubPhase = Sub::Rampage;
            mRampageFlag = true;
            break;
        case Pattern::Move:
            StartTurnMotion();
            // From layer C the escape table is used even for a plain move, since it can either
            // bring the fish up to B or keep it in C. A guided fish goes straight to the layer B
            // choice.
            if (mCurrentLayer == Layer::LayerC && !guided)
                EscapeDecideTargetPoint();
            else
                DecideTargetPoint();
            Bubble();
            mMoveSelectSubPhase = Sub::DuringMove;
            break;
        case Pattern::Escape:
            EscapeDecideTargetPoint();
            Bubble();
            if (!guided) mMoveSelectSubPhase = Sub::MoveEscapeDecideTarget;
            break;
        case Pattern::Jump: {
            const eng::Vector3 b3 = GridPosition("Block_B3");
            // The target lies on the surface itself; MoveJumpTargetPointSubPhase starts the leap a
            // little before the fish gets there.
            mJumpTargetPoint = {b3.x, 0.0f, b3.z};
            mFishMoveSpeed =
                FishBasicJumpMoveSpeed * eng::Random::Range(FishSpeedRandomRateMin, FishSpeedRandomRateMax);
            SetAnimSpeed(1.15f);
            mMoveSelectSubPhase = Sub::MoveJumpTargetPoint;
            break;
        }
        default:
            break;
    }
}

void Fish::FishSpeedRandom() {
    const float e = LifeRatio(mCurrentLife, mMaxLife);
    // Full speed from half life upwards, 0.8 of it above a tenth, and half at a tenth or less: a
    // ratio of 0.3 gives 0.8.
    const float f = e >= 0.5f ? 1.0f : (e > 0.1f ? 0.8f : 0.5f);
    mFishMoveSpeed = eng::Random::Range(FishSpeedRandomRateMin, FishSpeedRandomRateMax) * FishBasicSpeed * f;
    // Ties the playback rate to the swimming speed in a straight line: 0.675 gives 0.5, 1.4625
    // gives 0.875 and 2.25 gives 1.25.
    SetAnimSpeed((mFishMoveSpeed - 0.675f) / 1.575f * 0.75f + 0.5f);
}

namespace {
void JitterGrid(eng::Behaviour* camera) {
    if (!camera) return;
    // Looks at the camera's direct children and passes over those without the component.
    for (int i = 0; i < camera->transform()->childCount(); ++i)
        if (auto* jitter =
                camera->transform()->GetChild(i)->gameObject()->GetComponent<TargetRandomPlacement>())
            jitter->randomLocalPosition();
}

// The first column whose running sum of the row reaches the roll; the last column when none does.
int PickColumn(const float* row, int count, int roll) {
    // For a row of 10, 30, 60 and a roll of 35 the sums run 10, 40, so column 1 is taken. As rolls
    // start at 1, a column of weight 0 can be returned only as the last-column fallback.
    float sum = 0.0f;
    for (int i = 0; i < count; ++i) {
        sum += row[i];
        if (sum >= float(roll)) return i;
    }
    return count - 1;
}
}  // namespace

void Fish::DecideTargetPoint() {
    FishSpeedRandom();
    JitterGrid(mUnderFightCamera.Get());
    const int roll = eng::Random::Range(1, 101);
    mPreviewTargetPoint = mCurrentPoint;
    // The clamp guards the table lookup below against a current point outside the nine rows.
    const int from = eng::Mathf::Clamp(mCurrentPoint, 0, 8);
    static constexpr float tutorial[9] = {0, 0, 0, 0, 100, 0, 0, 0, 0};
    // The tutorial row puts all its weight on column 4, so a guided fish heads for Block_B4.
    const float* row = TutorialGuided() ? tutorial : MovingStateProbabilityTbl[from];
    mCurrentPoint = PickColumn(row, MovePointNum, roll);
    mCurrentLayer = Layer::LayerB;
    mTargetPointGameObject = GridPoint('B', mCurrentPoint);
}

void Fish::EscapeDecideTargetPoint() {
    // Sets both swimming and playback speed. The path from layer C keeps this speed; the path into
    // layer C raises it afterwards.
    FishSpeedRandom();
    JitterGrid(mUnderFightCamera.Get());
    const int roll = eng::Random::Range(1, 101);
    const int from = eng::Mathf::Clamp(mCurrentPoint, 0, 8);
    mPreviewTargetPoint = mCurrentPoint;
    if (mCurrentLayer == Layer::LayerC) {
        float row[EscapeMovePointNum];
        // Nine weights are laid out twice, columns 0 to 8 for layer B and 9 to 17 for layer C, so
        // each point is as likely in one layer as in the other. The table has one row for three
        // points: from point 7 the row is 7 / 3 = 2.
        for (int i = 0; i < 9; ++i) row[i] = row[i + 9] = AfterEscapeProbabilityHalf[from / 3][i];
        const int i = PickColumn(row, EscapeMovePointNum, roll);
        if (i < 9) {
            mCurrentPoint = i;
            mCurrentLayer = Layer::LayerB;
            mTargetPointGameObject = GridPoint('B', i);
        } else {
            // Columns from 9 up mean the fish stays deep: column 13 is point 4 of layer C, and
            // mCurrentLayer needs no change.
            mCurrentPoint = i - 9;
            mTargetPointGameObject = GridPoint('C', i - 9);
        }
        return;
    }
    // Layer A has no escape row of its own: the fish escapes from it as from layer B.
    mFishMoveSpeed *= 1.75f;
    // The boost above comes after FishSpeedRandom set the playback rate, so the fish moves 1.75
    // times as fast while its motion still runs at the rate of the unboosted speed.
    mCurrentPoint = PickColumn(EscapeStateProbabilityTbl[from], MovePointNum, roll);
    mCurrentLayer = Layer::LayerC;
    mTargetPointGameObject = GridPoint('C', mCurrentPoint);
}

// ---------------------------------------------------------------- swimming

eng::Vector3 Fish::AdjustTargetPosition(eng::Vector3 p) {
    // Casts from the surface, y = 0, straight down and keeps the point at least 0.2 above the
    // bottom. With the bottom 5 down, a target at -6 is raised to -4.8 and one at -3 is kept.
    // Without a Ground layer or a hit the point comes back unchanged.
    eng::RaycastHit hit;
    const int ground = eng::LayerMask::GetMask({"Ground"});
    if (ground != 0 &&
        eng::Physics::Raycast({p.x, 0.0f, p.z}, eng::Vector3::down(), hit, eng::Mathf::Infinity, ground)) {
        if (p.y < -hit.distance + 0.2f) p.y = -hit.distance + 0.2f;
    }
    return p;
}

void Fish::FishTargetMove(const eng::Vector3& target, MoveSelectSubPhase next) {
    eng::Transform* t = transform();
    const float dt = eng::Time::deltaTime();
    FishAnimController* anim = m_AnimController.Get();
    // Ends a turning motion once it has had TurnMaxTime; the timer starts again at the end of each
    // leg.
    if (mTurnTimer >= TurnMaxTime && anim &&
        (anim->NowMotion() == FishAnimController::MotionName[9] ||
         anim->NowMotion() == FishAnimController::MotionName[10]))
        anim->changeMotion(int(MotionFlag::Swim00));
    mTurnTimer += dt;
    const eng::Vector3 here = t->position();
    eng::Vector3 v = target - here;
    // A zero vector has no direction to look along, so very short distances skip the rotation.
    if (v.sqrMagnitude() > 1e-10f)
        t->set_rotation(eng::Quaternion::Slerp(t->rotation(), eng::Quaternion::LookRotation(v), dt * 2.5f));
    // With the rod held up the fish may not aim downwards. This comes after the first easing, so
    // the stricter turn below works on the levelled direction.
    if (v.y < 0.0f && mIsRodUpAttractedButtonPressed) v.y = 0.0f;
    if (v.sqrMagnitude() > 1e-10f) {
        // Limits this second turn to 200 degrees a second. At 60 frames a second the step is about
        // 3.3 degrees, so a gap of 30 is closed by about 0.11. A gap within the step snaps to the
        // target direction, which also keeps a zero angle out of the division.
        const float angle = eng::Vector3::Angle(t->forward(), v);
        const float step = 200.0f * dt;
        const eng::Quaternion look = eng::Quaternion::LookRotation(v);
        t->set_rotation(angle <= step ? look : eng::Quaternion::Slerp(t->rotation(), look, step / angle));
    }
    // Moves along the fish's own heading and not straight at the target, so a fish that is still
    // turning swims a curve.
    const eng::Vector3 moved = here + t->forward() * (mFishMoveSpeed * mFishSpeedRate * dt);
    t->set_position(Finite(AdjustTargetPosition(moved), here));
    mNextPhaseTimer += dt;
    // The time limit frees a fish that circles a point without getting within NextPhaseDistance.
    if (eng::Vector3::Distance(t->position(), target) <= NextPhaseDistance ||
        mNextPhaseTimer >= NextPhaseTime) {
        Motion(MotionFlag::Swim00);
        // Store the old phase before overwriting it: nextBehaviorDecide looks at it to tell
        // whether a side pull came before.
        mPreSubPhase = mMoveSelectSubPhase;
        mMoveSelectSubPhase = next;
        mTurnTimer = mNextPhaseTimer = 0.0f;
        TutorialFightInfo* lesson = FightInputLinks::Tutorial();
        if (TutorialGuided() && lesson && lesson->TutorialJumpPause && !lesson->TutorialJumpEnd)
            lesson->TutorialJumpEnd = true;
    }
}

void Fish::FishLinerMovement(const eng::Vector3& target, MoveSelectSubPhase next) {
    eng::Transform* t = transform();
    const float dt = eng::Time::deltaTime();
    // Unlike FishTargetMove, the fish here turns to face the camera while it slides straight
    // towards the target at 0.7 of its speed, as if dragged on the line.
    Motion(MotionFlag::Swim02);
    if (eng::Behaviour* camera = mUnderFightCamera.Get()) {
        const eng::Vector3 to = camera->transform()->position() - t->position();
        if (to.sqrMagnitude() > 1e-10f)
            t->set_rotation(
                eng::Quaternion::Slerp(t->rotation(), eng::Quaternion::LookRotation(to), dt * 2.5f));
    }
    const eng::Vector3 here = t->position();
    eng::Vector3 v = target - here;
    // Levelled before normalising, so the whole speed goes into the sideways movement.
    if (v.y < 0.0f && mIsRodUpAttractedButtonPressed) v.y = 0.0f;
    v = v.normalized();
    const eng::Vector3 moved = here + v * (mFishMoveSpeed * mFishSpeedRate * 0.7f * dt);
    t->set_position(Finite(AdjustTargetPosition(moved), here));
    // The same timer as in FishTargetMove, so switching between reeling and swimming does not
    // extend a leg's time limit.
    mNextPhaseTimer += dt;
    if (eng::Vector3::Distance(t->position(), target) <= NextPhaseDistance ||
        mNextPhaseTimer >= NextPhaseTime) {
        mTurnTimer = mNextPhaseTimer = 0.0f;
        mPreSubPhase = mMoveSelectSubPhase;
        mMoveSelectSubPhase = next;
    }
}

void Fish::StartTurnMotion() {
    // Brings the yaw into -180 to 180, so 270 is kept as -90. The motion is not chosen yet,
    // because the fish has not begun to turn.
    float yaw = transform()->eulerAngles().y;
    if (yaw > 180.0f) yaw -= 360.0f;
    mTurnYaw = yaw;
    mTurnPending = true;
}

void Fish::TurnMotionStep() {
    // Runs once for each request. With 10 stored, a yaw of -5 now plays the left turn and one of
    // 25 the right; an unchanged yaw counts as left.
    if (!mTurnPending) return;
    mTurnPending = false;
    float yaw = transform()->eulerAngles().y;
    if (yaw > 180.0f) yaw -= 360.0f;
    PlayMotion(mTurnYaw >= yaw ? int(MotionFlag::TurnLeft) : int(MotionFlag::TurnRight));
}

void Fish::RampageSubPhase() {
    eng::Transform* t = transform();
    const float dt = eng::Time::deltaTime();
    // Only the heading changes here: a rampaging fish turns to the camera without swimming on.
    if (eng::Behaviour* camera = mUnderFightCamera.Get()) {
        const eng::Vector3 to = camera->transform()->position() - t->position();
        if (to.sqrMagnitude() > 1e-10f)
            t->set_rotation(
                eng::Quaternion::Slerp(t->rotation(), eng::Quaternion::LookRotation(to), dt * 2.5f));
    }
    // Emits a burst about every 0.3 seconds. nextPhaseDecide has already made the first one and
    // started the timer.
    if (mBubbleEffectTimer <= 0.0f) {
        Bubble();
        mBubbleEffectTimer = 0.3f;
    }
    mBubbleEffectTimer -= dt;
}

void Fish::RampageTick() {
    FishAnimController* anim = m_AnimController.Get();
    if (anim) {
        const bool rampage = anim->GetIsRampageMotion();
        // Draws a new rampage motion when none is running, or when a turn flag is still set and
        // would compete with it.
        const bool turning = anim->GetBool(FishAnimController::MotionName[9]) ||
                             anim->GetBool(FishAnimController::MotionName[10]);
        if (!rampage || turning) PlayMotion(eng::Random::Range(3, 6));
    }
    // Tested before the subtraction, so the rampage ends on the call after the timer has run out.
    if (mRampageTimer <= 0.0f) {
        mPreSubPhase = mMoveSelectSubPhase;
        mMoveSelectSubPhase = Sub::NextBehaviorDecide;
        mRampageFlag = false;
    }
    mRampageTimer -= eng::Time::deltaTime();
}

void Fish::updateAddFishLinen() {
    Player* player = ScenePlayer();
    // The debt is paid off at 2 a second while the line is shorter than 12, so 3 lasts 1.5
    // seconds. At 12 or more the rest is dropped. With nothing owed, ReelOut is cleared again on
    // each call.
    if (mAddFishLine <= 0.0f) {
        if (player) player->ReelOut = false;
    } else if (LineLength() < 12.0f) {
        mAddFishLine -= 2.0f * eng::Time::deltaTime();
    } else {
        if (player) player->ReelOut = false;
        mAddFishLine = 0.0f;
    }
}

// ---------------------------------------------------------------- rod buttons

void Fish::StartSidePull(bool right) {
    // The flag makes a held button start one pull: the same side returns early, while changing
    // sides releases the flag first. That release stands even if the phase check below then
    // refuses the pull.
    if (mIsPressedRightButton != right)
        mIsAttractedButtonPreesed = false;
    else if (mIsAttractedButtonPreesed)
        return;
    // A fish that is deciding, escaping, jumping or just finishing a pull is not interrupted, nor
    // is a hooked one in a rampage.
    switch (mMoveSelectSubPhase) {
        case Sub::NextBehaviorDecide:
        case Sub::MoveEscapeDecideTarget:
        case Sub::MoveJumpTargetPoint:
        case Sub::Jump:
        case Sub::JumpEndTargetPoint:
        case Sub::AttractedEnd:
            return;
        case Sub::Rampage:
            if (isFight) return;
            break;
        default:
            break;
    }
    // Set only once the pull is accepted. AttractedInitSubPhase and AttractedMoveSubPhase read the
    // side from here, not from the button.
    mIsPressedRightButton = right;
    mIsAttractedButtonPreesed = true;
    mMoveSelectSubPhase = Sub::AttractedInit;
}

void Fish::setRightMoveSelectAttractedPhase() {
    StartSidePull(true);
}

void Fish::setLeftMoveSelectAttractedPhase() {
    StartSidePull(false);
}

void Fish::AttractedInitSubPhase() {
    mPreviewTargetPoint = mCurrentPoint;
    const int roll = eng::Random::Range(1, 101);
    const float e = LifeRatio(mCurrentLife, mMaxLife);
    const float line = LineLength();
    const bool right = mIsPressedRightButton;
    // Each table has two rows. As used below, a row holds the grid number, the chance of the row,
    // the chance in percent of taking line, and the amount taken.
    const float(*table)[4] = right ? EscapeStateRightForceTbl : EscapeStateLeftForceTbl;
    // A fish that is close in and still has life above the second limit gets the tables for that
    // case.
    if (line <= LandingLineDist && e > LandingLineFishHp2)
        table = right ? EscapeStateRightForceHpTbl : EscapeStateLeftForceHpTbl;
    // The first row wins when the roll is within its chance; otherwise the second is taken without
    // looking at its own chance.
    const float* row = float(roll) <= table[0][1] ? table[0] : table[1];
    if (row == table[0]) {
        mCurrentPoint = int(row[0]);
        mCurrentLayer = Layer::LayerA;
    } else {
        // Numbers run through the layers nine at a time, so layer C starts at 18 and 25 means its
        // point 7.
        mCurrentPoint = int(row[0]) - 18;
        mCurrentLayer = Layer::LayerC;
    }
    const int lineRoll = eng::Random::Range(1, 101);
    if (row[2] != 0.0f && float(lineRoll) <= row[2]) {
        // Adds to the line already owed and pays out the total, as in nextBehaviorDecide.
        mAddFishLine += row[3];
        TakeLine(mAddFishLine);
    }
    mAttractedTimer = 0.0f;
    mMoveSelectSubPhase = Sub::AttractedMove;
}

void Fish::AttractedMoveSubPhase() {
    eng::Transform* t = transform();
    const float dt = eng::Time::deltaTime();
    // First frame of a pull; AttractedEndSubPhase clears the flag so the next pull starts its turn
    // from zero again.
    if (!mIsInitAttractedMove) {
        mRotateDamping = 0.0f;
        mIsInitAttractedMove = true;
        mIsAttractedEnd = false;
    }
    if (eng::Behaviour* camera = mUnderFightCamera.Get()) {
        const eng::Vector3 to = camera->transform()->position() - t->position();
        if (to.sqrMagnitude() > 1e-10f)
            t->set_rotation(
                eng::Quaternion::Slerp(t->rotation(), eng::Quaternion::LookRotation(to), mRotateDamping));
    }
    // Used as the share of the turn made per frame, not as a speed: it starts at 0 and is 0.75
    // after half a second, so the fish swings round gently and then firmly.
    mRotateDamping += 1.5f * dt;
    Motion(MotionFlag::Swim02);
    // The clamp stops at exactly AttractedTime, where the "less than" test below fails and ends
    // the pull.
    mAttractedTimer = eng::Mathf::Clamp(mAttractedTimer + dt, 0.0f, AttractedTime);
    const RodButtonInfo* panel = FishManager::Instance()->getRodButtonInfo();
    const bool pressed = panel && (panel->IsRightButtonPreesed || panel->IsLeftButtonPressed);
    if (pressed && mAttractedTimer < AttractedTime) {
        // The side stored at the start decides the target, point 7 for right and 1 for left, even
        // though either button keeps the pull going.
        eng::GameObject* side = BlockA(mIsPressedRightButton ? 7 : 1);
        const eng::Vector3 target =
            AdjustTargetPosition(side ? side->transform()->position() : t->position());
        float speed = 0.0f;
        // After an earlier pull the fish resists: until the wait set in AttractedEndSubPhase has
        // run down it holds its place and no vibration builds up.
        if (mFishAttractedWaitTimer <= 0.0f) {
            speed = 1.2f;
            PullVibrationTick();
        } else {
            m_WaitVibrationTime = 0.0f;
            mFishAttractedWaitTimer -= dt;
        }
        const eng::Vector3 to = target - t->position();
        // Stops within 0.1 of the target so that the fish does not step back and forth across it.
        if (to.magnitude() <= 0.1f) speed = 0.0f;
        t->set_position(t->position() + to.normalized() * (speed * dt));
    } else {
        mMoveSelectSubPhase = Sub::AttractedEnd;
    }
}

void Fish::AttractedEndSubPhase() {
    mRotateDamping = 0.0f;
    mIsInitAttractedMove = false;
    mIsAttractedButtonPreesed = false;
    // Tells nextBehaviorDecide that a pull has just ended, which resets the layer to B.
    mPreSubPhase = Sub::AttractedEnd;
    mFishAttractedWaitTimer = FishAttractedWaitTime;
    mMoveSelectSubPhase = Sub::NextBehaviorDecide;
}

void Fish::RodReactionMove() {
    const RodButtonInfo* panel = FishManager::Instance()->getRodButtonInfo();
    const bool pressed = panel && (panel->IsRightButtonPreesed || panel->IsLeftButtonPressed);
    // Needs both a held button and the pending flag. Releasing the button leaves the flag and the
    // count as they are.
    if (!pressed || !mRodReactionFlag) return;
    eng::Transform* t = transform();
    eng::GameObject* side = BlockA(mIsPressedRightButton ? 7 : 1);
    const eng::Vector3 target = AdjustTargetPosition(side ? side->transform()->position() : t->position());
    const eng::Vector3 dir = (target - t->position()).normalized();
    float speed = 0.0f;
    // From a count of 0 the nudge moves the fish on two calls, and the third clears it at speed 0.
    // At 3 a second and 60 frames a second that is about 0.05 a call, 0.1 in all; layer C uses 4.
    if (mRodReactionState > 1) {
        mRodReactionFlag = false;
        mRodReactionState = 0;
    } else {
        ++mRodReactionState;
        speed = mCurrentLayer == Layer::LayerC ? 4.0f : 3.0f;
    }
    t->set_position(t->position() + dir * (speed * eng::Time::deltaTime()));
}

void Fish::RodUpRise() {
    if (!mIsRodUpAttractedButtonPressed || !mBlockB3) return;
    eng::Transform* t = transform();
    // Rises at 2 a second until level with the block; the last step may carry it slightly past.
    if (t->position().y < mBlockB3->transform()->position().y)
        t->set_position(t->position() + eng::Vector3(0.0f, 2.0f * eng::Time::deltaTime(), 0.0f));
}

void Fish::PullVibrationTick() {
    const DefineTable* define = DefineTable::Find();
    const GameSettingParameter* settings = define ? define->GameParame() : nullptr;
    const float wait = settings ? settings->Vibration_MovePullWaitTime() : 0.0f;
    // The comparison is strict and the time is added on the other branch, so even a wait of 0, the
    // value without settings, does not vibrate on a first call at time 0.
    if (m_WaitVibrationTime > wait) {
        m_WaitVibrationTime = 0.0f;
        GameManager::Instance()->VibrationActive(settings ? long(settings->Vibration_MovePull()) : 0L);
    } else {
        m_WaitVibrationTime += eng::Time::deltaTime();
    }
}

// ---------------------------------------------------------------- jumps

void Fish::MoveJumpTargetPointSubPhase() {
    eng::Transform* t = transform();
    const float dt = eng::Time::deltaTime();
    const eng::Vector3 to = mJumpTargetPoint - t->position();
    if (to.sqrMagnitude() > 1e-10f) {
        const eng::Quaternion look = eng::Quaternion::LookRotation(to);
        // The same two turns as in FishTargetMove: an easing by 2.5 a second, then a turn of at
        // most 200 degrees a second.
        t->set_rotation(eng::Quaternion::Slerp(t->rotation(), look, dt * 2.5f));
        const float angle = eng::Vector3::Angle(t->forward(), to);
        const float step = 200.0f * dt;
        t->set_rotation(angle <= step ? look : eng::Quaternion::Slerp(t->rotation(), look, step / angle));
    }
    t->set_position(t->position() + t->forward() * (mFishMoveSpeed * mFishSpeedRate * dt));
    // The leap begins 0.3 below the surface. Until then this phase repeats; all that follows runs
    // once, as the phase changes at the end.
    if (t->position().y < -0.3f) return;

    FishManager* fm = FishManager::Instance();
    // The jump view's side is set before the motion is drawn: a centre point takes a draw of its own.
    if (StageCameraManager* cameras = StageCameraManager::Find())
        if (auto* jumpCamera = dynamic_cast<FishJumpCamera*>(cameras->GetFishJumpCamera_CameraBase()))
            jumpCamera->settingRotation(getBlockType(mCurrentPoint));
    // Draws one of motions 6, 7 and 8; 8 is the large jump and is also reported to the manager.
    const int m = eng::Random::Range(6, 9);
    PlayMotion(m);
    fm->IsJump(true);
    if (m == 8) fm->LargeJump(true);
    // Taken off the underwater camera with its world position kept, so that camera's movement does
    // not carry the fish through the air. JumpSubPhase attaches it again.
    t->SetParent(nullptr, true);
    OutingSignals::Current().CameraWanted.Raise(StageCameraType::FishJumpCamera);
    t->set_rotation(eng::Quaternion::identity());
    if (RodButtonInfo* panel = fm->getRodButtonInfo()) {
        panel->IsEvaluation = true;
        panel->EmissionTimer = 0.0f;
    }
    if (Player* player = ScenePlayer()) {
        // Keeps the rod on the side it was on: a negative offset becomes -4, zero or more becomes
        // 4.
        player->RodOffset = {player->RodOffset.x < 0.0f ? -4.0f : 4.0f, 0.0f, 0.0f};
        player->RodOffsetY = {};
    }
    mJumpTime = 0.0f;
    mMoveSelectSubPhase = Sub::Jump;
}

void Fish::JumpSubPhase() {
    FishManager* fm = FishManager::Instance();
    eng::GameObject* root = fm->getFightFishRoot();
    // Uses the height of the fish's root when there is one, and the object's own height otherwise.
    const float y = root ? root->transform()->position().y : transform()->position().y;
    // Two heights keep ripples at the surface from counting: the fish is out at 0.2 or more, and
    // the return counts at 0 or less once it has been out.
    if (y >= 0.2f && !mIsSurfaceWater)
        mIsSurfaceWater = true;
    else if (y <= 0.0f && mIsSurfaceWater)
        fm->IsJumpLookAt(false);
    const bool guided = TutorialGuided();
    // mJumpPosYOld follows the highest point so far, so a lower height means the fish is falling.
    if (y < mJumpPosYOld) {
        if (guided)
            if (TutorialFightInfo* lesson = FightInputLinks::Tutorial()) lesson->TutorialJumpPause = true;
        GameManager::Instance()->TouchingReelButtonFlag = true;
    } else {
        mJumpPosYOld = y;
    }

    // A fish without an animator has no jump clip to play through: its jump ends after a fixed time.
    mJumpTime += eng::Time::deltaTime();
    FishAnimController* anim = m_AnimController.Get();
    bool ended;
    // A negative speed is treated like a missing animator and ends the jump by time instead of by
    // its clip.
    if (anim && anim->GetSpeed() >= 0.0f) {
        ended = anim->isEndJumpAnimation();
    } else {
        // Warns once for each fish, since this branch runs on every frame of such a jump.
        if (!mReportedNoAnimator) {
            mReportedNoAnimator = true;
            eng::Log::Warning("Fish: " + gameObject()->name() +
                              " has no jump animation; its jumps end after " +
                              eng::Format("{0}", NoAnimatorJumpTime) + " s");
        }
        ended = mJumpTime >= NoAnimatorJumpTime;
    }
    if (!ended) return;

    fm->IsJump(false);
    // Back under the camera with its world position kept, undoing the release made at the start of
    // the jump.
    if (eng::Behaviour* camera = mUnderFightCamera.Get()) transform()->SetParent(camera->transform(), true);
    OutingSignals::Current().CameraWanted.Raise(StageCameraType::UnderwaterFightCamera);
    RodButtonInfo* panel = fm->getRodButtonInfo();
    // A guided jump is judged perfect whatever the input, and relieves the gauge within 0 to
    // MaxTensionValue. Otherwise only a missing input is judged here: it breaks the combo and
    // raises the tension.
    if (guided) {
        OutingSignals::Current().Judged.Raise("perfect");
        if (mCurrentLife > 0.0f) mCurrentTensionGaugeValue -= Tarn3Define::JumpSubHookGauge[0];
        mCurrentTensionGaugeValue = eng::Mathf::Clamp(mCurrentTensionGaugeValue, 0.0f, MaxTensionValue);
    } else if (!panel || !panel->IsJumpInput) {
        OutingSignals::Current().Judged.Raise("miss");
        if (PlayerManager* pm = PlayerManager::Find()) pm->ResetCombo();
        AddTensionGauge(Tarn3Define::JumpSubHookGauge[4]);
    }
    if (panel) {
        // Cleared after the judgement above has read it, so the next jump starts without an old
        // input.
        panel->IsJumpInput = false;
        panel->JumpTapRate = 1.0f;
    }
    fm->LargeJump(false);
    fm->IsJumpLookAt(true);
    mJumpAfterTimer = 0.0f;
    mIsSurfaceWater = false;
    // Back in the water the fish swims to Block_B4 first, and JumpEndTargetPoint then leads to the
    // next decision.
    mJumpTargetPoint = GridPosition("Block_B4");
    mFishMoveSpeed =
        FishBasicJumpMoveSpeed * eng::Random::Range(FishSpeedRandomRateMin, FishSpeedRandomRateMax);
    SetAnimSpeed(1.15f);
    if (Player* player = ScenePlayer()) player->RodOffset = player->RodOffsetY = {};
    mMoveSelectSubPhase = Sub::JumpEndTargetPoint;
}

// ---------------------------------------------------------------- landing

void Fish::setMoveSelectEnd() {
    const auto params = FishSettingParameter::Current();
    // Without settings, or with the pull-in effects off, the finish is skipped and the fight goes
    // straight to End.
    mMoveSelectSubPhase = params && params->IsPullInEffects() ? Sub::Finish : Sub::End;
}

void Fish::FinishSubPhase() {
    // Changed first, so the set-up below runs a single time; the settings check may still turn it
    // into End.
    mMoveSelectSubPhase = Sub::FinishMove;
    const auto params = FishSettingParameter::Current();
    if (!params || !params->IsPullInEffects()) {
        mMoveSelectSubPhase = Sub::End;
        return;
    }
    eng::Transform* t = transform();
    mRampageFlag = false;
    if (EffectManager* effects = EffectManager::Find())
        effects->callEffect_2(EffectManager::EffectType::Splash01, t->position());
    StageCameraManager* cameras = StageCameraManager::Find();
    OutingSignals::Current().CameraWanted.Raise(StageCameraType::FishJumpCamera);
    // Lifts the fish to the surface, keeping its place across the water.
    t->set_position({t->position().x, 0.0f, t->position().z});
    Player* player = ScenePlayer();
    // Read before RodOffset is overwritten, as the fish's heading below depends on the same side.
    const float x0 = player ? player->RodOffset.x : 0.0f;
    if (player) player->RodOffset = {x0 < 0.0f ? -4.0f : 4.0f, 10.0f, 0.0f};
    eng::Behaviour* jump =
        cameras ? cameras->GetCameraBase(StageCameraManager::CameraType::FishJumpCamera) : nullptr;
    const float yaw = jump ? jump->transform()->eulerAngles().y : 0.0f;
    // Sets the fish side-on to the jump camera: with a camera yaw of 30 it faces 120, or -60 when
    // the rod was on the negative side.
    t->set_eulerAngles({0.0f, x0 < 0.0f ? yaw - 90.0f : yaw + 90.0f, 0.0f});
    if (PlayerManager* pm = PlayerManager::Find()) pm->LineInfo().hari.y = 2.0f;
    Motion(MotionFlag::Swim00);
    PlayMotion(int(MotionFlag::Jump02));
    ++mWaitFrameNum;
}

void Fish::PullInStep() {
    if (mMoveSelectSubPhase != Sub::FinishMove) return;
    // Written again on each step of the pull-in, so the height set in FinishSubPhase holds.
    if (PlayerManager* pm = PlayerManager::Find()) pm->LineInfo().hari.y = 2.0f;
    ++mWaitFrameNum;
    const auto params = FishSettingParameter::Current();
    if (!params) return;
    // Equality makes the slow motion and the screen effect start once. FinishSubPhase has already
    // counted one frame, so from a count of 0 a setting of 10 is reached on the ninth step here.
    if (mWaitFrameNum == params->PullInFrameNum()) {
        eng::Time::set_timeScale(0.2f);
        if (EffectManager* effects = EffectManager::Find()) effects->callEffect_GUI(10.0f, true);
    }
    if (mWaitFrameNum >= params->PullInFrameNum()) {
        StageCameraManager* cameras = StageCameraManager::Find();
        eng::Behaviour* jump =
            cameras ? cameras->GetCameraBase(StageCameraManager::CameraType::FishJumpCamera) : nullptr;
        eng::Camera* camera = jump ? jump->GetComponent<eng::Camera>() : nullptr;
        // Narrows the view a little on each step from that frame on. The amount is per frame and
        // not scaled by time, so the slow motion does not slow the zoom: 0.5 over ten frames takes
        // off 5 degrees.
        if (camera) camera->set_fieldOfView(camera->fieldOfView() - params->PullInZoomVolume());
    }
}

}  // namespace tarn
