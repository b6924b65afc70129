/*
 * Runs the landed lure as a state machine, one state per Update. The public calls only set the
 * state or the chosen action, and the next Update carries them out. A landing goes from Start
 * through Init to SplashDown and then rests in InputButtonWait, from where an action leads to
 * InputButtonMove, directly or by way of a dive, and back. After the state handler come the swing,
 * the camera choice and the ground probes, whose results the following frame builds on. The
 * handlers share the player pointers that Update refreshes, so they must not run before it has
 * found a player.
 */
#include "game/angler/LureAction.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/angler/LureAnimController.h"
#include "game/angler/LureDivingFlameTbl.h"
#include "game/angler/Player.h"
#include "game/core/DefineTable.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/debug/DebugManager.h"
#include "game/fish/Fish.h"
#include "game/fish/FishManager.h"
#include "game/fish/OutingSignals.h"
#include "game/fish/SceneLookup.h"
#include "game/fish/StageCameraView.h"

namespace tarn {

namespace {
using CameraType = StageCameraType;
using Action = BassLure::ActionType;

// The four lures that are reeled with their own reeling motion.
bool ReelsWithMotion(int type) {
    // The jigging spoon belongs here although SplashGroupOf counts it as a diving lure, so
    // SplashDown starts its reeling motion in a branch of its own.
    return type == int(BassLure::LureType::SpinnerBait) || type == int(BassLure::LureType::RubberJig) ||
           type == int(BassLure::LureType::CurlyTail) || type == int(BassLure::LureType::JiggingSpoon);
}
bool IsTopWater(int type) {
    return type == int(BassLure::LureType::PencilBait) || type == int(BassLure::LureType::DoublesViviShah);
}
}  // namespace

// ---------------------------------------------------------------- tables

LureAction::SplashGroup LureAction::SplashGroupOf(int lureType) {
    // The type is validated before the cast, so a bad number lands in the floating minnow's group
    // and not in an arbitrary enum value.
    switch (BassLure::LureType(ValidLureType(lureType))) {
        case BassLure::LureType::PencilBait:
        case BassLure::LureType::DoublesViviShah:
            return SplashGroup::TopWater;
        case BassLure::LureType::SpinnerBait:
        case BassLure::LureType::RubberJig:
        case BassLure::LureType::CurlyTail:
            return SplashGroup::Fall;
        default:
            return SplashGroup::Diving;
    }
}

float LureAction::SplashDownDepth(SplashGroup group) {
    // The results are heights with the water surface at 0, so a lower number is deeper. The return
    // after the switch serves a value outside the enum.
    switch (group) {
        case SplashGroup::TopWater:
            return -0.01f;
        case SplashGroup::Diving:
            return -0.1f;
        case SplashGroup::Fall:
            return -0.05f;
    }
    return -0.1f;
}

float LureAction::SplashDownSpeed(SplashGroup group) {
    return group == SplashGroup::TopWater ? 0.5f : 1.5f;
}

int LureAction::ValidLureType(int lureType) {
    // The result indexes the ten-entry tables without further checks, so a lure type read from the
    // player has to pass through here first.
    if (lureType >= 0 && lureType < BassLure::LureTypeNum) return lureType;
    // Read every frame: reported once per run, not once per frame.
    struct Reported {
        bool done = false;
    };
    bool& reported = eng::Engine::CurrentRunState<Reported>().done;
    if (!reported) {
        reported = true;
        eng::Log::Error(
            eng::Format("LureAction: the equipped lure {0} is none of the ten lures; the floating minnow's "
                        "tables are used",
                        lureType));
    }
    return int(BassLure::LureType::FloatingMinnow);
}

bool LureAction::MotionOf(Action action, MotionFlag& motion) {
    // On false the motion argument is left untouched, so callers must test the result before using
    // it. None and reel-and-pause are among the actions that end there.
    switch (action) {
        case Action::DogWalk:
            motion = MotionFlag::dogwalk;
            return true;
        case Action::Twitch:
            motion = MotionFlag::twitch;
            return true;
        case Action::Jerk:
            motion = MotionFlag::jerking;
            return true;
        case Action::LiftAndFall:
            motion = MotionFlag::lift_fall;
            return true;
        case Action::BottomBumping:
            motion = MotionFlag::bottom_bump;
            return true;
        case Action::Dancing:
            motion = MotionFlag::dancing;
            return true;
        case Action::Hopping:
            motion = MotionFlag::hopping;
            return true;
        case Action::Dive:
            motion = MotionFlag::dive;
            return true;
        case Action::Search:
            motion = MotionFlag::search;
            return true;
        case Action::Wave:
            motion = MotionFlag::wave;
            return true;
        case Action::Step:
            motion = MotionFlag::step;
            return true;
        case Action::Snake:
            motion = MotionFlag::snake;
            return true;
        case Action::Slalom:
            motion = MotionFlag::slalom;
            return true;
        case Action::Flash:
            motion = MotionFlag::flash;
            return true;
        case Action::Jigging:
            motion = MotionFlag::jigging;
            return true;
        case Action::Tornado:
            motion = MotionFlag::tornado;
            return true;
        default:
            return false;
    }
}

// ---------------------------------------------------------------- operations

void LureAction::Awake() {
    LureDefaultLocalAngles = {0.0f, 0.0f, 0.0f};
}

void LureAction::startLureAction() {
    // Takes effect in the next Update. Start and Init each use up one frame, so the lure begins to
    // sink in the third.
    mBassLureState = BassLureState::Start;
}

void LureAction::resetLureAction() {
    DebugManager::DebugLog("ResetLureAction");
    // The toggle and the action are cleared at once, so no button choice outlives the call; the
    // rest waits for LureReset in the next Update.
    mIsReelInButton = false;
    m_CurrentActionType = Action::None;
    mBassLureState = BassLureState::Reset;
}

void LureAction::fishingLureAction() {
    mBassLureState = BassLureState::FishingInit;
}

void LureAction::setLureStateInputWait() {
    mBassLureState = BassLureState::InputButtonWait;
}

// ---------------------------------------------------------------- per-frame step

void LureAction::Update() {
    PlayerManager* pm = PlayerManager::Find();
    if (!pm || !pm->Player()) return;
    // The pointers are fetched again each frame because the handlers use them without a null
    // check. When the manager or the player is gone, the whole step is skipped and the state stays
    // as it is.
    mCastingInfo = &pm->CastingInfo();
    mPlayer = pm->Player();
    mLureStateInfo = &pm->getLureStateInfo();

    bool fishingInit = false;
    switch (mBassLureState) {
        case BassLureState::Wait:
        case BassLureState::RitriaveWait:
        case BassLureState::RitriaveMove:
        case BassLureState::FishingUpdate:
            break;
        case BassLureState::Start:
            StateStart();
            break;
        case BassLureState::Init:
            StateInit();
            break;
        case BassLureState::SplashDown:
            // Allows CameraStep to send a diving lure's camera under water; Start and Reset
            // withdraw the permission.
            mIsChangeCamera = true;
            SplashDown();
            break;
        case BassLureState::InputButtonWait:
            ActionInputAtRest();
            WaitingMotion();
            break;
        case BassLureState::InputButtonMove:
            ActionInputWhileMoving();
            MovingMotion();
            break;
        case BassLureState::DepthDivingWait:
            DiveWait();
            MovingMotion();
            break;
        case BassLureState::Reset:
            LureReset();
            // LureReset leaves the state and this flag alone because FishingInit shares it, so
            // each caller sets what follows.
            mIsChangeCamera = false;
            mBassLureState = BassLureState::Wait;
            break;
        case BassLureState::FishingInit: {
            fishingInit = true;
            LureReset();
            // The fish may already be gone (released or destroyed in the same frame): then the lure stays.
            FishManager* fm = FishManager::Find();
            if (eng::GameObject* fish = fm ? fm->FightFish() : nullptr)
                transform()->set_position(fish->transform()->position());
            mBassLureState = BassLureState::FishingUpdate;
            break;
        }
        case BassLureState::FastRitriaveReset:
            FastRitriaveReset();
            break;
    }
    // In a fight the lure no longer swings by itself. FishingInit has already moved on to
    // FishingUpdate by this point.
    if (!fishingInit && mBassLureState != BassLureState::FishingUpdate) SwingStep();
    CameraStep();
    // Comes after the steps that move the lure, so the probes start from the height the frame
    // ended with.
    GroundCheck();
    // Counts in every state, the waiting ones included. Start, LureReset and each camera switch
    // set it back to 0.
    cameraChangeTimer += eng::Time::deltaTime();
}

void LureAction::StateStart() {
    // These flags and timers belong to a single landing. Left over from the last cast,
    // mInitPositionY would stop the underwater placement and mIsUnderWaterCamera would stop a
    // diving lure's camera switch.
    mInitPositionY = false;
    mIsUnderWaterCamera = false;
    mIsChangeCamera = false;
    m_ratePosY = 0.0f;
    mLureNowTimeDiving = 0.0f;
    mLureMaxTimeDiving = 0.0f;
    cameraChangeTimer = 0.0f;
    mBassLureState = BassLureState::Init;
}

void LureAction::StateInit() {
    // The type comes first since it indexes the tables below. It is stored for the cast, while the
    // handlers read the equipped lure from the player again each frame.
    mBassLureType = ValidLureType(mPlayer->CurrentEquipBassLure);
    mLureDownSpeed = LureSpeedTbl[int(SpeedData::DownSpeed)][mBassLureType];
    mLureUpSpeed = LureSpeedTbl[int(SpeedData::UpSpeed)][mBassLureType];
    mMaxDepth = LureMaxDepthData[mBassLureType];
    mBassLureState = BassLureState::SplashDown;
}

void LureAction::SplashDown() {
    PlayerManager* pm = PlayerManager::Instance();
    if (eng::GameObject* model = pm->CurrentEquipLure())
        model->transform()->set_localPosition({0.0f, 0.0f, 0.03f});
    // This and the model offset above are repeated on every frame of the splash-down, not only on
    // the first.
    if (BassLure* holder = GetComponent<BassLure>()) holder->StartRitriave();

    const SplashGroup group = SplashGroupOf(mBassLureType);
    const int equipped = ValidLureType(mPlayer->CurrentEquipBassLure);
    // The height is tested before the frame's sinking, so the lure takes one more step after
    // reaching the depth. In 0.02 s frames a diving lure sinks 0.03 at a time: from 0 it is at
    // -0.12 after four frames, passes the -0.1 test in the fifth and ends at -0.15.
    if (Height() <= SplashDownDepth(group)) {
        // Given once per landing, because the state changes within this same block.
        if (FishManager* fm = FishManager::Find()) fm->addAppealPoint(SplashDownAppealPoint[mBassLureType]);
        if (group == SplashGroup::Diving && mBassLureType == int(BassLure::LureType::JiggingSpoon)) {
            mPlayer->ReelIn = true;
            ChangeMotion(MotionFlag::reeling, false);
            SetAnimatorSpeed(0.5f);
        }
        // Fall lures pose first; those with an entry in AmountMovementReeling go straight on to
        // reeling at half speed. Both kinds start out being reeled in.
        if (group == SplashGroup::Fall) {
            ChangeMotion(MotionFlag::posing, false);
            mPlayer->ReelIn = true;
            if (Tarn3Define::AmountMovementReeling[equipped]) {
                ChangeMotion(MotionFlag::reeling, false);
                SetAnimatorSpeed(0.5f);
            }
        }
        const DefineTable* define = DefineTable::Find();
        const GameSettingParameter* settings = define ? define->GameParame() : nullptr;
        // Without the define table or its settings the call still goes out, with a value of 0.
        GameManager::Instance()->VibrationActive(settings ? long(settings->Vibration_SplashDown()) : 0L);
        mBassLureState = BassLureState::InputButtonWait;
    }
    SetHeight(Height() - SplashDownSpeed(group) * eng::Time::deltaTime());
    // Probes again at the new height, so that CameraStep later in this frame does not work with
    // the values from before the sinking.
    GroundCheck();
}

// ---------------------------------------------------------------- actions

void LureAction::ActionInputAtRest() {
    const int equipped = ValidLureType(mPlayer->CurrentEquipBassLure);
    const float dt = eng::Time::deltaTime();
    MotionFlag motion = MotionFlag::wait;
    switch (m_CurrentActionType) {
        case Action::None:
            // A frame without time (or a lure that does not sink) keeps the last estimate. The dive
            // time is in frames of a 30-per-second count, as the diving-frame table is.
            if (Tarn3Define::IsActionDivingLure[equipped] && dt > 0.0f && mLureDownSpeed > 0.0f) {
                // The action depth is a negative height, so its sign is turned before the larger
                // distance is taken. A distance of 1 at a down speed of 0.2 gives 1 / (0.2 / 30) =
                // 150 frames; at 0.5 it gives 60. DivingFrameTest uses this number to pick its
                // table row.
                mLureMaxTimeDiving = std::max(mRayDirection, -Tarn3Define::MinActionDivingDepth[equipped]) /
                                     (mLureDownSpeed / DivingFramesPerSecond);
                DebugManager::DebugLog(eng::Format("mLureMaxTimeDiving{0}", mLureMaxTimeDiving));
            }
            return;
        case Action::LeeRingAndPause:
            // The state changes even with the toggle off. The next frame then sets the action to
            // None, and the one after that leaves the moving state again.
            if (mIsReelInButton) {
                mPlayer->ReelIn = true;
                if (ReelsWithMotion(mBassLureType)) ChangeMotion(MotionFlag::reeling, false);
                if (Tarn3Define::AmountMovementReeling[equipped]) SetAnimatorSpeed(1.0f);
            }
            mBassLureState = BassLureState::InputButtonMove;
            return;
        default:
            if (MotionOf(m_CurrentActionType, motion)) {
                ActionStart(motion);
            } else {
                // The reeling actions and any value past the last action.
                mBassLureState = BassLureState::InputButtonMove;
            }
            return;
    }
}

void LureAction::ActionStart(MotionFlag motion) {
    const int equipped = ValidLureType(mPlayer->CurrentEquipBassLure);
    // Set before the lure is ready to act, so the lock already holds while a spinner bait levels
    // out or a diving lure goes down.
    mIsActionLock = true;
    m_ratePosY = Tarn3Define::MinActionDivingDepth[equipped];
    const bool diving = Tarn3Define::IsActionDivingLure[mBassLureType];
    // A diving lure gets this flag only once its motion starts. GroundCheck picks the length of
    // its bottom probe by it.
    if (!diving) mLureStateInfo->IsAction = true;
    if (Tarn3Define::AmountMovementReeling[equipped]) SetAnimatorSpeed(1.0f);

    if (mBassLureType == int(BassLure::LureType::SpinnerBait)) {
        // The spinner bait turns level before its motion plays.
        AddXAngle(400.0f * eng::Time::deltaTime());
        // Until the lure is level the state stays InputButtonWait, so this method runs again each
        // frame and adds more angle. From -30 degrees at 400 per second that takes about 0.075 s.
        if (XAngle() >= 0.0f) {
            ChangeMotion(motion, true);
            mBassLureState = BassLureState::InputButtonMove;
        }
    } else if (diving) {
        // A lure that is deep enough stops reeling and acts at once. Otherwise it is reeled to
        // make it dive, and the chosen action stays in m_CurrentActionType until the depth is
        // reached.
        if (Height() <= m_ratePosY) {
            mPlayer->ReelIn = false;
            ChangeMotion(motion, true);
            mIsDivingActionWait = false;
            mLureStateInfo->IsAction = true;
            mBassLureState = BassLureState::InputButtonMove;
        } else {
            mIsDivingActionWait = true;
            m_ratePosY = Tarn3Define::MinActionDivingDepth[equipped];
            mPlayer->ReelIn = true;
            mBassLureState = BassLureState::DepthDivingWait;
        }
    } else {
        ChangeMotion(motion, true);
        mBassLureState = BassLureState::InputButtonMove;
    }
    // Lifts a target that lies beyond mRayDirection to 0.05 short of it: with 1 and a target of
    // -1.5 the result is -0.95. The branches above have tested the unlifted depth; DiveWait tests
    // the lifted one.
    if (m_ratePosY < -mRayDirection) m_ratePosY = -(mRayDirection - 0.05f);
}

void LureAction::DiveWait() {
    const int equipped = ValidLureType(mPlayer->CurrentEquipBassLure);
    mIsActionLock = true;
    if (Height() <= m_ratePosY) {
        // The wait flag stays on here: ActionWhileMoving checks the depth once more in the next
        // frame and clears it before the motion plays.
        mIsDivingActionWait = true;
        mBassLureState = BassLureState::InputButtonMove;
        m_ratePosY = Tarn3Define::MinActionDivingDepth[equipped];
        if (m_ratePosY < -mRayDirection) m_ratePosY = -(mRayDirection - 0.05f);
    }
}

void LureAction::ActionInputWhileMoving() {
    const int equipped = ValidLureType(mPlayer->CurrentEquipBassLure);
    MotionFlag motion = MotionFlag::wait;
    // The toggle survives only while reel-and-pause stays selected. It is switched off before the
    // action runs, so that an action ending in a return to reeling leaves it on.
    if (m_CurrentActionType != Action::LeeRingAndPause) mIsReelInButton = false;
    switch (m_CurrentActionType) {
        case Action::None:
            // A fall lure does not stop when its action ends; it goes through FastRitriaveReset,
            // which turns reeling on. Other lures stop reeling and rest.
            if (Tarn3Define::IsFallLure[mBassLureType]) {
                mBassLureState = BassLureState::FastRitriaveReset;
            } else {
                mPlayer->ReelIn = false;
                mBassLureState = BassLureState::InputButtonWait;
            }
            break;
        case Action::LeeRingAndPause:
            if (!mIsReelInButton) {
                if (ReelsWithMotion(mBassLureType))
                    ChangeMotion(Tarn3Define::AmountMovementReeling[equipped] ? MotionFlag::reeling
                                                                              : MotionFlag::posing,
                                 false);
                // Only the action is cleared here. The None case above changes the state in the
                // next frame.
                m_CurrentActionType = Action::None;
            }
            break;
        default:
            // An action without a motion is ignored, and the lure stays in the moving state.
            if (MotionOf(m_CurrentActionType, motion)) ActionWhileMoving(motion);
            break;
    }
}

void LureAction::ActionWhileMoving(MotionFlag motion) {
    const int equipped = ValidLureType(mPlayer->CurrentEquipBassLure);
    mIsActionLock = true;
    if (Tarn3Define::IsActionDivingLure[mBassLureType]) {
        // The wait ends only at the target depth. Until then the block below is skipped, so
        // reeling goes on and the lure keeps its present motion.
        if (Height() <= m_ratePosY)
            mIsDivingActionWait = false;
        else
            m_ratePosY = Tarn3Define::MinActionDivingDepth[equipped];
    }
    if (!mIsDivingActionWait) {
        mPlayer->ReelIn = false;
        // No action is running yet, so this one was picked during reeling or has just finished its
        // dive. It is marked as an interruption so that reeling resumes at its end.
        if (!mLureStateInfo->IsAction) {
            mLureStateInfo->IsAction = true;
            mIsInterruptAction = true;
            ChangeMotion(motion, true);
        } else if (LureAnimController* anim = Anim(); anim && anim->isEndAnimation()) {
            // The motion has played out, so the timers and the swing power go back to 0 and the
            // next action does not start with leftovers.
            ChangeMotion(MotionFlag::wait, false);
            mLureRotationTimer = 0.0f;
            mRotationAxisYZPower = 0.0f;
            mUndertowAppearTimer = 0.0f;
            mDoubleSwisherSplashTimer = 0.0f;
            mRippleTimer = 0.0f;
            // An interrupted reel is taken up again. Otherwise the action becomes None, and the
            // next frame leaves the moving state.
            if (mIsInterruptAction)
                ReturnToReeling();
            else
                m_CurrentActionType = Action::None;
            mLureCount = 0.0f;
            // The method is called by name, so the string has to match the entry in TARN_METHODS.
            if (Tarn3Define::IsFallLure[mBassLureType]) Invoke("FallFollowUp", 0.1f);
        }
    }
    // Opposite to the test of the action start: every target above the probe's reach is pulled to it.
    if (m_ratePosY > -mRayDirection) m_ratePosY = -(mRayDirection - 0.05f);
}

void LureAction::ReturnToReeling() {
    // Reeling was switched off when the action began, so the toggle, ReelIn and the action are
    // restored together. If the toggle were missing, the next frame would take reel-and-pause for
    // a stop.
    mIsReelInButton = true;
    mIsInterruptAction = false;
    mPlayer->ReelIn = true;
    mBassLureState = BassLureState::InputButtonMove;
    m_CurrentActionType = Action::LeeRingAndPause;
}

void LureAction::FallFollowUp() {
    ChangeMotion(MotionFlag::reeling, false);
    // This runs from a timer and not from Update, so the manager is looked up afresh instead of
    // relying on the stored pointer.
    if (PlayerManager* pm = PlayerManager::Find()) pm->getLureStateInfo().IsAction = false;
}

void LureAction::FastRitriaveReset() {
    const int equipped = ValidLureType(mPlayer->CurrentEquipBassLure);
    mPlayer->ReelIn = true;
    if (Tarn3Define::AmountMovementReeling[equipped]) SetAnimatorSpeed(0.5f);
    mIsMoveComp = false;
    const float scale = mWaterSurfaceDepth * Tarn3Define::SlowReelingFallLureDepthRate[equipped];
    // Turns the present height into a share of the slow-reeling depth, so the lure carries on from
    // where it is. With a water depth of 2, a rate of 0.5 and a height of -0.4 the share is 0.4.
    // In water too shallow to divide by, the old share stays.
    if (std::fabs(scale) > MinWaterDepth) mDepthRate = std::fabs(Height() / scale);
    mBassLureState = BassLureState::InputButtonWait;
}

void LureAction::LureReset() {
    transform()->set_localRotation(eng::Quaternion::identity());
    mRippleTimer = 2.0f;
    cameraChangeTimer = 0.0f;
    mLureRotationTimer = 0.0f;
    mDepthRate = 0.0f;
    mIsActionLock = false;
    mIsDeepCrankKnockStart = false;
    mIsDeepCrankKnockUp = false;
    mIsDivingActionWait = false;
    mIsMoveComp = false;
    m_CurrentActionType = Action::None;
    mPlayer->ReelIn = false;
    if (Tarn3Define::IsFallLure[mBassLureType]) mLureStateInfo->IsFastRitriave = false;
    // Undoes the half speed that the splash-down and FastRitriaveReset may have left on the
    // animator.
    SetAnimatorSpeed(1.0f);
}

// ---------------------------------------------------------------- camera and ground

void LureAction::CameraStep() {
    const StageCameraView* cameras = StageCameraView::Scene();
    FishManager* fm = FishManager::Find();
    const bool biteWait = fm && fm->BiteDownWaitFlag();
    const int equipped = ValidLureType(mPlayer->CurrentEquipBassLure);
    if (Tarn3Define::IsActionDivingLure[equipped]) {
        // For a diving lure the request goes out once per landing: this branch sets
        // mIsUnderWaterCamera, and the way back up further down is not reached for such lures.
        if (DivingFrameTest() && !mIsUnderWaterCamera && !biteWait && mIsChangeCamera && cameras) {
            OutingSignals::Current().CameraWanted.Raise(CameraType::UnderwaterFightCamera);
            cameraChangeTimer = 0.0f;
            mIsUnderWaterCamera = true;
        }
        // Compares state numbers, so the order of BassLureState matters: every state from
        // InputButtonMove on counts, the fight included. Lures with their own reeling motion count
        // in the earlier states too.
        if (int(mBassLureState) >= int(BassLureState::InputButtonMove) || ReelsWithMotion(equipped))
            // Counted by real frames, a phone at 15 frames a second took twice as long to look under.
            mLureNowTimeDiving += DivingFramesPerSecond * eng::Time::deltaTime();
        // Once the underwater camera is really active, the lure is put at the shallower of its
        // action depth and -mRayDirection; -1.5 and -1 give -1. The depth rate is worked out anew
        // to match that height, and mInitPositionY keeps this from happening twice in a landing.
        if (cameras && cameras->IsCameraActive(CameraType::UnderwaterFightCamera) && !mInitPositionY) {
            const float h = std::max(Tarn3Define::MinActionDivingDepth[equipped], -mRayDirection);
            SetHeight(h);
            const float scale =
                std::fabs(Tarn3Define::FastReelingFallLureDepthRate[equipped] * mWaterSurfaceDepth);
            if (scale > MinWaterDepth) mDepthRate = std::fabs(h) / scale;
            mInitPositionY = true;
        }
        return;
    }
    // Only the two top-water lures go on from here, and only after their splash-down has ended.
    if (!IsTopWater(equipped) || int(mBassLureState) < int(BassLureState::InputButtonWait) || !cameras)
        return;
    const float y = transform()->position().y;
    // Half a second must pass between two switches, so a lure bobbing around -0.15 does not make
    // the camera flicker. A pending bite blocks the way down, and a fight blocks the way up.
    if (cameraChangeTimer >= WaitCameraChangeTime && y < CameraChangePos && !mIsUnderWaterCamera &&
        !biteWait) {
        OutingSignals::Current().CameraWanted.Raise(CameraType::UnderwaterFightCamera);
        cameraChangeTimer = 0.0f;
        mIsUnderWaterCamera = true;
    } else if (cameraChangeTimer >= WaitCameraChangeTime && y > CameraChangePos && mIsUnderWaterCamera &&
               !(fm && fm->IsFighting())) {
        OutingSignals::Current().CameraWanted.Raise(CameraType::FightCamera);
        cameraChangeTimer = 0.0f;
        mIsUnderWaterCamera = false;
    }
}

bool LureAction::DivingFrameTest() const {
    const LureDivingFlameTbl* table = GameManager::Instance()->m_LureDivingFlame.get();
    if (!table) return false;
    for (const auto& row : table->getLureFlameInfoTbl()) {
        // A bound of -1 marks a row that takes no part.
        if (row.FlameMinParam == -1.0f || row.FlameMaxParam == -1.0f) continue;
        // The lower bound is excluded and the upper one included, so rows that share a bound
        // cannot both match: a dive time of 150 fits 100 to 150, but not 150 to 200. The matching
        // row's Flame is the count the dive must have reached.
        if (row.FlameMinParam < mLureMaxTimeDiving && mLureMaxTimeDiving <= row.FlameMaxParam &&
            mLureNowTimeDiving >= row.Flame)
            return true;
    }
    return false;
}

void LureAction::GroundCheck() {
    // Both pointers are null until Update has found a player for the first time.
    if (!mLureStateInfo || !mPlayer) return;
    const eng::Vector3 p = transform()->position();
    const eng::Vector3 down(0.0f, -1.0f, 0.0f);
    const float bottomLength =
        mLureStateInfo->IsAction ? Tarn3Define::ActionRayHitDirection : Tarn3Define::RayHitDirection;
    // The probe starts 0.05 above the lure, so a lure lying on the bottom or slightly in it still
    // gets a hit.
    mIsUnderGround = eng::Physics::Raycast({p.x + 0.01f, p.y + 0.05f, p.z}, down, bottomLength, mLayerMask);
    mRayDirection = down.magnitude();
    mIsUnderWaterCameraLock = eng::Physics::Raycast({p.x, p.y + 0.05f, p.z}, down, 0.5f, mLayerMask);
    eng::RaycastHit hit;
    // Starts at the water surface and not at the lure, so the hit distance is the water depth at
    // this spot. Without a hit the last depth stays.
    if (eng::Physics::Raycast({p.x + 0.01f, 0.0f, p.z}, down, hit, eng::Mathf::Infinity, mLayerMask)) {
        mWaterSurfaceDepth = hit.distance;
        const int equipped = ValidLureType(mPlayer->CurrentEquipBassLure);
        switch (BassLure::LureType(equipped)) {
            case BassLure::LureType::SuspendMinnow:
            case BassLure::LureType::SpinnerBait:
            case BassLure::LureType::DeepCrank:
            case BassLure::LureType::JiggingSpoon:
            case BassLure::LureType::RubberJig:
            case BassLure::LureType::CurlyTail:
                // These lures measure depth against their own limit where the water is deeper: a
                // bottom at 4 and a limit of -2.5 give 2.5. LureDivingRate below is then 0.4 at a
                // height of -1.
                mWaterSurfaceDepth = std::min(mWaterSurfaceDepth, -Tarn3Define::LureMaxDepth[equipped]);
                break;
            default:
                break;
        }
    }
    // Within 0.05 of the surface the rate is 0. Deeper down, it keeps its last value as long as no
    // usable water depth is known.
    if (p.y >= -0.05f)
        mLureStateInfo->LureDivingRate = 0.0f;
    else if (mWaterSurfaceDepth > MinWaterDepth)
        mLureStateInfo->LureDivingRate = std::fabs(p.y / mWaterSurfaceDepth);
}

// ---------------------------------------------------------------- the lure model

LureAnimController* LureAction::Anim() const {
    // Looked up on each call, since the equipped model can be swapped. Without a manager, model or
    // controller the result is null, and callers have to test for it.
    PlayerManager* pm = PlayerManager::Find();
    eng::GameObject* model = pm ? pm->CurrentEquipLure() : nullptr;
    return model ? model->GetComponent<LureAnimController>() : nullptr;
}

void LureAction::ChangeMotion(MotionFlag motion, bool withLureObject) {
    // Without a controller nothing plays and nothing is reported, yet the calling state handler
    // carries on as usual.
    if (LureAnimController* anim = Anim()) anim->changeMotion(motion, withLureObject ? transform() : nullptr);
}

void LureAction::SetAnimatorSpeed(float speed) {
    // The speed is not tied to a motion: after a change to half speed, later code has to set 1
    // again.
    if (LureAnimController* anim = Anim()) anim->setMotionSpeed(speed);
}

}  // namespace tarn
