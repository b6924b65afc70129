/*
 * Turns touches on the reel button into graded pulls and runs the wind that follows them. A tap or
 * a hold repeat ends in Reel, which grades the fish's place in the view, then changes gauge,
 * combo, fish life and the distance to wind. Update carries that on frame by frame: it lights the
 * reel, ends the wind once the line is short enough, times repeats and winds in a spent fish. The
 * two meet in mIsReelInStart, mReelInStartDist, mWindingDistance and the player's ReelIn flag.
 */
#include "game/fish/ReelRotation.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/angler/PlayerManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/ItemState.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/FightInput.h"
#include "game/fish/Fish.h"
#include "game/fish/FishGameState.h"
#include "game/fish/HitBoxCollision.h"
#include "game/fish/OutingSignals.h"
#include "game/fish/SceneLookup.h"

namespace tarn {

namespace {

Fish* HookedFish() {
    eng::GameObject* go = FishManager::Instance()->FightFish();
    return go ? go->GetComponent<Fish>() : nullptr;
}

bool ProfessionalRod() {
    const ItemState* items = ItemState::Scene();
    return items && items->IsActive(ItemType::ProfessionalRod);
}

// The line in metres in both languages, so a tap winds the same length whatever the display unit.
float LineMetres() {
    const LineMeterInfo* meter = FightInputLinks::LineMeter();
    return meter ? meter->FishDistanceMeter : 0.0f;
}

bool Tutorial() {
    return FishGameState::Mode() == GameManager::GameStatusNum::Tutorial;
}

}  // namespace

// Tries the zones from perfect to good and returns the first that holds the point, so where zones
// overlap the better grade wins. The loop index becomes the grade, which ties the order of the
// range tables to the order of Evaluation.
ReelRotation::Evaluation ReelRotation::Grade(float x, float y, bool professionalRod, bool rampage) {
    if (rampage) return Evaluation::bad;
    for (int g = 0; g < 3; ++g) {
        const auto& w = professionalRod ? Tarn3Define::ProWidthRange[g] : Tarn3Define::WidthRange[g];
        const auto& h = professionalRod ? Tarn3Define::ProHeightRange[g] : Tarn3Define::HeightRange[g];
        if (x >= w[0] && x <= w[1] && y >= h[0] && y <= h[1]) return Evaluation(g);
    }
    return Evaluation::bad;
}

const char* ReelRotation::EvaluationName(Evaluation e) {
    static constexpr const char* names[4] = {"perfect", "great", "good", "bad"};
    const int i = int(e);
    return i >= 0 && i < 4 ? names[i] : "bad";
}

// Counts 0 and 1 give 1, 2 to 5 give 3, 6 to 10 give 3.5, and 11 or more give 4.
float ReelRotation::ComboFactor(int n) {
    if (n >= 11) return ComboAdjustTbl[2];
    if (n >= 6) return ComboAdjustTbl[1];
    if (n >= 2) return ComboAdjustTbl[0];
    return 1.0f;
}

eng::Vector3 ReelRotation::FishViewport() const {
    eng::GameObject* fish = FishManager::Instance()->FightFish();
    eng::GameObject* cameraObject = m_UnderWaterFightCamera.Get();
    eng::Camera* camera = cameraObject ? cameraObject->GetComponent<eng::Camera>() : nullptr;
    if (!fish || !camera) return {};
    return camera->WorldToViewportPoint(fish->transform()->position());
}

// Drops a wind still in progress, so the next pull records a fresh start length. Without a player
// in the scene nothing is reset.
void ReelRotation::OnEnable() {
    if (Player* player = ScenePlayer()) {
        player->ReelIn = false;
        mIsReelInStart = false;
    }
}

void ReelRotation::ShowReel(bool on) {
    if (eng::GameObject* glow = m_Emission.Get()) glow->SetActive(on);
    if (eng::GameObject* handle = ReelHandle.Get()) handle->SetActive(on);
}

// Looks up the weight and stamina factors for the winding distance. Bounds are inclusive and the
// first band wins, so a value on a shared bound takes the lower band. A value outside every band
// leaves the previous factor in place.
void ReelRotation::Corrections() {
    Fish* fish = HookedFish();
    if (!fish) return;
    const float w = fish->Weight();
    for (int i = 0; i < 7; ++i) {
        if (Tarn3Define::WeightRangeTbl[i] <= w && w <= Tarn3Define::WeightRangeTbl[i + 1]) {
            mWeightCorrect = Tarn3Define::WeightTbl[i];
            break;
        }
    }
    // A fish with no maximum life counts as ratio 0 instead of dividing by zero.
    const float r = fish->FishMaxtLife() > 0.0f ? fish->FishCurrentLife() / fish->FishMaxtLife() : 0.0f;
    for (int i = 0; i < 4; ++i) {
        if (Tarn3Define::StaminaRangeTbl[i] <= r && r <= Tarn3Define::StaminaRangeTbl[i + 1]) {
            mStaminaCorrct = Tarn3Define::StaminaTbl[i];
            break;
        }
    }
}

// Ignores a touch until Update has counted out the wait since the last accepted tap. An ignored
// touch doesn't start a hold either, because mIsTouchFlag stays unset.
void ReelRotation::TouchDownEvent() {
    if (mRepeatedFlag) return;
    mIsTouchFlag = true;
    mRepeatedFlag = true;
    eng::Log::Debug("----ReelTouchEventStart----");
    Reel(false);
}

// Ends the hold but not the wait between taps, so lifting the finger doesn't allow a faster tap.
void ReelRotation::TouchUpEvent() {
    mIsTouchFlag = false;
    mIsTouchFlagTime = 0.0f;
}

void ReelRotation::TouchingDownEvent() {
    Reel(true);
}

void ReelRotation::Reel(bool hold) {
    // Only the first pull of a wind records the length; later ones add to the same distance. From
    // 30 metres, two pulls of 2 metres move the target to 28 and then 26.
    if (!mIsReelInStart) {
        mReelInStartDist = LineMetres();
        mWindingDistance = 0.0f;
    }
    TutorialFightInfo* lesson = FightInputLinks::Tutorial();
    if (Tutorial() && lesson && !lesson->IsReelIn) lesson->IsReelIn = true;
    if (Player* player = ScenePlayer()) player->ReelIn = true;
    mIsReelInStart = true;
    ShowReel(true);
    Fish* fish = HookedFish();
    if (!fish) return;

    // Must run before the distance below is added, which uses both factors.
    Corrections();
    const eng::Vector3 view = FishViewport();
    const Evaluation grade =
        Grade(view.x, view.y, ProfessionalRod(), FishManager::Instance()->IsRampageFlag());
    OutingSignals::Current().Judged.Raise(EvaluationName(grade));
    const int g = int(grade);
    if (grade == Evaluation::bad) {
        // A bad pull adds no distance, so it leaves the wind's target where it was.
        mEvaluationCorrct = 0.0f;
        fish->AddTensionGauge(100.0f);
    } else {
        mEvaluationCorrct = Tarn3Define::EvaluationTbl[g];
    }
    PlayerManager* pm = PlayerManager::Find();
    if (pm) {
        if (grade == Evaluation::perfect)
            pm->AddCombo();
        else
            pm->ResetCombo();
    }
    // Read after the combo has changed, so this pull's own grade already counts in the factor.
    const float f = ComboFactor(pm ? pm->ComboNum() : 0);
    mWindingDistance += ReferenceValue * mStaminaCorrct * mWeightCorrect * mEvaluationCorrct;

    // A hold repeat scales the gauge by the fish's tension rate. A tap uses its own table, and
    // there the strong hook coefficient enlarges only the decrease, never the increase of a bad
    // grade.
    if (hold) {
        const float amount = f * Tarn3Define::PhysicalReel[g] * fish->getTensionRate();
        if (grade == Evaluation::bad)
            fish->AddTensionGauge(amount);
        else
            fish->SubTensionGauge(amount);
    } else {
        const float amount = f * Tarn3Define::ReelOfHookDecreaseNum[g];
        if (grade == Evaluation::bad) {
            fish->AddTensionGauge(amount);
        } else {
            const ItemState* items = ItemState::Scene();
            const float strong = items ? items->StrongHookCoefficient : 1.0f;
            fish->SubTensionGauge(amount * strong);
        }
    }

    // The clamps keep rank and size inside the damage table's indices.
    const int rank = eng::Mathf::Clamp(int(GameManager::Instance()->PlayerData().PlayerRank()), 0, 5);
    const int size = eng::Mathf::Clamp(int(fish->SizeType()), 0, 3);
    const Player* player = ScenePlayer();
    const float power = player ? player->getRodPower() : 10.0f;
    const float m = Tutorial() ? 2.0f : 1.0f;
    // The random factor spreads the damage by a fifth either way: a product of 50 before it gives
    // 40 to 60, and the tutorial's doubling makes that 80 to 120.
    const float damage = m * Tarn3Define::PlayerRankDamageRate[rank][size] *
                         Tarn3Define::PhysicalFitnessSub[g] * power * eng::Random::Range(0.8f, 1.2f);
    fish->FishCurrentLife(fish->FishCurrentLife() - damage);
}

void ReelRotation::Update() {
    const float dt = eng::Time::deltaTime();
    TutorialFightInfo* lesson = FightInputLinks::Tutorial();
    const bool pro = ProfessionalRod();
    // The lesson's perfect flag needs only the fish's position, not a tap, and takes no account of
    // a rampage.
    if (Tutorial() && lesson && lesson->IsFishOnMessageEnd) {
        const eng::Vector3 v = FishViewport();
        const auto& w = pro ? Tarn3Define::ProWidthRange[0] : Tarn3Define::WidthRange[0];
        const auto& h = pro ? Tarn3Define::ProHeightRange[0] : Tarn3Define::HeightRange[0];
        if (v.x >= w[0] && v.x <= w[1] && v.y >= h[0] && v.y <= h[1]) lesson->IsPerfect = true;
    }

    const HitBoxCollision* area = m_HitBoxCollision.Get();
    const bool inside = area && area->isHitBox();
    Player* player = ScenePlayer();
    Fish* fish = HookedFish();
    // -1 stands for no fish, so that a missing fish is not taken for a spent one, whose life is
    // exactly 0.
    const float life = fish ? fish->FishCurrentLife() : -1.0f;
    if (inside && !mIsReelInStart) {
        // The timer restarts only on entering the area, not on each frame inside it.
        if (!mIsReelInGUIEmission) {
            mAutoReelInEmissionTimer = 0.0f;
            mIsReelInGUIEmission = true;
        }
        if (eng::GameObject* glow = m_Emission.Get()) glow->SetActive(true);
        mAutoReelInEmissionTimer += dt;
    } else if (mIsReelInStart) {
        if (player && player->ReelIn) {
            // Turns the handle only while the fish has life; the block for a spent fish turns it
            // at its own rate.
            if (eng::GameObject* handle = ReelHandle.Get(); handle && life > 0.0f) {
                handle->transform()->set_eulerAngles(handle->transform()->eulerAngles() -
                                                     eng::Vector3(0.0f, 0.0f, rotationSpeed) * dt);
                handle->SetActive(true);
            }
            // With a start of 30 metres and 4 to wind, the wind ends once the line is at 26 or
            // less.
            if (LineMetres() <= mReelInStartDist - mWindingDistance) {
                mIsFishOutRange = false;
                player->ReelIn = false;
                mIsReelInStart = false;
                ShowReel(false);
            }
        } else if (inside) {
            if (mIsFishOutRange)
                if (eng::GameObject* glow = m_Emission.Get()) glow->SetActive(true);
        } else {
            mIsReelInStart = false;
            mIsFishOutRange = true;
            if (eng::GameObject* glow = m_Emission.Get()) glow->SetActive(false);
        }
    } else {
        // The timer runs on from the time spent inside. After 0.1 seconds in the area the glow
        // lasts about 0.2 more, and after 0.3 or longer it goes out at once.
        if (mAutoReelInEmissionTimer >= AutoReelInEmissionTime) ShowReel(false);
        if (player) player->ReelIn = false;
        mIsReelInGUIEmission = false;
        mAutoReelInEmissionTimer += dt;
    }

    if (mIsTouchFlag) {
        // Counts in thirtieths of a second whatever the frame rate, so the default limit of 6
        // repeats the pull after about 0.2 seconds of holding.
        mIsTouchFlagTime += 30.0f * dt;
        // Clearing the hold here also zeroes its time, so no repeat fires in the same frame.
        if (lesson && lesson->FightEndTouchFlag) {
            lesson->FightEndTouchFlag = false;
            TouchUpEvent();
        }
        if (mIsTouchFlagTime > mIsTouchFlagTimeMax) {
            TouchingDownEvent();
            mIsTouchFlagTime = 0.0f;
        }
    } else {
        mIsTouchFlagTime = 0.0f;
    }
    if (mRepeatedFlag) {
        mRepeatedWaitTime += 30.0f * dt;
        if (mRepeatedWaitTime >= Tarn3Define::RepeatedWaitTimeMax) {
            mRepeatedFlag = false;
            mRepeatedWaitTime = 0.0f;
        }
    }
    GameManager* gm = GameManager::Instance();
    // A one-time request to end the hold. It is handled after the repeat check, so a repeat due in
    // this frame still happens.
    if (gm->TouchingReelButtonFlag) {
        gm->TouchingReelButtonFlag = false;
        TouchUpEvent();
    }
    // Life was read at the top of Update, so a fish spent by this frame's hold repeat starts
    // winding in on the next frame.
    if (life == 0.0f) {
        if (eng::GameObject* handle = ReelHandle.Get()) {
            if (handle->activeSelf())
                handle->transform()->set_eulerAngles(
                    handle->transform()->eulerAngles() -
                    eng::Vector3(0.0f, 0.0f, rotationSpeed * Tarn3Define::AutoReelAnimationRate) * dt);
            else
                handle->SetActive(true);
        }
        // Stands after the area branches because they may have cleared ReelIn earlier in this
        // frame.
        if (player) player->ReelIn = true;
        // The rate is per frame of a 30-per-second count: counted by real frames, a phone at 15 frames a
        // second wound the spent fish in at half the speed of one at 30.
        mWindingDistance +=
            ReferenceValue * mStaminaCorrct * mWeightCorrect * Tarn3Define::AutoReelSpeedRate * 30.0f * dt;
    }
}

}  // namespace tarn
