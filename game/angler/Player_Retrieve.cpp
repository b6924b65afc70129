// The angler from the splash-down until the lure is back at the boat or the fish is landed: the reel,
// the line, the pull on the lure, the retrieve pose, the landing judgement and sequence, the reset for
// the next cast, the mission's cast limit and where the rod sits during a fight.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/sprite/Sprite.h"
#include "game/angler/LureAction.h"
#include "game/angler/LureAnimController.h"
#include "game/angler/Player.h"
#include "game/angler/PlayerManager.h"
#include "game/core/DefineTable.h"
#include "game/core/GameManager.h"
#include "game/core/tables/GameSettingParameter.h"
#include "game/core/types/ItemState.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/EffectManager.h"
#include "game/fish/FightInput.h"
#include "game/fish/Fish.h"
#include "game/fish/FishManager.h"
#include "game/fish/FishSettingParameter.h"
#include "game/fish/OutingSignals.h"
#include "game/fish/ReelRotation.h"
#include "game/fish/SceneLookup.h"
#include "game/outing/CameraBase.h"
#include "game/outing/StageCameraManager.h"
#include "game/screen/Fade.h"
#include "game/screen/ScaleBouncingAnimation.h"
#include "game/screen/SpriteAlphaBouncingAnimation.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {

eng::Vector3 Flat(eng::Vector3 v) {
    v.y = 0.0f;
    return v;
}
// The unit vector, or zero for a zero vector: a lure on the angler's spot is not pulled anywhere.
eng::Vector3 UnitOrZero(const eng::Vector3& v) {
    // The small limit also catches vectors that are almost zero, where dividing would give a
    // meaningless direction.
    const float m = v.magnitude();
    return m > 1e-6f ? v / m : eng::Vector3();
}
// Gives null when a link of the chain is missing. ReelUpdate takes null as no fight,
// LiftingJudgment as an empty line.
Fish* HookedFish() {
    FishManager* fm = FishManager::Find();
    eng::GameObject* go = fm ? fm->FightFish() : nullptr;
    return go ? go->GetComponent<Fish>() : nullptr;
}
// The unit of the line meter, which the landing distance is compared in.
bool English() {
    // The meter has the last word on the unit when there is one; the game language decides alone
    // otherwise.
    const bool language = GameManager::IsAlive() && GameManager::Instance()->CheckLanguage();
    const LineMeterInfo* meter = FightInputLinks::LineMeter();
    return meter ? meter->IsEnglish(language) : language;
}
float DisplayedFishDistance() {
    // Without a meter the distance reads 0, which is under any positive landing distance.
    const LineMeterInfo* meter = FightInputLinks::LineMeter();
    return meter ? meter->FishDistance : 0.0f;
}
// Must pass before a lure type is used as an index into the Tarn3Define tables.
bool LureIndexOk(int type) {
    return type >= 0 && type < 10;
}
}  // namespace

// ---------------------------------------------------------------- rules

float Player::LandingDistance(bool english) {
    // The result is in the meter's unit and may only be compared with the displayed distance, not
    // with world distances such as mLureDist.
    return english ? Tarn3Define::FightEndDist_en : Tarn3Define::FightEndDist_jp;
}

// The limits of 0.3 are inclusive. (0.5, 0.4) gives RightUp, (0.5, 0.1) gives Right, and (0.1,
// -0.9) gives Front, because pulling down has no direction of its own.
Player::Direction Player::RetrieveDirection(float x, float y) {
    const bool up = y >= 0.3f;
    if (x >= 0.3f) return up ? Direction::RightUp : Direction::Right;
    if (x <= -0.3f) return up ? Direction::LeftUp : Direction::Left;
    return up ? Direction::FrontUp : Direction::Front;
}

// Slack line, longer than the distance to the lure, changes at _LineTensionRate times the speed. A
// line of 18 with the lure at 20 and a speed of 2 is 17 after half a second; a speed of -2 pays it
// out to 19. Both results are held between LineLenMin and LineLenMax.
float Player::NextLineLength(float len, float lureLength, float speed, float dt) {
    const float k = len > lureLength ? _LineTensionRate : 1.0f;
    return eng::Mathf::Clamp(len - speed * k * dt, LineLenMin, LineLenMax);
}

float Player::LureLength(const eng::Vector3& a, const eng::Vector3& b, float* lengthXZ) {
    const float xz = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z));
    // The flat part is handed out as well when the caller wants it. Points (0, 3, 0) and (4, 0, 0)
    // give a flat length of 4 and a full length of 5.
    if (lengthXZ) *lengthXZ = xz;
    const float h = a.y + b.y;
    return std::sqrt(xz * xz + h * h);
}

// Keeps the sign outside the root, which has no real value for a negative number. Length 20 with
// the lure at 16 gives 2, slack; length 16 with the lure at 20 gives -2, taut.
float Player::LineTension(float len, float lureLength) {
    const float d = len - lureLength;
    return d >= 0.0f ? std::sqrt(d) : -std::sqrt(-d);
}

float Player::LifeRate(float current, float max) {
    // A maximum of 0 counts as full life, which avoids dividing by zero and does not make the fish
    // look weak enough to land.
    return max > 0.0f ? current / max : 1.0f;
}

eng::Vector3 Player::LandingFishPosition(float scaleX) {
    // Bigger fish are placed further along negative x: scale 0.6 gives -0.05, 1.075 gives -0.1525
    // and 1.55 gives -0.255. Scales outside that range use the nearer end.
    const float t = eng::Mathf::Clamp01((scaleX - 0.6f) / (1.55f - 0.6f));
    return {eng::Mathf::Lerp(-0.05f, -0.255f, t), 0.0f, -500.0f};
}

float Player::NextRetrieveSpeed(float speed, bool reelIn, bool reelOut, bool fight, bool nearBoat,
                                float reelOutSpd, int lureType, bool fastRitriave, float dt) {
    // Letting go of the reel stops it at once, with no run-down.
    if (!reelIn && !reelOut) return 0.0f;
    // Paying out during a fight lowers the speed each step and can take it below 0, which makes
    // NextLineLength lengthen the line. If both inputs are on, reeling in wins.
    if (!reelIn) return fight ? speed - reelOutSpd * dt : speed;
    if (fight) {
        // In a fight the speed grows by 2 a second, multiplied by RetrieveSpeed near the boat, up
        // to the fight's own cap.
        const float step = nearBoat ? 2.0f * dt * Tarn3Define::RetrieveSpeed : 2.0f * dt;
        return std::min(speed + step, FightRitriaveSpeed);
    }
    // Outside a fight the normal speed is reached from rest in one second. Fall lures stop at
    // their own cap unless the fast retrieve is on, and a speed already above the cap drops to it
    // at once.
    float cap = NormalRitriaveSpeed;
    if (LureIndexOk(lureType) && Tarn3Define::IsFallLure[lureType] && !fastRitriave)
        cap = FallLureRitriaveSpeed;
    return std::min(speed + NormalRitriaveSpeed * dt, cap);
}

// ---------------------------------------------------------------- per frame

void Player::RitriaveUpdate() {
    PlayerManager* pm = PlayerManager::Find();
    if (!pm) return;
    CastingInfo& cast = pm->CastingInfo();
    LineInfo& line = pm->LineInfo();
    const float dt = eng::Time::deltaTime();

    // The order matters: the reel speed is set first, the line length uses it together with the
    // lure distance of the previous step, and the tension is taken last from the new length and
    // the new distance.
    ReelUpdate();
    line.len = NextLineLength(line.len, cast.lureLength, cast.retrieveSpeed, dt);
    cast.lureLength = LureLength(line.line[0].pos, line.line[1].pos, &cast.lureLengthXZ);
    cast.tension = LineTension(line.len, cast.lureLength);

    if (SoundManager::IsAlive()) {
        // mReelSeLoop remembers that the sound is on, so it is started once when reeling begins
        // and stopped once when it ends, not on every step.
        if (ReelIn && !mReelSeLoop) {
            SoundManager::Instance()->PlaySE("seReel");
            mReelSeLoop = true;
        } else if (!ReelIn && mReelSeLoop) {
            SoundManager::Instance()->StopSE("seReel");
            mReelSeLoop = false;
        }
    }

    FishManager* fm = FishManager::Find();
    // During a fight the reel does not pull the lure along here; the line length and tension above
    // are still updated.
    if (!fm || !fm->IsFighting()) LureMoveUpdate();

    const StickInfo* pad = FightInputLinks::Stick();
    SetRitriaveDirection(pad ? RetrieveDirection(pad->axisX, pad->axisY) : Direction::Front);

    const OutingClockInfo* clock = FightInputLinks::Clock();
    // The landing is judged while the outing clock runs. WaitWhileOut stops the clock, so no new
    // judgement falls into the landing scene.
    if (clock && clock->running) LiftingJudgment();
}

void Player::ReelUpdate() {
    PlayerManager* pm = PlayerManager::Find();
    if (!pm) return;
    CastingInfo& cast = pm->CastingInfo();
    FishManager* fm = FishManager::Find();
    // A hooked fish is enough for the fight speeds, which is a different test from the IsFighting
    // flag used in RitriaveUpdate.
    const bool fight = HookedFish() != nullptr;
    const bool nearBoat = DisplayedFishDistance() < LandingDistance(English());
    cast.retrieveSpeed = NextRetrieveSpeed(cast.retrieveSpeed, ReelIn, ReelOut, fight, nearBoat,
                                           fm ? fm->ReelOutSpd() : 0.0f, CurrentEquipBassLure,
                                           pm->getLureStateInfo().IsFastRitriave, eng::Time::deltaTime());
}

// Moves the lure by one of two rules: with the target camera on it is led sideways towards the
// chosen fish's line and slowly home, otherwise it is pulled straight to the angler at the reel's
// speed.
void Player::LureMoveUpdate() {
    PlayerManager* pm = PlayerManager::Find();
    if (!pm) return;
    CastingInfo& cast = pm->CastingInfo();
    const float dt = eng::Time::deltaTime();
    const eng::Vector3 a = transform()->position();
    const float speedMul = cast.retrieveSpeedMultiply;

    const ItemState* items = ItemState::Scene();
    FishManager* fm = FishManager::Find();
    eng::GameObject* target = fm && TargetFishNum >= 0 ? fm->getFishGameObject(TargetFishNum) : nullptr;
    if (items && items->IsActive(ItemType::TargetCamera) && target) {
        const eng::Vector3 f = target->transform()->position();
        const eng::Vector3 p = cast.lurePos;
        // Leading applies while the lure is at least as far from the angler as the fish; once it
        // is nearer, the plain pull below takes over.
        if ((p - a).magnitude() >= (f - a).magnitude()) {
            const eng::Vector3 dir = UnitOrZero(p - a);
            // The point on the line from angler to lure that is nearest the fish. With the angler
            // at the origin, the lure at (0, 0, 10) and the fish at (3, 0, 8), it is (0, 0, 8) and
            // the sideways offset is (3, 0, 0).
            const eng::Vector3 nearest = a + dir * eng::Vector3::Dot(f - a, dir);
            eng::Vector3 o = f - nearest;
            if (o.magnitude() >= Tarn3Define::LureFishDistanceMin) {
                o.y = 0.0f;
                // Measured again after the height is dropped, so m can be below 0 although the
                // test above passed; the rate is then 0. An offset 0.4 beyond the minimum gives a
                // rate of 0.4, and from 1 on it is TargetCameraMaxRate.
                const float m = o.magnitude() - Tarn3Define::LureFishDistanceMin;
                const float rate = m >= 1.0f ? Tarn3Define::TargetCameraMaxRate : (m > 0.0f ? m : 0.0f);
                // A playing lure action counts as speed 1, so the lure is led even while the reel
                // stands still.
                const float s = (pm->getLureStateInfo().IsAction ? 1.0f : cast.retrieveSpeed) * speedMul;
                cast.lurePos = cast.lurePos + UnitOrZero(o) * (rate * s * dt);
                // Adds a pull home at three tenths of the speed; the return then keeps the full
                // pull from being added on top.
                cast.lurePos = cast.lurePos + UnitOrZero(Flat(a - cast.lurePos)) * (s * 0.3f * dt);
                return;
            }
        }
    }
    // Types marked in the table are not pulled by the reel here. The target-camera branch above
    // comes first and does not ask the table.
    if (LureIndexOk(CurrentEquipBassLure) && Tarn3Define::AmountMovementReeling[CurrentEquipBassLure]) return;
    // The pull is flat, so the lure's height is left unchanged.
    cast.lurePos = cast.lurePos + UnitOrZero(Flat(a - cast.lurePos)) * (cast.retrieveSpeed * speedMul * dt);
}

void Player::SetRitriaveDirection(Direction direction) {
    // Outside the two retrieve phases the stick does not change the stored direction.
    if (CurrentPhase != Phase::WaitRitriave && CurrentPhase != Phase::Ritriave) return;
    if (direction == mRitriaveDir) return;
    // The model's pose flags follow the direction once the angler model has them.
    mRitriaveDir = direction;
}

// ---------------------------------------------------------------- landing

void Player::LiftingJudgment() {
    PlayerManager* pm = PlayerManager::Find();
    FishManager* fm = FishManager::Find();
    if (!pm || !fm) return;
    eng::GameObject* lure = pm->CurrentEquipLureRoot();
    eng::GameObject* boat = _BoatTop.Get();
    if (lure) {
        // The boat's top is the measuring point when it is set. Without a lure mLureDist keeps its
        // old value, which is why the test below asks for the lure too.
        const eng::Vector3 to = boat ? boat->transform()->position() : GetBoatPos();
        mLureDist = Flat(lure->transform()->position() - to).magnitude();
    }
    Fish* fish = HookedFish();
    // With no fish on the line the rate is 3, far above the 1 of a fish at full life, so an empty
    // line does not look like a tired fish.
    const float q = fish ? LifeRate(fish->FishCurrentLife(), fish->FishMaxtLife()) : 3.0f;

    // Without a lure in the water there is no retrieve to end. A fish that threw the hook is off the
    // line, so the lure back at the boat for its retry does not land it.
    const bool offTheHook = fish && fish->HookOffFlag();
    if (lure && !fm->IsFighting() && mLureDist <= RetrieveCancelDist && !IsFished && !offTheHook) {
        // Serves as a latch: it stays true through the landing's waits until FishedReset clears
        // it, so one landing cannot start twice.
        IsFished = true;
        if (fish) {
            fish->setMoveSelectEnd();
            fish->IsFished(true);
            fish->transform()->SetParent(nullptr, true);
            fm->setTensionGaugeValue(0.0f);
            StartCoroutine(WaitWhileOut());
        } else {
            // An empty lure at the boat skips the landing scene and goes straight to the reset and
            // the casting camera.
            closeRectangle();
        }
        TargetFishNum = -1;
        fm->NoticeProbabilityFlag(false);
        return;
    }
    // The second way to land works during a fight and needs both a weak fish and a displayed
    // distance under the limit.
    if (!IsFished && q < LandingLifeRate && DisplayedFishDistance() < LandingDistance(English())) {
        IsFished = true;
        if (fish) {
            fish->setMoveSelectEnd();
            fish->IsFished(true);
            fish->transform()->SetParent(nullptr, true);
        }
        fm->setTensionGaugeValue(0.0f);
        // The buttons are switched off before the fade, so the fight's controls do not act during
        // the landing.
        FightButtonCollisionActive(false);
        StartCoroutine(WaitWhileOut());
    }
}

// Plays the landing: the optional pull-in wait, a fade to white, the change of scene behind the
// white, then the fade back in. The steps between the two fades run without a pause, so the player
// does not see them happen.
eng::Coroutine Player::WaitWhileOut() {
    const DefineTable* define = DefineTable::Find();
    const GameSettingParameter* settings = define ? define->GameParame() : nullptr;
    const FishSettingParameter* fishSettings = define ? define->FishParame() : nullptr;
    if (GameManager::IsAlive())
        GameManager::Instance()->VibrationActive(settings ? long(settings->Vibration_FightEnd()) : 0L);
    if (fishSettings && fishSettings->IsPullInEffects())
        co_await eng::WaitForSeconds{fishSettings->GetPullInWaitTime(0)};

    // At a time scale of 0.2 the wait that follows is 0.18 scaled seconds, which lasts 0.9 real
    // ones.
    if (Fade* fade = Fade::Find()) fade->WhiteFadeOut(0.9f);
    // Scaled by the slow motion of the pull-in, so the fade's 0.9 real seconds pass.
    co_await eng::WaitForSeconds{0.9f * eng::Time::timeScale()};

    // The managers are looked up after the waits, since one found earlier might be gone by now;
    // each may be null from here on.
    FishManager* fm = FishManager::Find();
    OutingSignals& signals = OutingSignals::Current();
    StageCameraManager* cameras = StageCameraManager::Find();
    PlayerManager* pm = PlayerManager::Find();
    if (OutingClockInfo* clock = FightInputLinks::Clock()) clock->running = false;
    signals.LandingStarted.Raise();
    if (EffectManager* effects = EffectManager::Find()) effects->callEffect_GUI(10.0f, false);
    if (cameras)
        if (CameraBase* jump = cameras->GetFishJumpCamera_CameraBase())
            if (auto* cam = jump->gameObject()->GetComponent<eng::Camera>()) cam->set_fieldOfView(60.0f);
    // Slow motion ends after the scaled wait; the 0.5 seconds given to Invoke below come after
    // this.
    eng::Time::set_timeScale(1.0f);
    Fish* fish = fm ? fm->FightFishGameObject() : nullptr;
    if (!fish) fish = HookedFish();
    if (fish) {
        fish->setMoveSelectLastEnd();
        fish->SetPlayLandingMotion();
    }
    if (fish) signals.Landed.Raise(fish);
    if (fish) settingLandingFishPosition(fish->gameObject());
    // Sets the icon large and invisible as the starting state for SizeIconAnimation half a second
    // later.
    if (eng::GameObject* icon = m_SizeIcon.Get()) {
        icon->transform()->set_localScale({1.5f, 1.5f, 1.0f});
        if (auto* sprite = icon->GetComponent<eng::Sprite>()) {
            eng::Color c = sprite->color();
            c.a = 0.0f;
            sprite->set_color(c);
        }
    }
    if (Fade* fade = Fade::Find()) fade->WhiteFadeIn(0.3f);
    if (fm) fm->IsFighting(false);
    if (GameManager::IsAlive()) GameManager::Instance()->NpcPauseFlag(false);
    // The lure holder returns under the angler before FishedReset puts the equipped lure back at
    // its local origin.
    if (pm)
        if (eng::GameObject* holder = pm->SummaryLure()) holder->transform()->SetParent(transform(), true);
    if (fm) fm->IsFishSearch(true);
    signals.CameraWanted.Raise(StageCameraType::LandingCamera);
    signals.LandingShown.Raise();
    // Runs once the fight flag is off and the holder is back; it also clears IsFished, so a new
    // retrieve can be judged.
    FishedReset();
    if (SoundManager::IsAlive())
        SoundManager::Instance()->PlayFadeBGM("bgmFishing", SoundManager::BGMType::Primary, 0.1f);
    Invoke("SizeIconAnimation", 0.5f);
}

void Player::SizeIconAnimation() {
    // Counts the call even when there is no icon to animate.
    ++SizeIconAnimationCount;
    eng::GameObject* icon = m_SizeIcon.Get();
    if (!icon) return;
    if (auto* bounce = icon->GetComponent<ScaleBouncingAnimation>()) bounce->StartAnimation();
    if (auto* fade = icon->GetComponent<SpriteAlphaBouncingAnimation>()) fade->StartAnimation();
}

void Player::settingLandingFishPosition(eng::GameObject* fish) {
    if (!fish) return;
    eng::Transform* t = fish->transform();
    // The position depends on the fish's local x scale, so that scale has to be final before this
    // call.
    t->set_position(LandingFishPosition(t->localScale().x));
    t->set_eulerAngles({0.0f, 270.0f, 270.0f});
}

// Restarts the clock that WaitWhileOut stopped. After an empty retrieve it was still running, and
// setting it again changes nothing.
void Player::closeRectangle() {
    if (eng::GameObject* back = mBackRectangle.Get()) back->SetActive(false);
    if (OutingClockInfo* clock = FightInputLinks::Clock()) clock->running = true;
    OutingSignals::Current().CameraWanted.Raise(StageCameraType::CastingCamera);
    OutingSignals::Current().LandingClosed.Raise();
    FishedReset();
}

// ---------------------------------------------------------------- reset

void Player::ReceiveRetrieveCancel() {
    PlayerManager* pm = PlayerManager::Find();
    if (pm) {
        pm->CastingInfo().Clear();
        // Put back after Clear, so the player's last aimed distance carries over to the next cast.
        pm->CastingInfo().castPointDist = mPreCastPointDist;
    }
    mRitriaveDir = Direction::Front;
    CurrentPhase = Phase::CastPoint;
    // Leaving the retrieve ends the steps that would have stopped the reel sound, so it is stopped
    // here and its flag cleared.
    if (mReelSeLoop) {
        if (SoundManager::IsAlive()) SoundManager::Instance()->StopSE("seReel");
        mReelSeLoop = false;
    }
}

void Player::FishedReset() {
    if (eng::GameObject* point = m_CastPointObject.Get()) point->SetActive(true);
    ReceiveRetrieveCancel();
    PlayerManager* pm = PlayerManager::Find();
    if (pm)
        if (eng::GameObject* holder = pm->SummaryLure())
            if (auto* action = holder->GetComponent<LureAction>()) action->resetLureAction();
    ReelIn = false;
    if (pm)
        if (eng::GameObject* lure = pm->CurrentEquipLure()) {
            if (auto* anim = lure->GetComponentInChildren<LureAnimController>()) {
                anim->RestartWait();
            }
            lure->transform()->set_localPosition({});
        }
    if (FishManager* fm = FishManager::Find()) fm->resetAppealPoint();
    AppealPoint = 0.0f;
    IsFished = false;
    // Comes last, so the final permitted cast is played out before the limit is judged.
    CheckCastingNum();
}

void Player::CheckCastingNum() {
    if (!GameManager::IsAlive()) return;
    GameManager* gm = GameManager::Instance();
    if (gm->GameStatus() != GameManager::GameStatusNum::Mission) return;
    const MissionInfoTbl::MissionInfo mission = gm->GetMissionInformation();
    // A limit of -1 means none. The test is for equality: with a limit of 5, casts 1 to 4 return
    // here and the fifth is judged.
    if (mission.castingRestriction == -1 || mission.castingRestriction != mCastingNum) return;
    PlayerManager* pm = PlayerManager::Find();
    if (!pm) return;
    // Only a missed goal has an effect here; a goal that is met changes nothing.
    if (!MissionGoalMet(*pm, mission, gm->CheckLanguage()))
        if (eng::GameObject* failed = mMissionFailed.Get()) failed->SetActive(true);
}

bool Player::MissionGoalMet(const PlayerManager& players, const MissionInfoTbl::MissionInfo& mission,
                            bool english) {
    using C = GameManagerTypes::ConditionType;
    const FishType t = mission.targetFishName;
    // Any selects the queries without a kind, because Any passed as a kind would be compared like
    // one.
    const bool any = t == FishType::Any;
    const int n = mission.necessaryFishNum;
    switch (mission.conditionType) {
        case C::Solo_FishNum:
            return (any ? players.getFishNum() : players.getFishNum(t)) >= n;
        case C::Solo_FishNumKide:
            // Counts distinct kinds and takes no notice of the target fish.
            return players.getFishKindNum() >= n;
        case C::Solo_FishTotalWeigtht: {
            // The log holds grams, so the mission's figure is fetched in grams for the unit of the
            // chosen language.
            const float g = mission.GrossWeightGrams(english);
            return (any ? players.getTotalWeight() : players.getTotalWeight(t)) >= g;
        }
        case C::Solo_FishWeigthtThatsAll: {
            const float w = mission.NecessaryWeightGrams(english);
            // Counts the fish that reach the weight one by one, not their sum. With three needed
            // at 1000 g, keepers of 1200, 1000 and 900 g give 2 and miss the goal although they
            // total 3100 g.
            return (any ? players.getFishNum(w) : players.getFishNum(t, w)) >= n;
        }
        default:
            // Other conditions count as met here, so the cast limit shows no failure for them.
            return true;
    }
}

// ---------------------------------------------------------------- fight controls

void Player::FightButtonCollisionActive(bool active) {
    mFightButtonsActive = active;
    // The cast is not checked at run time, so m_ReelRotation has to hold a ReelRotation or
    // nothing.
    if (auto* reel = static_cast<ReelRotation*>(m_ReelRotation.Get())) reel->RodCollisionSetActive(active);
    OutingSignals::Current().FightButtonsActive.Raise(active);
}

// Places the rod by situation: in the angler's hand outside a fight, under the fight camera during
// one, and under the jump camera while the fish jumps.
void Player::AttachRodUpdate() {
    eng::GameObject* rod = m_SaoLure.Get();
    if (!rod) return;
    FishManager* fm = FishManager::Find();
    eng::Transform* t = rod->transform();
    if (!fm || !fm->IsFighting()) {
        if (eng::GameObject* hand = m_PlayerRightHandAttach.Get()) {
            // The parent is changed only when it differs, while the local position and angles are
            // written on every call and undo any drift.
            if (t->parent() != hand->transform()) t->SetParent(hand->transform(), false);
            t->set_localPosition({});
            t->set_localEulerAngles({});
        }
        return;
    }
    eng::GameObject* parent = nullptr;
    eng::Vector3 at = SaoLureDefaultLocalPos;
    if (fm->IsJump()) {
        StageCameraManager* cameras = StageCameraManager::Find();
        parent = cameras ? cameras->GetFishJumpCamera() : nullptr;
        at = SaoLureJumpLocalPos;
    } else {
        parent = m_UnderFightCamera.Get();
    }
    // With no camera object to hang it on, the rod stays where it last was.
    if (!parent) return;
    if (t->parent() != parent->transform()) t->SetParent(parent->transform(), false);
    t->set_localPosition(at + RodOffset + RodOffsetY);
    t->set_rotation(eng::Quaternion::identity());
    t->set_localEulerAngles(SaoLureFightAngles);
}

}  // namespace tarn
