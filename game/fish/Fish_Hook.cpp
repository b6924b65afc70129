// The hook gauge and the ends of a fight: the gauge fills with time and the angler's mistakes and
// throws the hook when full; after a hook-off the fish swims away until the player takes or declines
// the retry; time-up ends a fight without one.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/angler/LureAction.h"
#include "game/angler/LureAnimController.h"
#include "game/angler/PlayerManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/debug/DebugManager.h"
#include "game/fish/FightInput.h"
#include "game/fish/Fish.h"
#include "game/fish/FishAnimController.h"
#include "game/fish/FishGameState.h"
#include "game/fish/OutingSignals.h"
#include "game/fish/SceneLookup.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/UnderwaterFightCamera.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {

bool ClockRuns() {
    return FightInputLinks::ClockRuns();
}

bool GaugeStopped() {
    return FishGameState::Debug() && DebugManager::Instance()->debugHookGaugeStop;
}

}  // namespace

// ---------------------------------------------------------------- per-frame tail

void Fish::FightUpdateLater() {
    // Life drains with time in every frame that gets here, even while the clock is stopped. It can
    // dip below zero at this point, because the clamp sits in tensionGaugeUpdate, which waits for
    // the clock.
    mCurrentLife -= PhysicalStrengthSubValue * eng::Time::deltaTime();
    if (ClockRuns()) tensionGaugeUpdate();
    tensionLine();
}

// Adds this frame's growth, then repairs and caps the value, then decides whether the hook comes
// out. That order matters: the comparisons below need a finite number, and the life clamp near the
// end must see what the drain in FightUpdateLater left behind.
void Fish::tensionGaugeUpdate() {
    FishManager* fm = FishManager::Instance();
    const float dt = eng::Time::deltaTime();
    // Passive growth needs a player, a true getRodButtonInfo() and no jump. AddTensionGauge can
    // still raise the gauge when these fail.
    if (ScenePlayer() && fm->getRodButtonInfo() && !fm->IsJump()) {
        const float rate = getTensionRate();
        const Player* player = ScenePlayer();
        // Lure levels count from one and the rate table from zero, so level 1 reads row 0. The
        // clamp keeps a level of 0, which would give -1, or one above the maximum inside the
        // table.
        int lv = GameManager::Instance()->PlayerData().getLureLv(player->CurrentEquipBassLure) - 1;
        lv = eng::Mathf::Clamp(lv, 0, Tarn3Define::LureLvMax - 1);
        // The size comes from the registered fight fish and falls back to this fish when none is
        // registered. The clamp holds the column to 0 to 3.
        const Fish* hooked = fm->FightFishGameObject();
        const int size = eng::Mathf::Clamp(int(hooked ? hooked->SizeType() : m_SizeType), 0, 3);
        if (mCurrentLife > 0.0f)
            mCurrentTensionGaugeValue += rate * Tarn3Define::LureLvHookRate[lv][size] * dt;
    }
    // The debug stop empties the gauge instead of freezing it. It comes before the full test, so
    // the gauge cannot throw the hook while the stop is on.
    if (GaugeStopped()) mCurrentTensionGaugeValue = 0.0f;
    // NaN fails every ordered comparison and would slip past both limits below, so it has to be
    // replaced here.
    if (!std::isfinite(mCurrentTensionGaugeValue)) mCurrentTensionGaugeValue = 0.0f;
    if (mCurrentTensionGaugeValue >= MaxTensionValue) {
        // Held at the cap because hookOff can return without acting. The gauge then still passes
        // the full test on the next update, and the attempt is repeated until hookOff accepts it.
        mCurrentTensionGaugeValue = MaxTensionValue;
        const Player* player = ScenePlayer();
        const bool landed = player && player->IsFished;
        // In the tutorial, or once the player has the fish landed, a full gauge just stays full.
        if (FishGameState::Mode() != GameManager::GameStatusNum::Tutorial && !landed && mCurrentLife != 0.0f)
            hookOff();
    }
    // A line longer than 50 asks for a hook-off whatever the gauge, the game mode or the debug
    // stop say.
    if (LineLength() > 50.0f) hookOff();
    if (mCurrentTensionGaugeValue <= 0.0f) mCurrentTensionGaugeValue = 0.0f;
    if (!std::isfinite(mCurrentLife)) mCurrentLife = 0.0f;
    // The inner Max keeps the upper limit from falling below the lower one if mMaxLife is
    // negative; life then becomes zero.
    mCurrentLife = eng::Mathf::Clamp(mCurrentLife, 0.0f, eng::Mathf::Max(mMaxLife, 0.0f));
    // Counts up only in this update, so it stands still while the clock is stopped. hookOff wants
    // more than 0.5 on it.
    mJumpAfterTimer += dt;
}

// Adds a one-off amount that is not scaled by frame time. It can throw the hook at once, in the
// middle of the caller's work, so a caller must expect the phase and the fight flags to have
// changed on return. A negative amount lowers the gauge, down to zero.
void Fish::AddTensionGauge(float addValue) {
    if (GaugeStopped()) return;
    if (mCurrentLife > 0.0f && std::isfinite(addValue)) mCurrentTensionGaugeValue += addValue;
    if (mCurrentTensionGaugeValue >= MaxTensionValue) {
        mCurrentTensionGaugeValue = MaxTensionValue;
        const Player* player = ScenePlayer();
        const bool landed = player && player->IsFished;
        if (FishGameState::Mode() != GameManager::GameStatusNum::Tutorial && !landed && mCurrentLife != 0.0f)
            hookOff();
    }
    if (mCurrentTensionGaugeValue <= 0.0f) mCurrentTensionGaugeValue = 0.0f;
}

// Unlike AddTensionGauge, this has no path to hookOff: even a negative amount that lifts the gauge
// to the cap is just clamped. A fish without life keeps its gauge, apart from the clamp.
void Fish::SubTensionGauge(float subValue) {
    if (mCurrentLife > 0.0f && std::isfinite(subValue)) mCurrentTensionGaugeValue -= subValue;
    mCurrentTensionGaugeValue = eng::Mathf::Clamp(mCurrentTensionGaugeValue, 0.0f, MaxTensionValue);
}

void Fish::tensionLine() {
    PlayerManager* pm = ScenePlayerManager();
    Player* player = pm ? pm->Player() : nullptr;
    if (!player) return;
    // The sign of the cross product's y tells on which side of the angler the fish is. With
    // forward (0, 0, 1) and the fish at (1, 0, 0) from the player, y is 1 and the fish counts as
    // right. Exactly ahead gives 0 and counts as left.
    const eng::Vector3 cross = eng::Vector3::Cross(player->transform()->forward(),
                                                   transform()->position() - player->transform()->position());
    const bool right = cross.y > 0.0f;
    const StickInfo* pad = FightInputLinks::Stick();
    const float x = pad ? pad->axisX : 0.0f, y = pad ? pad->axisY : 0.0f;
    const float side = right ? 1.0f : -1.0f;
    // Change of tension per second. The diagonals are tested first because the plain y test would
    // also catch them. With the fish on the right, the stick at (0.5, 0.5) gives -1 and at (-0.5,
    // 0.5) gives +1; a fish on the left swaps the signs. Sideways alone gives 0.8 either way, and
    // a stick inside the dead zone, or no stick, lets tension fall by 0.65.
    float rate;
    if (y >= 0.3f && x >= 0.3f)
        rate = -side;
    else if (y >= 0.3f && x <= -0.3f)
        rate = side;
    else if (y >= 0.3f)
        rate = 1.0f;
    else if (x >= 0.3f)
        rate = -0.8f * side;
    else if (x <= -0.3f)
        rate = 0.8f * side;
    else
        rate = -0.65f;
    // A reference, so the result lands directly in the casting info. The value lives between -1
    // and 0: from -1, one second of the stick straight up brings it to 0.
    float& tension = pm->CastingInfo().fishingTension;
    tension += rate * eng::Time::deltaTime();
    if (tension >= 0.0f) tension = 0.0f;
    if (tension <= -1.0f) tension = -1.0f;
}

// ---------------------------------------------------------------- hook-off

namespace {
// The lure holder back at the angler, the lure on it, the fish back under the placement.
void ReturnLureAndFish(Fish* fish) {
    PlayerManager* pm = ScenePlayerManager();
    eng::GameObject* holder = pm ? pm->SummaryLure() : nullptr;
    Player* player = pm ? pm->Player() : nullptr;
    if (holder) {
        if (player) holder->transform()->SetParent(player->transform(), true);
        holder->transform()->set_eulerAngles({0.0f, 180.0f, 0.0f});
        // Stored after the reparenting and the turn, so it matches where the holder now is.
        pm->CastingInfo().lurePos = holder->transform()->position();
    }
    // Replaces the offset of -0.08 times the fish's scale that the lure was given when the fish
    // was hooked.
    if (eng::GameObject* lure = pm ? pm->CurrentEquipLure() : nullptr)
        lure->transform()->set_localPosition({0.0f, 0.0f, 0.03f});
    FishManager* fm = FishManager::Instance();
    eng::GameObject* summary = fm->Summary();
    // The hook set made the fish a child of the player. Without a summary object it gets no
    // parent, which still frees it from the player's movement.
    fish->transform()->SetParent(summary ? summary->transform() : nullptr, true);
    if (LureAction* action = holder ? holder->GetComponent<LureAction>() : nullptr) {
        action->setLureStateInputWait();
        action->setIsReelInButton(false);
    }
}

void FallLurePosing() {
    const Player* player = ScenePlayer();
    eng::GameObject* lure = ScenePlayerManager() ? ScenePlayerManager()->CurrentEquipLure() : nullptr;
    LureAnimController* anim = lure ? lure->GetComponent<LureAnimController>() : nullptr;
    const int type = player ? player->CurrentEquipBassLure : -1;
    // The range test also rejects the -1 that stands for no player, before it can index the table.
    if (anim && type >= 0 && type < 10 && Tarn3Define::IsFallLure[type])
        anim->Play(LureAnimController::MotionPosing);
}
}  // namespace

void Fish::hookOff() {
    eng::Behaviour* camera = mUnderFightCamera.Get();
    // Refusal leaves everything untouched, so the gauge code may ask again each frame. The
    // underwater camera must be active, the jump timer past 0.5 and the clock running.
    if (!camera || !camera->gameObject()->activeSelf() || mJumpAfterTimer <= 0.5f || !ClockRuns()) return;
    if (OutingClockInfo* clock = FightInputLinks::Clock()) clock->running = false;
    // Update has no case for this phase. LateUpdate moves the fish through HookOffMoveStep until
    // the retry is taken or declined.
    mPhase = Phase::HookOffMove;
    // Update calls RampageTick in any phase while this flag is set, so it must go down with the
    // fight.
    mRampageFlag = false;
    mRampageTimer = 0.0f;
    Motion(MotionFlag::Swim03);
    ReturnLureAndFish(this);
    FishManager* fm = FishManager::Instance();
    fm->resetAppealPoint();
    if (Player* player = ScenePlayer()) player->ReelIn = player->ReelOut = false;
    fm->ReelOutSpd(0.0f);
    if (PlayerManager* pm = ScenePlayerManager()) pm->CastingInfo().retrieveSpeed = 0.0f;
    mCurrentTensionGaugeValue = 0.0f;
    mMoveSelectSubPhase = MoveSelectSubPhase::Init;
    SetAnimSpeed(1.0f);
    FallLurePosing();
    OutingSignals::Current().HookedOff.Raise();
    SoundManager::Instance()->PlaySE("jingBreakoff");
    SoundManager::Instance()->PlayFadeBGM("bgmFishing", SoundManager::BGMType::Primary, 0.1f);
    if (StageCameraManager* cameras = StageCameraManager::Find())
        cameras->SurfaceAndUnderCameraRotationReset(-135.0f);
    mHookOffFlag = true;
    // Kept so that a retry brings back the same fish: LookMovieInit restores the life, and
    // HookOffLureSearchPhase the weight and length.
    mHookOffHP = mCurrentLife;
    mHookOffWeight = mWeight;
    mHookOffLength = mCentimeterSize;
    // The fish is not taken out of the registry here, unlike in timeUpHookOff. NotLookMovie does
    // that if the player declines.
    fm->IsFighting(false);
    isFight = false;
}

void Fish::HookOffMoveStep() {
    PlayerManager* pm = ScenePlayerManager();
    eng::GameObject* root = pm ? pm->CurrentEquipLureRoot() : nullptr;
    if (!uLure || !root) return;
    eng::Transform* t = transform();
    const float dt = eng::Time::deltaTime();
    // Points from the lure to the fish, so turning toward it faces the fish away from the lure.
    // Height is dropped to compare headings alone.
    eng::Vector3 d = t->position() - root->transform()->position();
    d.y = 0.0f;
    eng::Vector3 fwd = t->forward();
    fwd.y = 0.0f;
    if (d.sqrMagnitude() > 1e-10f && fwd.sqrMagnitude() > 1e-10f) {
        const float angle = eng::Vector3::Angle(fwd, d);
        const float step = RotSpeed * dt;
        const eng::Quaternion look = eng::Quaternion::LookRotation(d);
        // Slerp takes a fraction, so the step is divided by the remaining angle: 3 degrees out of
        // 90 gives 1/30. The snap covers the last step and also keeps a zero angle out of the
        // division.
        t->set_rotation(angle <= step ? look : eng::Quaternion::Slerp(t->rotation(), look, step / angle));
    }
    // The fish moves along its own nose, not along d, so it leaves in a curve while it is still
    // turning.
    t->set_position(t->position() + t->forward() * (m_FishLureMaxMoveSpeed * dt));
}

// Entry to an accepted retry. InitPhase is not run on this path, so the lure and rod bone are
// looked up again here before Update goes on with HookOffLureSearch.
void Fish::LookMovieInit() {
    gameObject()->SetActive(true);
    PlayerManager* pm = ScenePlayerManager();
    if (eng::GameObject* lure = pm ? pm->CurrentEquipLure() : nullptr)
        transform()->set_position(lure->transform()->position());
    uLure = pm ? pm->SummaryLure() : nullptr;
    Player* player = pm ? pm->Player() : nullptr;
    uBendingRodBone = player ? player->getBendingRod() : nullptr;
    mCurrentLife = mHookOffHP;
    mPhase = Phase::HookOffLureSearch;
    if (player) player->ReelIn = true;
}

// Sets the hook again for the fish that got away, in one call that ends in FightWait. It follows
// the steps of OnTriggerEnter but draws no new size.
void Fish::HookOffLureSearchPhase() {
    PlayerManager* pm = ScenePlayerManager();
    FishManager* fm = FishManager::Instance();
    eng::Transform* t = transform();
    eng::GameObject* root = pm ? pm->CurrentEquipLureRoot() : nullptr;
    if (uLure && root) {
        const eng::Vector3 to = root->transform()->position() - t->position();
        if (to.sqrMagnitude() > 1e-10f) t->set_rotation(eng::Quaternion::LookRotation(to));
        mFishState = FishState::HookOffReturnInterest;
        t->set_position(t->position() +
                        t->forward() * (m_FishLureMaxMoveSpeedHookOff * eng::Time::deltaTime()));
        if (fm->IsFishSearch()) {
            searchSuspended();
            mHookOffFlag = false;
        }
        mIsColliderHit = false;
    }
    m_WaitVibrationTime = 0.0f;
    Motion(MotionFlag::Swim00);
    SoundManager::Instance()->PlayFadeBGM("bgmFight", SoundManager::BGMType::Primary, 0.1f);

    eng::GameObject* lure = pm ? pm->CurrentEquipLure() : nullptr;
    // With a lure equipped, this replaces the position reached by the swim step above; the
    // rotation toward the lure root stays.
    if (lure) t->set_position(lure->transform()->position());
    fm->FightFish(gameObject());
    mIsFightWaitMoveRandom = eng::Random::Range(0, 2) == 0;
    Player* player = pm ? pm->Player() : nullptr;
    if (player) t->SetParent(player->transform(), true);
    OutingSignals& signals = OutingSignals::Current();
    signals.FishHooked.Raise();
    if (LureAnimController* lureAnim = lure ? lure->GetComponent<LureAnimController>() : nullptr) {
        lureAnim->RestartWait();
    }
    mWeight = mHookOffWeight;
    mCentimeterSize = mHookOffLength;

    signals.FightOpened.Raise();
    if (pm) pm->getLureStateInfo().IsAction = false;
    // Read after the fish has its new parent, because FightWaitPhase blends from this as a local
    // rotation.
    mFishQuaternion = t->localRotation();
    fm->IsFighting(true);
    if (player) player->AppealPoint = 0.0f;
    // The offset grows with the fish: a scale of 2 puts the lure at z -0.16.
    if (lure) lure->transform()->set_localPosition(eng::Vector3(0.0f, 0.0f, -0.08f) * t->localScale().x);
    StageCameraManager* cameras = StageCameraManager::Find();
    if (cameras) cameras->SurfaceAndUnderCameraRotationReset(-30.0f);
    if (auto* camera = dynamic_cast<UnderwaterFightCamera*>(mUnderFightCamera.Get()))
        camera->ResetRetryCamera();
    mPhase = Phase::FightWait;
    mHookOffFlag = false;
    if (cameras) cameras->SetRewardsUnderwaterFightCameraMode(UnderwaterFightCamera::Phase::FightMove);
}

// Declined retry: the school component takes the fish over again, this one is switched off, and
// life is refilled for a later fight.
void Fish::NotLookMovie() {
    if (auto* school = GetComponent<SchoolChild>()) school->set_enabled(true);
    set_enabled(false);
    FishManager* fm = FishManager::Instance();
    fm->FightFish(nullptr);
    mCurrentLife = mMaxLife;
    fm->IsFishSearch(true);
    mPhase = Phase::Wait;
    mHookOffFlag = false;
}

// Ends the fight in one call with no retry: nothing is saved, mHookOffFlag is not raised, and none
// of hookOff's conditions are asked. The fish goes straight back to its school with full life.
void Fish::timeUpHookOff() {
    mPhase = Phase::Wait;
    Motion(MotionFlag::Swim03);
    ReturnLureAndFish(this);
    if (auto* school = GetComponent<SchoolChild>()) school->set_enabled(true);
    set_enabled(false);
    // Raised before the registry drops the fish and the fighting flag, so listeners that run
    // during Raise come ahead of that cleanup.
    OutingSignals::Current().FightEnded.Raise(true);
    FishManager* fm = FishManager::Instance();
    fm->resetAppealPoint();
    fm->FightFish(nullptr);
    fm->IsFighting(false);
    Player* player = ScenePlayer();
    if (player) player->ReelIn = false;
    mCurrentTensionGaugeValue = 0.0f;
    mCurrentLife = mMaxLife;
    mMoveSelectSubPhase = MoveSelectSubPhase::Init;
    SetAnimSpeed(1.0f);
    FallLurePosing();
    if (StageCameraManager* cameras = StageCameraManager::Find())
        cameras->SurfaceAndUnderCameraRotationReset(-135.0f);
    fm->IsFishSearch(true);
    isFight = false;
    if (player) player->ReelOut = false;
    mAddFishLine = 0.0f;
}

void Fish::RodReturnSlope() {
    // Clears x and y and keeps the bone's own z angle. A rod bone that is gone is skipped.
    if (eng::GameObject* bone = uBendingRodBone.Get())
        bone->transform()->set_localEulerAngles({0.0f, 0.0f, bone->transform()->localEulerAngles().z});
}

void Fish::OnDestroy() {
    // The rod belongs to the player and can outlive the fish, so its bend is undone before the
    // fish goes.
    RodReturnSlope();
}

}  // namespace tarn
