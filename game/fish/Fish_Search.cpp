// The front half of the fish's phase machine: the swim to the lure once the registry has chosen the
// fish, the bite on contact with the lure and the frames of the hook set until the fight takes over.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/angler/LureAction.h"
#include "game/angler/LureAnimController.h"
#include "game/angler/PlayerManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/FightInput.h"
#include "game/fish/Fish.h"
#include "game/fish/FishAnimController.h"
#include "game/fish/FishGameState.h"
#include "game/fish/OutingSignals.h"
#include "game/fish/SceneLookup.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {

// Lure types 0 and 1 select the top-water path, both for the approach in InitPhase and for the
// delayed dive in FightInitPhase. Without a player the answer is no.
bool TopWaterLure() {
    const Player* player = ScenePlayer();
    return player && (player->CurrentEquipBassLure == 0 || player->CurrentEquipBassLure == 1);
}

}  // namespace

// Runs one phase handler per frame, then the fight's shared tail. A handler moves the machine on
// by writing mPhase, and the new phase's handler runs on the next call.
void Fish::Update() {
    TurnMotionStep();
    bool ranInit = false;
    switch (mPhase) {
        case Phase::Init:
            InitPhase();
            ranInit = true;
            break;
        case Phase::LureSearchTopWater:
            LureSearchTopWaterPhase();
            break;
        case Phase::LureSearch:
            LureSearchPhase();
            break;
        case Phase::FightWait:
            FightWaitPhase();
            break;
        case Phase::FightInit:
            FightInitPhase();
            break;
        case Phase::BiteDownWait:
            BiteDownWaitPhase();
            break;
        case Phase::FightMoveSelect:
            FightMoveSelect();
            break;
        case Phase::HookOffLureSearch:
            HookOffLureSearchPhase();
            break;
        case Phase::DestroyWait:
            PullInStep();
            break;
        default:
            break;
    }
    // Relies on the order of the Phase enum: the values from FightMoveSelect to BiteDown are the
    // running fight. mPhase is read after the switch, so a frame in which FightInitPhase moves to
    // FightMoveSelect already gets the tail.
    if (!ranInit && int(mPhase) >= int(Phase::FightMoveSelect) && int(mPhase) <= int(Phase::BiteDown))
        FightUpdateLater();
    // Comes after the handler and the tail so that a landed fish overrides whatever phase they
    // chose. PullInStep then starts on the next Update.
    if (mIsFished) mPhase = Phase::DestroyWait;
    if (mRampageFlag) RampageTick();
}

// Hands the fish back to its school component and disables this one. Wait has no case in Update,
// so the fish stays passive if it is enabled again without a new phase.
void Fish::searchSuspended() {
    mPhase = Phase::Wait;
    if (auto* school = GetComponent<SchoolChild>()) school->set_enabled(true);
    set_enabled(false);
}

void Fish::ReportNoLure() {
    // The search phases call this on every frame without a lure; the flag keeps that to one log
    // entry.
    if (mReportedNoLure) return;
    mReportedNoLure = true;
    eng::Log::Error("Fish: " + gameObject()->name() + " has no lure to swim to; it waits");
}

void Fish::InitPhase() {
    PlayerManager* pm = ScenePlayerManager();
    uLure = pm ? pm->SummaryLure() : nullptr;
    Player* player = pm ? pm->Player() : nullptr;
    uBendingRodBone = player ? player->getBendingRod() : nullptr;
    // The phase advances even when no lure was found. The search phase then reports it and the
    // fish stays where it is.
    mPhase = TopWaterLure() ? Phase::LureSearchTopWater : Phase::LureSearch;
}

void Fish::TurnToward(const eng::Vector3& point) {
    eng::Transform* t = transform();
    const eng::Vector3 to = point - t->position();
    // A point at the fish's own position gives no direction to look along, so the rotation is left
    // alone.
    if (to.magnitude() <= 1e-5f) return;
    const float angle = eng::Vector3::Angle(t->forward(), to);
    // The most the fish may turn this frame. With a step of 3 degrees and 10 to go, a fish without
    // roll turns 3, 3 and 3, then snaps over the last 1.
    const float step = RotSpeed * eng::Time::deltaTime();
    const eng::Quaternion look = eng::Quaternion::LookRotation(to);
    // The whole rotation is bounded, not only the heading's share of it: a fish that also rolls
    // would otherwise swing its nose past the turn rate.
    if (angle <= step)
        t->set_rotation(look);
    else
        t->set_rotation(eng::Quaternion::RotateTowards(t->rotation(), look, step));
}

// Turns the fish's interest into forward speed: the higher one for Interest, the lower one for
// Noticed, and no movement in the remaining states. Loss of interest gives the fish back to its
// school without changing the phase.
void Fish::MoveByState() {
    float speed = 0.0f;
    switch (mFishState) {
        case FishState::LossInterest:
            if (auto* school = GetComponent<SchoolChild>()) school->set_enabled(true);
            set_enabled(false);
            return;
        case FishState::Interest:
            speed = m_FishLureMaxMoveSpeed;
            break;
        case FishState::Noticed:
            speed = m_FishLureMinMoveSpeed;
            break;
        default:
            return;
    }
    eng::Transform* t = transform();
    // Movement follows the nose, so TurnToward has to come first in the frame; a fish still
    // turning swims an arc toward its target.
    t->set_position(t->position() + t->forward() * (speed * eng::Time::deltaTime()));
}

void Fish::LureSearchPhase() {
    PlayerManager* pm = ScenePlayerManager();
    eng::GameObject* root = pm ? pm->CurrentEquipLureRoot() : nullptr;
    if (uLure && root) {
        TurnToward(root->transform()->position());
        MoveByState();
    } else {
        ReportNoLure();
    }
    // Tested after the movement, so the fish still takes this frame's step before it is suspended.
    if (FishManager::Instance()->mIsFishSearch) searchSuspended();
    // Cleared on every search frame so that the next contact can count as a bite. FightWaitPhase
    // sets it again once the fish is hooked.
    mIsColliderHit = false;
}

void Fish::LureSearchTopWaterPhase() {
    PlayerManager* pm = ScenePlayerManager();
    eng::GameObject* root = pm ? pm->CurrentEquipLureRoot() : nullptr;
    if (uLure && root) {
        const eng::Vector3 p = root->transform()->position();
        // Seen from the fight camera (or the angler without one), a point just beyond the lure.
        eng::Vector3 eye = p;
        if (eng::Behaviour* camera = mFightCamera.Get())
            eye = camera->transform()->position();
        else if (Player* player = pm->Player())
            eye = player->transform()->position();
        const eng::Vector3 d = p - eye;
        // Takes the horizontal direction from the eye to the lure and ignores the eye's height.
        // With the eye at (0, 2, 0), the lure at (0, 0, 10) and a levitationLength of 1, the
        // target is about (0, -0.002, 11). The fixed -0.02 also keeps the vector from being zero
        // when the eye is directly above the lure; the target is then straight below it.
        const eng::Vector3 v = eng::Vector3(d.x, -0.02f, d.z).normalized();
        const eng::Vector3 target = p + v * GameManager::Instance()->levitationLength;
        TurnToward(target);
        MoveByState();
        // Within 0.25 of the point beyond the lure, the fish switches to swimming at the lure
        // itself. The mouth in LateUpdate opens only from that phase on.
        if (eng::Vector3::Distance(transform()->position(), target) <= 0.25f &&
            mPhase == Phase::LureSearchTopWater)
            mPhase = Phase::LureSearch;
    } else {
        ReportNoLure();
    }
    // Placed last so that a suspended search wins over a switch to LureSearch made just above.
    if (FishManager::Instance()->mIsFishSearch) searchSuspended();
    mIsColliderHit = false;
}

void Fish::LateUpdate() {
    // The hook-off swim is driven from here because Update has no case for its phase.
    if (mPhase == Phase::HookOffMove) HookOffMoveStep();
    if (mPhase != Phase::LureSearch) return;
    PlayerManager* pm = ScenePlayerManager();
    eng::GameObject* lure = pm ? pm->CurrentEquipLure() : nullptr;
    if (!lure) return;
    const float m = eng::Vector3::Distance(transform()->position(), lure->transform()->position());
    // From here on the mouth opens, and only within 1.5 of the lure. Beyond that the stored angles
    // are kept, not wound back.
    if (m > 1.5f) return;
    // Used as the index into both rotation tables, so an unexpected type is pulled to the nearest
    // valid row.
    const int kind = eng::Mathf::Clamp(int(m_FishType), 0, FishManager::GameFishKinds - 1);
    const float dt = eng::Time::deltaTime();
    // Replaces x and leaves the bone's y and z as they are.
    auto setX = [](eng::GameObject* bone, float x) {
        const eng::Vector3 e = bone->transform()->localEulerAngles();
        bone->transform()->set_localEulerAngles({x, e.y, e.z});
    };
    eng::GameObject* head = m_HeadBone.Get();
    eng::GameObject* jaw = m_JawBone.Get();
    if (head && jaw) {
        // The table entry is both the speed per second and the limit. With an entry of -20 and
        // frames of 0.1 seconds the angle goes from 0 to -2, then -4, and stops at -20 after one
        // second.
        mHeadBoneRotationX =
            eng::Mathf::Max(mHeadBoneRotationX + HeadRotationTbl[kind] * dt, HeadRotationTbl[kind]);
        setX(head, mHeadBoneRotationX);
    }
    if (jaw) {
        // The jaw works the same way with Min, for an opening in the positive direction: an entry
        // of 30 is reached from 0 in one second. The head moves only when a jaw bone exists too,
        // while the jaw needs no head.
        mJawBoneRotationX =
            eng::Mathf::Min(mJawBoneRotationX + JawRotationTbl[kind] * dt, JawRotationTbl[kind]);
        setX(jaw, mJawBoneRotationX);
    }
}

void Fish::OnTriggerEnter(eng::Collider* other) {
    FishManager* fm = FishManager::Instance();
    // One fight at a time: the first fish to bite raises this flag further down, and contacts by
    // others are then ignored.
    if (fm->mIsFighting) return;
    // A fish has to be heading for the lure to bite; one that merely brushes it in another state
    // is left alone.
    if (mFishState != FishState::Noticed && mFishState != FishState::Interest) return;
    if (!FightInputLinks::ClockRuns()) return;
    if (!other || !other->CompareTag("Lure") || mIsColliderHit) return;

    PlayerManager* pm = ScenePlayerManager();
    Player* player = pm ? pm->Player() : nullptr;
    mHookOffFlag = false;
    if (FishAnimController* anim = m_AnimController.Get()) anim->changeMotion(int(MotionFlag::Swim00));
    SoundManager::Instance()->PlayFadeBGM("bgmFight", SoundManager::BGMType::Primary, 0.1f);

    transform()->set_position(other->transform()->position());
    fm->m_FightFish = gameObject();
    // Picks the side to which FightWaitPhase turns and shifts the fish.
    mIsFightWaitMoveRandom = eng::Random::Range(0, 2) == 0;
    if (player) transform()->SetParent(player->transform(), true);

    OutingSignals& signals = OutingSignals::Current();
    signals.FishHooked.Raise();
    eng::GameObject* lure = pm ? pm->CurrentEquipLure() : nullptr;
    if (LureAnimController* lureAnim = lure ? lure->GetComponent<LureAnimController>() : nullptr) {
        lureAnim->RestartWait();
    }

    // The level bonus always starts from the values drawn at creation.
    const int lv = GameManager::Instance()->PlayerLV();
    // The upper bound of the draw grows with the player's level until the cap. Level 1 gives a
    // range from 1 to 1, so the fish keeps its created size; level 11 allows up to 1 plus ten
    // times the correction.
    const float a =
        eng::Random::Range(1.0f, eng::Mathf::Min(Tarn3Define::MaxWeightCorrectionNum,
                                                 1.0f + float(lv - 1) * Tarn3Define::WeightCorrectionNum));
    const float b =
        eng::Random::Range(1.0f, eng::Mathf::Min(Tarn3Define::MaxLengthCorrectionNum,
                                                 1.0f + float(lv - 1) * Tarn3Define::LengthCorrectionNum));
    // Multiplying the saved values, not the current ones, keeps bonuses from piling up when the
    // same fish is hooked again. Length and weight use separate draws, so one can grow more than
    // the other.
    mCentimeterSize = b * mSaveCentimeterSize;
    mWeight = a * mSaveWeight;

    if (const DebugParams* debug = FishGameState::Debug(); debug && debug->IsChangeBoundaryLine()) {
        GameManager* gm = GameManager::Instance();
        if (FishGameState::Mode() == GameManager::GameStatusNum::Mission) {
            const MissionInfoTbl::MissionInfo mission = gm->GetMissionInformation();
            // Puts the fish close to the mission's limit: a keeper size of 30 cm gives 29 to 31
            // cm, and a required weight of 1000 gives 900 to 1100. A result of zero or less is
            // dropped, and the size drawn above stays.
            const float length = mission.KeeperSize_cm + eng::Random::Range(0.0f, 2.0f) - 1.0f;
            if (length > 0.0f) mCentimeterSize = length;
            const float weight =
                float(mission.necessaryFishWeight) + eng::Random::Range(0.0f, 200.0f) - 100.0f;
            if (weight > 0.0f) mWeight = weight;
        }
        gm->FightFishWeight = mWeight;
        gm->FightFishLength = mCentimeterSize;
    }

    // The goal displays make way for the fight.
    signals.FightOpened.Raise();
    if (pm) pm->getLureStateInfo().IsAction = false;
    // Has to follow SetParent: the local rotation is relative to the player from then on, and
    // FightWaitPhase starts its blend from it.
    mFishQuaternion = transform()->localRotation();
    fm->mIsFighting = true;
    if (player) player->AppealPoint = 0.0f;

    signals.FishOn.Raise();
    SoundManager::Instance()->PlaySE("seFishhit");
    // Scaled by the fish so that the lure sits at a matching place on small and large ones.
    if (lure)
        lure->transform()->set_localPosition(eng::Vector3(0.0f, 0.0f, -0.08f) * transform()->localScale().x);
    mPhase = Phase::FightWait;
    fm->m_NoticeProbabilityFlag = false;
}

void Fish::OnTriggerStay(eng::Collider* other) {
    // Set again for as long as the contact lasts. If two boxes overlap and the fish leaves one,
    // the exit clears the flag and the next stay call from the other restores it.
    if (other && other->gameObject()->layer() == eng::LayerMask::NameToLayer("FishBox")) m_IsBoxFish = true;
}

void Fish::OnTriggerExit(eng::Collider* other) {
    if (other && other->gameObject()->layer() == eng::LayerMask::NameToLayer("FishBox")) m_IsBoxFish = false;
}

// A single frame between the hook set and FightInit: it starts the turn to the chosen side and
// marks the fight as begun, for a fresh bite and a retry alike.
void Fish::FightWaitPhase() {
    eng::Transform* t = transform();
    const eng::Quaternion& toward = mIsFightWaitMoveRandom ? mTargetRightQuaternion : mTargetLeftQuaternion;
    // Blends by the damping value as it stood before this frame's time is added to it.
    t->set_localRotation(eng::Quaternion::Slerp(mFishQuaternion, toward, mFightWaitRotateDamping));
    const float dt = eng::Time::deltaTime();
    mFightWaitRotateDamping += dt;
    eng::GameObject* holder = uLure.Get();
    if (holder) {
        const float side = mIsFightWaitMoveRandom ? 1.0f : -1.0f;
        // Shifts the fish sideways along the holder's right axis at one unit per second.
        t->set_position(t->position() + holder->transform()->right() * (side * dt));
        if (auto* action = holder->GetComponent<LureAction>()) action->fishingLureAction();
    }
    OutingSignals::Current().FightWaiting.Raise();
    mFishQuaternion = t->localRotation();
    isFight = true;
    // Blocks a further bite in OnTriggerEnter until a search phase clears it.
    mIsColliderHit = true;
    if (PlayerManager* pm = ScenePlayerManager()) pm->LineInfo().mode = LineMode::Fishing;
    mPhase = Phase::FightInit;
}

void Fish::DrawFightSpeed() {
    const int size = eng::Mathf::Clamp(int(m_SizeType), 0, 3);
    // Draws a speed rate between the two bounds of the fish's size row. Each path into
    // FightMoveSelect in this file calls it just before the switch, so the fight starts with a
    // fresh rate.
    mFishSpeedRate = eng::Random::Range(FishSizeSpeedTbl[size][0], FishSizeSpeedTbl[size][1]);
}

void Fish::FightInitPhase() {
    FishManager* fm = FishManager::Instance();
    if (PlayerManager* pm = ScenePlayerManager()) pm->ResetCombo();
    if (Player* player = ScenePlayer()) player->FightButtonCollisionActive(true);
    m_WaitVibrationTime = 0.0f;
    eng::Behaviour* camera = mUnderFightCamera.Get();
    // With the underwater camera already active there is no dive to wait for, and the fight opens
    // at once.
    if (camera && camera->gameObject()->activeSelf()) {
        DrawFightSpeed();
        mPhase = Phase::FightMoveSelect;
    } else {
        // A top-water bite leaves the rest of the dive to BiteDownWaitPhase, which also holds the
        // fight back for a set time. The counter starts from zero for each such bite.
        if (TopWaterLure()) {
            fm->mBiteDownWaitFlag = true;
            mPhase = Phase::BiteDownWait;
            mBiteDownWaitCount = 0.0f;
        }
        mRampageFlag = false;
        mRampageTimer = 0.0f;
        eng::Transform* t = transform();
        // With other lures the phase stays at FightInit, and this handler repeats each frame,
        // moving the fish by BiteSpeed per second, until it is below BiteCompPosY.
        if (t->position().y >= BiteCompPosY) {
            t->set_position(t->position() + eng::Vector3(0.0f, BiteSpeed * eng::Time::deltaTime(), 0.0f));
        } else {
            DrawFightSpeed();
            mPhase = Phase::FightMoveSelect;
        }
    }
    fm->StartFightFlagDownHitBox();
}

void Fish::BiteDownWaitPhase() {
    eng::Transform* t = transform();
    const float dt = eng::Time::deltaTime();
    // Sinks at 0.75 units per second and stops once below BiteCompPosY, while the wait goes on.
    if (t->position().y >= BiteCompPosY)
        t->set_position(t->position() + eng::Vector3(0.0f, -0.75f * dt, 0.0f));
    // Counts in thirtieths of a second whatever the frame rate: at 60 frames per second each frame
    // adds 0.5. A limit of 60 would therefore mean two seconds.
    mBiteDownWaitCount += 30.0f * dt;
    if (mBiteDownWaitCount >= Tarn3Define::BiteDownWaitMax) {
        mBiteDownWaitCount = 0.0f;
        DrawFightSpeed();
        // Lowers the flag that FightInitPhase raised for the wait, in the same frame that the
        // fight's move selection takes over.
        FishManager::Instance()->mBiteDownWaitFlag = false;
        mPhase = Phase::FightMoveSelect;
    }
}

}  // namespace tarn
