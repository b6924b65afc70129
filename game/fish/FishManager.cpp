/*
 * Keeps the registry of fish, spreads the lure's appeal over them and chooses the one that goes
 * for the lure. addAppealPoint raises the appeal of the fish; Update then runs nearFishSearch, a
 * phase machine in which StateCheck turns that appeal into notice or lost interest. Both sides
 * take the lure's figures from ReadLure. The flags mIsFishSearch, mTargetTaken and
 * m_NoticeProbabilityFlag limit the choice to one fish at a time, so they have to be reset
 * together with the phase. Fish are held by references that can become null, hence the test before
 * each use.
 */
#include "game/fish/FishManager.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/angler/LureAction.h"
#include "game/angler/LureDistanceRangeTbl.h"
#include "game/angler/LureInfoTbl.h"
#include "game/angler/PlayerManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/ItemState.h"
#include "game/core/types/Tarn3Define.h"
#include "game/debug/DebugManager.h"
#include "game/fish/FightInput.h"
#include "game/fish/Fish.h"
#include "game/fish/FishGameState.h"
#include "game/fish/FishSight.h"
#include "game/fish/OutingSignals.h"
#include "game/fish/SceneLookup.h"
#include "game/fish/StageCameraView.h"

namespace tarn {

namespace {

// A lure level is 0 (not owned) or 1 to 10.
constexpr int kMaxLureLevel = 10;

using ActionEntry = LureDistanceRangeTbl::LureDistanceRange;
using BandList = LureDistanceRangeTbl::LureActionInitTbl;

bool Tutorial() {
    return FishGameState::Mode() == GameManager::GameStatusNum::Tutorial;
}

// Needs the debug master switch as well as its own flag, because Debug() is null without the
// switch.
bool FishEatFast() {
    const DebugParams* debug = FishGameState::Debug();
    return debug && debug->FishEatFast();
}

// The first band j of 0..2 whose scaled edges hold d (both edges inclusive), or -1.
int BandOf(const ActionEntry& entry, float scale, float d) {
    // Neighbouring bands share an edge and the nearer band wins. With edges 0, 2, 5, 9 and a scale
    // of 1.5 the bands end at 3, 7.5 and 13.5: a distance of 3 is band 0 and 14 gives -1.
    for (int j = 0; j < 3; ++j) {
        if (scale * entry.DistanceRange[size_t(j)] <= d && d <= scale * entry.DistanceRange[size_t(j) + 1])
            return j;
    }
    return -1;
}

}  // namespace

// The lure's figures for one pass, usable only when ReadLure returned true. lureType is the
// equipped lure and selects power, range and level; bandType comes from the lure action and
// selects the distance bands. The bands pointer refers to the game manager's table and is not
// owned.
struct FishManager::LureValues {
    float power = 0.0f, range = 0.0f, boost = 1.0f;
    int lureType = 0, lureLevel = 1, bandType = 0;
    eng::Vector3 root;
    const BandList* bands = nullptr;  // the band list of the lure action's type
};

FishManager::FishManager() {
    // Room for 512 fish up front avoids regrowing the list while a scene fills; it is not a limit.
    mFishList.reserve(512);
    mFishDistInfoList.reserve(512);
    randomIndex.fill(EmptySlot);
}

// May run again after a disable, so the sight component is added only when it is not there yet.
void FishManager::OnEnable() {
    mMoreBig.reserve(64);
    mMoreBigSizeFishIndex.reserve(64);
    // The fish's poses follow what the cameras see of them.
    if (!GetComponent<FishSight>()) gameObject()->AddComponent<FishSight>();
}

void FishManager::ReportOnce(unsigned what, const std::string& text) const {
    // Each cause has its own bit in mReported, so a fault that lasts for many frames gives one log
    // line and does not hide other causes.
    if (mReported & what) return;
    mReported |= what;
    eng::Log::Error("FishManager: " + text);
}

// ---------------------------------------------------------------- registry

void FishManager::addFishList(Fish* fish) {
    // A fish should be added once: a second entry would receive every spread of appeal twice.
    if (fish) mFishList.emplace_back(fish);
}

Fish* FishManager::FightFishGameObject() const {
    return m_FightFishGameObject.Get();
}

eng::GameObject* FishManager::getFishGameObject(int index) const {
    if (index < 0 || index >= int(mFishList.size())) {
        // -1 is the ordinary "no fish" index and stays quiet; other indices outside the list are
        // reported.
        if (index != -1)
            ReportOnce(kBadIndex, eng::Format("registry index {0} is outside the {1} fish", index,
                                              int(mFishList.size())));
        return nullptr;
    }
    Fish* fish = mFishList[size_t(index)].Get();
    return fish ? fish->gameObject() : nullptr;
}

void FishManager::NoneFishClear() {
    const size_t before = mFishList.size();
    std::erase_if(mFishList, [](const eng::Ref<Fish>& f) { return !f.Get(); });
    // The sonar's slots hold registry indices, which the compaction has moved: they are let go and
    // handed out anew at the next refresh, rather than pointing past the end or at another fish.
    if (mFishList.size() != before) {
        ForgetSonarTargets();
        // Zero makes the next Update enter the sonar branch at once instead of waiting out the
        // interval.
        mSonarTimer = 0.0f;
    }
}

// ---------------------------------------------------------------- per-frame step

void FishManager::Update() {
    // Both timers are tested before they are reduced, so a timer at 0 acts in this frame and then
    // restarts with its full interval.
    if (mFishActiveTimer <= 0.0f) {
        fishActiveConfig();
        mFishActiveTimer = FishActiveCheckTime;
    }
    if (mSonarTimer <= 0.0f) {
        if (const StageCameraView* cameras = StageCameraView::Scene();
            cameras && cameras->IsCameraActive(StageCameraType::BoatCamera))
            SonarIconUpdate();
        // Restarts even when the boat camera is off, so the camera is looked up once per interval
        // and not in every frame.
        mSonarTimer = SonarUpdateTime;
    }
    nearFishSearch();
    const float dt = eng::Time::deltaTime();
    mFishActiveTimer -= dt;
    mSonarTimer -= dt;
    if (mIsFighting) {
        Fish* fish = m_FightFishGameObject.Get();
        const LineMeterInfo* meter = FightInputLinks::LineMeter();
        // At 50 m of line the fish gets away. It is activated first so that hookOff runs on an
        // active object.
        if (fish && meter && meter->FishDistanceMeter >= 50.0f) {
            fish->gameObject()->SetActive(true);
            fish->hookOff();
        }
        if (!m_FightFish.Get()) FightFishLost();
    }
    AppealDisplayUpdate();
    TargetFishLabelUpdate();
}

// Ends a fight whose fish object is gone and so cannot end it itself. The fight flags and the
// player's reel and rod are settled before FightEnded is raised, so its listeners already find
// mIsFighting false.
void FishManager::FightFishLost() {
    eng::Log::Error("FishManager: the hooked fish was removed during its fight; the fight ends");
    m_FightFish = nullptr;
    mIsFighting = false;
    mIsFishSearch = true;
    mIsJump = false;
    m_ReelOutSpd = 0.0f;
    if (PlayerManager* pm = PlayerManager::Find()) {
        if (Player* player = pm->Player()) {
            player->ReelIn = player->ReelOut = false;
            player->RodOffset = player->RodOffsetY = eng::Vector3();
        }
        pm->CastingInfo().retrieveSpeed = 0.0f;
    }
    OutingSignals::Current().FightEnded.Raise(false);
    resetAppealPoint();
}

// ---------------------------------------------------------------- hooked fish

eng::GameObject* FishManager::getFightFishRoot() const {
    eng::GameObject* fish = m_FightFish.Get();
    if (!fish) return nullptr;
    eng::Transform* root = fish->transform()->Find("Model/Root");
    return root ? root->gameObject() : nullptr;
}

namespace {
// Gives null both for no hooked object and for one without a Fish component, so the accessors
// below need a single test.
Fish* HookedFish(eng::GameObject* go) {
    return go ? go->GetComponent<Fish>() : nullptr;
}
}  // namespace

// -1 means that no fish is hooked; callers should test for it before they form a ratio with the
// maximum life.
float FishManager::getFightFishCurrentLife() const {
    if (Fish* fish = HookedFish(m_FightFish.Get())) return fish->FishCurrentLife();
    DebugManager::DebugLog("魚の体力を取得できませんでした");
    return -1.0f;
}

float FishManager::getFightFishMaxLife() const {
    if (Fish* fish = HookedFish(m_FightFish.Get())) return fish->FishMaxtLife();
    DebugManager::DebugLog("魚の最大体力を取得できませんでした");
    return -1.0f;
}

float FishManager::getTensionGaugeValue() const {
    if (Fish* fish = HookedFish(m_FightFish.Get())) return fish->TensionGaugeValue();
    DebugManager::DebugLog("テンションゲージ値を取得できませんでした");
    return -1.0f;
}

void FishManager::setTensionGaugeValue(float value) {
    if (Fish* fish = HookedFish(m_FightFish.Get())) {
        fish->TensionGaugeValue(value);
        return;
    }
    DebugManager::DebugLog("テンションゲージ値を取得できませんでした");
}

// Looks at every registered fish, not just the hooked one.
bool FishManager::IsRampageFlag() const {
    for (const auto& ref : mFishList)
        if (const Fish* fish = ref.Get(); fish && fish->mRampageFlag) return true;
    return false;
}

void FishManager::ChangeFightFishAquaticMaterial() {
    if (Fish* fish = HookedFish(m_FightFish.Get())) fish->ChangeAquaticMaterial();
}

void FishManager::ChangeFightFishUnderWaterMaterial() {
    if (Fish* fish = HookedFish(m_FightFish.Get())) fish->ChangeUnderWaterMaterial();
}

void FishManager::StartFightFlagDownHitBox() {
    for (const auto& ref : mFishList)
        if (Fish* fish = ref.Get()) fish->m_IsBoxFish = false;
}

// ---------------------------------------------------------------- appeal spreading

LureAction* FishManager::CurrentLureAction() const {
    // Goes from the cheapest source to the dearest: the action handed in, the one on the player's
    // lure holder, then a search of the scene. The result is not stored, so each call repeats the
    // steps.
    if (LureAction* action = m_LureAction.Get()) return action;
    if (PlayerManager::Find()) {
        if (eng::GameObject* holder = PlayerManager::Instance()->SummaryLure())
            if (auto* action = holder->GetComponent<LureAction>()) return action;
    }
    return eng::FindObjectOfType<LureAction>();
}

// Checks everything the appeal rules rely on. Each missing piece is reported once and returns
// false, with out possibly filled in part.
bool FishManager::ReadLure(LureValues& out) {
    PlayerManager* pm = PlayerManager::Find();
    Player* player = pm ? pm->Player() : nullptr;
    if (!player) {
        ReportOnce(kNoPlayer, "there is no player; the lure's appeal is not spread");
        return false;
    }
    eng::GameObject* root = pm->CurrentEquipLureRoot();
    if (!root) {
        ReportOnce(kNoLureRoot, "the equipped lure has no root object; its appeal is not spread");
        return false;
    }
    out.lureType = player->CurrentEquipBassLure;
    if (out.lureType < 0 || out.lureType >= BassLure::LureTypeNum) {
        ReportOnce(kBadLureType, eng::Format("equipped lure type {0} is not 0 to 9", out.lureType));
        return false;
    }
    LureAction* action = CurrentLureAction();
    if (!action) {
        ReportOnce(kNoLureAction, "the lure has no lure action; its appeal is not spread");
        return false;
    }
    out.bandType = action->BassLureType();
    const BandList* bands = nullptr;
    if (out.bandType >= 0 && out.bandType < BassLure::LureTypeNum)
        bands = GameManager::Instance()->LureDistanceRange().getLureDistanceRangeTbl(out.bandType);
    // Rejecting an empty list here is what lets addAppealPoint and StateCheck call front() on it
    // without a test.
    if (!bands || bands->LureActionType.empty()) {
        ReportOnce(kNoBands, eng::Format("lure type {0} has no distance bands", out.bandType));
        return false;
    }
    out.bands = bands;
    const LureInfoTbl* info = m_LureInfoTbl ? m_LureInfoTbl.Get() : LureInfoTbl::Instance();
    out.lureLevel = GameManager::Instance()->PlayerData().getLureLv(out.lureType);
    if (out.lureLevel < 0 || out.lureLevel > kMaxLureLevel) {
        ReportOnce(kBadLureLevel,
                   eng::Format("lure {0} has level {1}; level 1 is used", out.lureType, out.lureLevel));
        out.lureLevel = 1;
    }
    // Levels count from 1 and table rows from 0, so level 3 reads row 2.
    out.power = info->getLurePowerLv(out.lureType, out.lureLevel - 1);
    out.range = info->getLureRangeLv(out.lureType, out.lureLevel - 1);
    const ItemState* items = ItemState::Scene();
    out.boost = items ? items->RangeUpBoosterCoefficient : 1.0f;
    out.root = root->transform()->position();
    return true;
}

void FishManager::addAppealPoint(float appealPoint) {
    // Appeal counts only before a hook-up and while the clock runs.
    if (mIsFighting) return;
    if (!FightInputLinks::ClockRuns()) return;
    PlayerManager* pm = PlayerManager::Find();
    // The player's own total grows even when the lure's figures cannot be read and no fish gains
    // anything.
    if (Player* player = pm ? pm->Player() : nullptr) player->AppealPoint += appealPoint;

    LureValues lure;
    if (!ReadLure(lure)) return;
    const auto& list = lure.bands->LureActionType;
    // ReadLure has just succeeded, so a lure action exists and needs no null test here.
    const BassLure::ActionType running = CurrentLureAction()->getCurrentLureAction();
    // The first entry stands in when the running action has none of its own.
    const ActionEntry* entry = &list.front();
    for (const ActionEntry& e : list) {
        if (e.ActionType == running) {
            entry = &e;
            break;
        }
    }
    const bool tutorial = Tutorial();
    const float scale = lure.range * lure.boost;
    const int level = GameManager::Instance()->PlayerLV();
    // The player's level strengthens the larger size classes: level 1 gives 0 and no correction,
    // level 51 gives 0.5, so half of each constant is added to 1. The small class stays at 1.
    const float above = float(level - 1) / 100.0f;
    const float correction[4] = {1.0f + MonsterCorrection * above, 1.0f + BigCorrection * above,
                                 1.0f + MiddleCorrection * above, 1.0f};
    const ItemState* items = ItemState::Scene();
    const int boosted = items ? items->AppealBoosterTargetIndex : EmptySlot;
    // The two factors multiply: fast eating during the tutorial gives 1000.
    float kindFactor = 1.0f;
    if (FishEatFast()) kindFactor *= 10.0f;
    if (tutorial) kindFactor *= 100.0f;

    for (const auto& ref : mFishList) {
        Fish* fish = ref.Get();
        if (!fish) continue;
        const eng::Vector3 at = fish->transform()->position();
        const float d = eng::Vector3::Distance(lure.root, at);
        const int band = BandOf(*entry, scale, d);
        // In the tutorial distance does not matter; otherwise a fish outside the bands gets a rate
        // of 0 and gains nothing from this spread. This and the height rate are members, so after
        // the loop they hold the values of the last living fish.
        mDistanceRate = tutorial   ? 100.0f
                        : band < 0 ? 0.0f
                                   : Tarn3Define::DistanceCoefficient[lure.bandType][band];
        mHeightRangeRate = std::fabs(at.y - lure.root.y) <= entry->AppealHeightRange ? 3.0f : 1.0f;
        const int size = int(fish->m_SizeType);
        const float c = size >= 0 && size < 4 ? correction[size] : 1.0f;
        const float k = (int(fish->m_FishType) == boosted ? 2.0f : 1.0f) * kindFactor;
        // With power 2, a boosted kind (k = 2), matching height (3), no size correction, a
        // distance rate of 0.5 and 10 points, the fish gains 2 * 2 * 3 * 1 * 0.5 * 10 = 60.
        fish->mAppealPoint += lure.power * k * mHeightRangeRate * c * mDistanceRate * appealPoint;
    }
    AppealDisplayUpdate();
}

void FishManager::resetAppealPoint() {
    for (const auto& ref : mFishList) {
        Fish* fish = ref.Get();
        if (!fish) continue;
        fish->mAppealPoint = 0.0f;
        fish->mFishState = Fish::FishState::Normal;
        // Back to Init, so the next nearFishSearch drops the old target before it tests any fish.
        mFishSelectPhase = FishSelectPhase::Init;
    }
}

// During a fight the hooked fish is let go only if the extended-time item is active or the caller
// sets flag; fish searching for the lure are stopped either way. The appeal is reset in all cases,
// also without a fight.
void FishManager::timeUpInit(bool flag) {
    if (mIsFighting) {
        const ItemState* items = ItemState::Scene();
        const bool extended = items && items->IsActive(ItemType::ExtendedTime);
        for (const auto& ref : mFishList) {
            Fish* fish = ref.Get();
            if (!fish) continue;
            if (fish->isFight && (extended || flag)) fish->timeUpHookOff();
            if (fish->mPhase == Fish::Phase::LureSearch) fish->searchSuspended();
        }
    }
    resetAppealPoint();
}

void FishManager::TutorialForcedMoveFish() {
    if (!PlayerManager::Find()) return;
    const eng::Vector3 cast = PlayerManager::Instance()->CastingInfo().castPoint;
    for (const auto& ref : mFishList) {
        Fish* fish = ref.Get();
        if (!fish || !fish->mTutorialForcedFishFlag) continue;
        // The offset runs from -1 to 0 on each axis: a cast at x = 10 puts the fish between 9 and
        // 10. The depth is fixed at -0.5.
        const float x = cast.x + eng::Random::Range(0.0f, 1.0f) - 1.0f;
        const float z = cast.z + eng::Random::Range(0.0f, 1.0f) - 1.0f;
        fish->transform()->set_position({x, -0.5f, z});
    }
}

// ---------------------------------------------------------------- target choice

bool FishManager::TargetLost() {
    // An empty target alone is ambiguous, as it is also empty before a choice. mTargetTaken tells
    // a fish that vanished from one that was never chosen.
    if (!mTargetTaken || mFishTarget.Get()) return false;
    // The fish went away while it was going for the lure: open the choice again, or no other fish
    // could notice for the rest of the cast.
    ReportOnce(kTargetLost, "the fish going for the lure no longer exists; a new one is chosen");
    mTargetTaken = false;
    m_NoticeProbabilityFlag = false;
    mIsFishSearch = true;
    mFishSelectPhase = FishSelectPhase::Init;
    return true;
}

// Handles one phase per call, so a new choice needs at least three calls before CheckFishState is
// reached. Wait and Fight stay as they are until other code changes the phase.
void FishManager::nearFishSearch() {
    switch (mFishSelectPhase) {
        case FishSelectPhase::Wait:
        case FishSelectPhase::Fight:
            return;
        case FishSelectPhase::Init:
            mFishTarget.Reset();
            mTargetTaken = false;
            mFishSelectPhase = FishSelectPhase::CheckAppealPoint;
            return;
        case FishSelectPhase::CheckAppealPoint: {
            LureValues lure;
            const bool haveLure = ReadLure(lure);
            Fish* found = nullptr;
            for (const auto& ref : mFishList) {
                Fish* fish = ref.Get();
                if (!fish) continue;
                StateCheck(fish, haveLure ? &lure : nullptr);
                // The first fish in registry order that qualifies is taken, and those after it are
                // not tested in this call.
                if (fish->mFishState == Fish::FishState::Noticed ||
                    fish->mFishState == Fish::FishState::Interest) {
                    found = fish;
                    break;
                }
            }
            if (!found) return;
            // Only an open search takes a new target; clearing the flag closes it until a loss of
            // interest, a lost target or a lost fight opens it again.
            if (mIsFishSearch) {
                mIsFishSearch = false;
                mFishTarget = found->gameObject();
                m_FightFishGameObject = found;
                mTargetTaken = true;
            }
            mFishSelectPhase = FishSelectPhase::FishSetting;
            return;
        }
        case FishSelectPhase::FishSetting:
            if (TargetLost()) return;
            if (eng::GameObject* target = mFishTarget.Get()) {
                // The school component goes off before the fish's own goes on, so the two are not
                // enabled together.
                if (auto* school = target->GetComponent<SchoolChild>()) school->set_enabled(false);
                if (auto* fish = target->GetComponent<Fish>()) {
                    fish->set_enabled(true);
                    fish->setFishStateInit();
                }
            }
            mFishSelectPhase = FishSelectPhase::CheckFishState;
            return;
        case FishSelectPhase::CheckFishState:
            // Tested before TargetLost: once the fight runs, a vanished fish is the business of
            // FightFishLost.
            if (mIsFighting) {
                mFishSelectPhase = FishSelectPhase::Fight;
                return;
            }
            if (TargetLost()) return;
            // The chosen fish is still checked each time, because too much appeal can make it lose
            // interest and reopen the search.
            if (eng::GameObject* target = mFishTarget.Get()) fishStateCheck(target->GetComponent<Fish>());
            return;
    }
}

void FishManager::fishStateCheck(Fish* fish) {
    LureValues lure;
    const bool haveLure = ReadLure(lure);
    StateCheck(fish, haveLure ? &lure : nullptr);
}

void FishManager::StateCheck(Fish* fish, const LureValues* lure) {
    if (FishGameState::Mode() == GameManager::GameStatusNum::Preview || !fish || !eng::IsAlive(fish)) return;
    const float a = fish->mAppealPoint;
    const float N = fish->mNoticedValue, I = fish->mInterestDecisionValue, O = fish->mOverAppealValue;

    if (fish->mFishState == Fish::FishState::LossInterest) {
        // Until the wait is over nothing else is tested, and appeal gathered meanwhile is wiped at
        // its end.
        if (fish->mLossCountTimer > fish->mLossTime) {
            fish->mLossCountTimer = 0.0f;
            fish->mAppealPoint = 0.0f;
            fish->mFishState = Fish::FishState::Normal;
        }
        fish->mLossCountTimer += eng::Time::deltaTime();
        return;
    }
    const bool tutorial = Tutorial();
    if (tutorial && a >= I) {
        if (fish->gameObject()->activeSelf() && fish->mTutorialForcedFishFlag)
            fish->mFishState = Fish::FishState::Interest;
        return;
    }

    const bool eatFast = FishEatFast();
    // With N = 10, I = 50 and O = 100 an appeal above 10 and below 100 is in the band. With fast
    // eating it starts at 50, so there the notice is certain.
    const bool inBand = (N < a && a < I && !eatFast) || (I <= a && a < O);
    if (inBand) {
        if (!lure) return;  // no lure to notice
        bool noticed;
        if (eatFast && a >= I) {
            noticed = true;
        } else {
            const float d = eng::Vector3::Distance(lure->root, fish->transform()->position());
            // The notice roll uses the bands of the first action entry, whichever action is
            // running.
            const auto& entry = lure->bands->LureActionType.front();
            const int band = BandOf(entry, lure->range * lure->boost, d);
            const LureInfoTbl* info = m_LureInfoTbl ? m_LureInfoTbl.Get() : LureInfoTbl::Instance();
            // Outside the bands there is no chance; a table value of 40 passes on rolls from 0 to
            // 40, about four times in ten.
            noticed =
                band >= 0 && info->m_NoticeProbability[size_t(band)] >= eng::Random::Range(0.0f, 100.0f);
        }
        // Another fish has already noticed the lure. Leaving here keeps this one's appeal, where a
        // failed roll would reduce it.
        if (m_NoticeProbabilityFlag) return;
        if (noticed &&
            (fish->m_SizeType != SchoolChild::SizeType::Monster || eatFast || MonsterByteProbability(fish))) {
            m_NoticeProbabilityFlag = true;
            fish->mFishState = Fish::FishState::Noticed;
            return;
        }
        const LureInfoTbl* info = m_LureInfoTbl ? m_LureInfoTbl.Get() : LureInfoTbl::Instance();
        // A failure shrinks the appeal, which limits the retries. With a rate of 0.5 and N = 10,
        // an appeal of 60 falls to 30, 15 and 7.5, and then rolling stops until more is spread.
        fish->mAppealPoint *= info->m_NotNoticeRate;
        return;
    }
    // Below, a strong lure raises the limit: with O = 100 and power 1.5 interest is lost from 150,
    // and between 100 and 150 nothing happens. Power 0.5 still needs 100. A boosted kind does not
    // lose interest.
    if (tutorial || eatFast || !lure) return;
    const ItemState* items = ItemState::Scene();
    const int boosted = items ? items->AppealBoosterTargetIndex : EmptySlot;
    // An appeal at or below N never costs interest, even from a lure whose power is below 1.
    if (a >= O && a >= lure->power * O && int(fish->m_FishType) != boosted) {
        mIsFishSearch = true;
        mFishSelectPhase = FishSelectPhase::Init;
        // The fish ignores the lure for 6 to 8 seconds.
        fish->mLossTime = 5.0f + eng::Random::Range(1.0f, 3.0f);
        fish->mFishState = Fish::FishState::LossInterest;
        m_NoticeProbabilityFlag = false;
    }
}

// A second roll for monsters, by the fish's place in its weight range and the level of the
// equipped lure.
bool FishManager::MonsterByteProbability(const Fish* fish) const {
    const int kind = int(fish->m_FishType);
    const int size = int(fish->m_SizeType);
    FishInfoTbl* table = fish->m_FishInfoTbl ? fish->m_FishInfoTbl.Get() : FishInfoTbl::Instance();
    const FishInfoTbl::FishInfo info = table->getFishInfo(kind);
    const float W = size >= 0 && size < 4 ? info.weightRange[size_t(size)] : 0.0f;
    // The range runs from average - W to average + W. For 5000 and W = 1000, lo is 4000 and span
    // 2000, so a rate of 0.25 would set an edge at 4500.
    const float lo = fish->mAverageWeight - W;
    const float span = 2.0f * W;
    const float w = fish->mWeight;
    // The heaviest row is the default; the tests below pick the lighter two. With W = 0 both edges
    // equal the average, and a fish of exactly that weight gets the middle row.
    int row = Tarn3Define::MonsterS + 2;
    if (w < lo + Tarn3Define::SelectionMonsterMinRate * span)
        row = Tarn3Define::MonsterS;
    else if (w <= lo + Tarn3Define::SelectionMonsterMaxRate * span)
        row = Tarn3Define::MonsterS + 1;
    // Level 1 stays in force when there is no player or the equipped type is out of range.
    int level = 1;
    if (PlayerManager::Find()) {
        if (const Player* player = PlayerManager::Instance()->Player()) {
            const int t = player->CurrentEquipBassLure;
            if (t >= 0 && t < BassLure::LureTypeNum)
                level = GameManager::Instance()->PlayerData().getLureLv(t);
        }
    }
    // A lure not yet owned (level 0) rolls as level 1.
    if (level < 1) level = 1;
    if (level > 10) level = 10;
    // The column repeats every three levels: 1, 2, 3 read columns 0, 1, 2 and level 4 reads 0
    // again. The limits above keep it from going negative.
    const int column = (level - 1) % 3;
    return Tarn3Define::MonsterByteProbability[row][column] >= eng::Random::Range(0.0f, 100.0f);
}

}  // namespace tarn
