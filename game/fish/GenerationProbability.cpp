/*
 * Fills one fishing point with fish when its object wakes. Awake loads the two shared tables,
 * builds the size rates and decides the number of groups, then rolls target fish and after them
 * the other fish for each group, because the second roll depends on the first. Both rolls pick a
 * kind by weight, find that kind's school among the child objects and hand it a size and the
 * group's base position. That position, the group index and the target count are member state
 * passed between the steps, so their order matters.
 */
#include "game/fish/GenerationProbability.h"
#include "game/core/tables/DesignerTable.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/FishAssetCache.h"
#include "game/fish/FishGameState.h"
#include "game/fish/FishManager.h"
#include "game/fish/FishSettingParameter.h"
#include "game/fish/SchoolController.h"

namespace tarn {

using eng::Random;
using Status = GameManager::GameStatusNum;

namespace {
constexpr int kSmallMouthBass = int(FishManager::FishType::SmallMouthBass);
}  // namespace

// The row depends on the current course and season and is looked up again on each call. Callers
// check for null before using it.
const InitFishingPointExcelData::Param* GenerationProbability::Row() const {
    if (!mData) return nullptr;
    GameManager* gm = GameManager::Instance();
    return mData->Row(int(gm->getCourseType()), int(gm->getSeason()));
}

// A school is a child object whose name is a fixed prefix plus the kind's entry in
// InitPosFishName, so renaming a child breaks the link. The range check keeps that array index
// valid.
SchoolController* GenerationProbability::FindSchool(int kind) const {
    if (kind < 0 || kind >= FishManager::GameFishKinds) return nullptr;
    const std::string name =
        std::string(Tarn3Define::InitPosChildName) + std::string(Tarn3Define::InitPosFishName[kind]);
    eng::Transform* child = transform()->Find(name);
    return child ? child->gameObject()->GetComponent<SchoolController>() : nullptr;
}

void GenerationProbability::Awake() {
    GameManager* gm = GameManager::Instance();
    gm->TutorialForcedFishFlag = mTutorialForcedFish;
    gameObject()->SetActive(true);
    ++gm->CountFishingPointNum;
    mData = FishAssetCache<InitFishingPointExcelData>::Get(InitFishingPointExcelData::AssetPath,
                                                           &LoadSharedTable<InitFishingPointExcelData>);
    mFishSizeData = FishAssetCache<InitFishingPointFishSizeExcelData>::Get(
        InitFishingPointFishSizeExcelData::AssetPath, &LoadSharedTable<InitFishingPointFishSizeExcelData>);
    // The rates must be ready before the loop, since getFiahSize reads them for the fish being
    // spawned. CountGroups must also come first, as it sets the m_GroupSchool that StartGroup
    // reads.
    SetSizeRates();
    m_GroupNum = CountGroups();
    for (int g = 0; g < m_GroupNum; ++g) {
        // Set before the three calls because they read it: StartGroup to move the base position,
        // the other two to report the fish of later groups to GameManager.
        procGroupNum = g;
        StartGroup();
        const bool r = SetTargetFish();
        // The result of the target roll selects the table for the other fish. A point with
        // mTutorialForcedFish set gets no other fish.
        if (!mTutorialForcedFish) SetNonTargetFish(r);
    }
}

// Fills 48 rates laid out as 12 kinds with 4 sizes each, so kind 2 owns entries 8 to 11. Below the
// level threshold the same four rates repeat for each kind, whatever the depth: entry 9 takes rate
// 9 % 4 = 1.
void GenerationProbability::SetSizeRates() {
    const auto settings = FishSettingParameter::Current();
    const bool beginner = GameManager::Instance()->PlayerLV() < settings->SizeAppearanceRateMinimumLeve();
    const auto& sheet = mFishSizeData->sheets[0];
    for (int i = 0; i < 48; ++i) {
        if (beginner) {
            mSpotFishSizeProbability[i] = settings->MinimumLevelSizeAppearanceRate()[size_t(i % 4)];
            continue;
        }
        switch (mFishInitPositionDepth) {
            case FishInitPositionDepth::shallow:
                mSpotFishSizeProbability[i] = sheet.mSpotFishSizeProbabilityShallow[i];
                break;
            case FishInitPositionDepth::deep:
                mSpotFishSizeProbability[i] = sheet.mSpotFishSizeProbabilityDeep[i];
                break;
            case FishInitPositionDepth::other:
                mSpotFishSizeProbability[i] = sheet.mSpotFishSizeProbabilityOther[i];
                break;
            default:
                mSpotFishSizeProbability[i] = 0.0f;
                break;
        }
    }
}

// Only a deep point can hold more than one group. Without a row, a listed kind or its school, it
// falls back to one.
int GenerationProbability::CountGroups() {
    if (mFishInitPositionDepth != FishInitPositionDepth::deep) return 1;
    const auto* row = Row();
    SchoolController* school =
        row && !row->mSpotTargetFishKind.empty() ? FindSchool(row->mSpotTargetFishKind[0]) : nullptr;
    m_GroupSchool = school;
    if (!school) {
        eng::Log::Info("Generation child is null");
        return 1;
    }
    // The spawn extents of the first listed kind's school decide the number: 20 by 12 gives 240,
    // so two groups. Only the extra groups are announced to GameManager, in line with
    // SetTargetFish, which reports groups from index 1 on.
    const float v = school->_spawnSphere * school->_spawnSphereDepth;
    const int groups = v >= 300.0f ? 3 : (v >= 200.0f ? 2 : 1);
    GameManager::Instance()->DeepFishGroupAddMax(groups - 1);
    return groups;
}

// Moves the base position for the second and third group. The first group returns at once, because
// the position is only set when its first school is found. If the sizing school is gone, clearing
// the flag makes the next spawn pick a fresh position.
void GenerationProbability::StartGroup() {
    if (!mInitBasePosition) return;
    SchoolController* school = m_GroupSchool.Get();
    if (!school) {
        mInitBasePosition = false;
        return;
    }
    // The groups of a deep point sit side by side, not on top of each other.
    const eng::Vector3 prev = mBasePosition;
    if (procGroupNum == 1) {
        mBasePosition = school->GetRandomBasePosition();
        // x steps one spawn width towards or past zero: with a width of 20, 4 becomes -16.
        mBasePosition.x = prev.x > 0.0f ? prev.x - school->_spawnSphere : prev.x + school->_spawnSphere;
    } else if (procGroupNum == 2) {
        // This step starts from the second group's position, so x can swing back from -16 to 4; z
        // is therefore shifted as well.
        mBasePosition.x = prev.x > 0.0f ? prev.x - school->_spawnSphere : prev.x + school->_spawnSphere;
        mBasePosition.z =
            prev.z > 0.0f ? prev.z - school->_spawnSphereDepth : prev.z + school->_spawnSphereDepth;
    }
}

// Adds up the weights until the sum reaches the draw. They need not total 100: with 30 and 20, a
// draw of 70 passes 30 and 50, reaches 80 on the second lap and returns index 0. A skip of -1
// excludes nothing.
int GenerationProbability::PickKind(const std::vector<int>& weights, int draw, int skip) {
    bool any = false;
    for (size_t j = 0; j < weights.size(); ++j) any |= int(j) != skip && weights[j] > 0;
    if (!any) return -1;
    int total = 0;
    for (;;) {  // ends: every lap adds at least one positive weight
        for (size_t j = 0; j < weights.size(); ++j) {
            if (int(j) == skip || weights[j] <= 0) continue;
            total += weights[j];
            if (total >= draw) return int(j);
        }
    }
}

// Edits the copied kinds and weights in place, so it must run after they are filled and before a
// kind is picked. A tournament changes the weights but not the fish count, hence its return of 1.
float GenerationProbability::ApplyTargetOverride() {
    using FishType = FishManager::FishType;
    using CourseType = GameManager::CourseType;
    GameManager* gm = GameManager::Instance();
    const Status mode = FishGameState::Mode();
    float mult = 1.0f;
    int target = -1;
    bool surehit = false;
    if (mode == Status::Mission) {
        const FishType kind = gm->GetMissionInformation().targetFishName;
        const CourseType course = gm->getCourseType();
        if (kind == FishType::Any || course == CourseType::LakeAcer) return 1.0f;
        const auto settings = FishSettingParameter::Current();
        const float rate = settings->GetGeneratedNumberRate(int(course), gm->MissionNum());
        if (rate == 1.0f) return 1.0f;
        target = int(kind);
        surehit = settings->IsSurehitGenerated(int(course), gm->MissionNum());
        mult = rate;
    } else if (mode == Status::Tournament) {
        const TournamentDataTbl::TournamentData tournament = gm->GetTournamentData();
        if (tournament.target == FishType::Any || tournament.course == CourseType::LakeAcer) return 1.0f;
        target = int(tournament.target);
    } else {
        return 1.0f;
    }
    std::vector<int>& w = mSpotTargetProbability;
    if (w.empty()) return 1.0f;
    int e = w[0], c = 0;
    for (size_t i = 1; i < w.size(); ++i)
        if (w[i] > e) e = w[i], c = int(i);
    int a = -1, b = 0;
    for (size_t i = 0; i < mSpotTargetFishKind.size(); ++i) {
        if (mSpotTargetFishKind[i] != target) continue;
        b = w[i];
        a = int(i);
        // Once each listed kind is the target, it no longer matters which index is drawn.
        if (surehit)
            for (int& kind : mSpotTargetFishKind) kind = target;
    }
    // A target the point does not list leaves the point as it is; a target that already holds the
    // largest weight keeps its boost.
    if (a < 0) return 1.0f;
    // The target takes the largest weight times the rate, and the former leader gets the target's
    // old weight. With 50, 30, 20, the target last and a rate of 1.5, the result is 20, 30, 75.
    w[size_t(a)] = int(std::trunc(mult * float(e)));
    if (a != c) w[size_t(c)] = b;
    return mode == Status::Mission ? mult : 1.0f;
}

// Returns false when there is no row, the roll gives zero fish or no kind has a weight.
// SetNonTargetFish then ignores mMakeTargetFishNum, which may still hold an earlier group's count.
bool GenerationProbability::SetTargetFish() {
    const auto* row = Row();
    if (!row) return false;
    GameManager* gm = GameManager::Instance();
    const int d = int(mFishInitPositionDepth);
    // Despite its name, the member filled here holds the numbers for whichever depth the point
    // has.
    switch (mFishInitPositionDepth) {
        case FishInitPositionDepth::shallow:
            mSpotFishNumProbabilityShallow = row->mSpotFishNumProbabilityShallow;
            break;
        case FishInitPositionDepth::deep:
            mSpotFishNumProbabilityShallow = row->mSpotFishNumProbabilityDeep;
            break;
        default:
            mSpotFishNumProbabilityShallow = row->mSpotFishNumProbabilityOther;
            break;
    }
    mSpotTargetFishKindNum = row->mSpotTargetFishKindNum;
    // A depth of num (3) is clamped to the entry for other, as the switch above does through its
    // default.
    mSpotFishKindNumProbability = row->mSpotFishKindNumProbability[size_t(d < 3 ? d : 2)];
    // Kinds and weights are cut to the same length, so one index serves both. They are copied
    // afresh for each group, which keeps the target override from building up; the row must hold
    // at least mSpotTargetFishKindNum entries.
    mSpotTargetFishKind.assign(row->mSpotTargetFishKind.begin(),
                               row->mSpotTargetFishKind.begin() + mSpotTargetFishKindNum);
    mSpotTargetProbability.assign(row->mSpotTargetProbability.begin(),
                                  row->mSpotTargetProbability.begin() + mSpotTargetFishKindNum);

    const float mult = ApplyTargetOverride();

    // The index where the running sum passes the draw is the number of fish. With 10, 40, 30, 20
    // and a draw of 55, the sums 10 and 50 fail and 80 passes, giving 2. If no sum passes, the
    // count stays 0.
    const int e = Random::Range(0, 100);
    int f = 0, sum = 0;
    for (int i = 0; i < 4; ++i) {
        sum += mSpotFishNumProbabilityShallow[size_t(i)];
        if (sum > e) {
            f = i;
            break;
        }
    }
    const bool forced = mTutorialForcedFish && FishGameState::Mode() == Status::Tutorial;
    if (forced) f = 3;
    if (f == 0) return false;
    if (procGroupNum >= 1) {
        gm->DeepFishGroupAdd();
        gm->DeepFishAdd(f);
    }
    mMakeTargetFishNum = f;

    int h = 1;
    // One fish cannot be of two kinds, so the second kind is rolled only from two fish up.
    if (f != 1 && mSpotFishKindNumProbability >= Random::Range(0, 100)) h = 2;
    const int m = PickKind(mSpotTargetProbability, Random::Range(0, 100), -1);
    if (m < 0) {
        eng::Log::Error(
            eng::Format("{0}: no target kind has a weight; no target fish", gameObject()->name()));
        return false;
    }
    int o = m;
    if (h == 2) {
        // The first kind is skipped, so the draw shrinks by its weight. With 50, 30, 20 and the
        // first kind at index 0, a draw of 40 passes 30, reaches 50 and gives index 2.
        o = PickKind(mSpotTargetProbability, Random::Range(0, 100 - mSpotTargetProbability[size_t(m)]), m);
        if (o < 0) {
            eng::Log::Error(
                eng::Format("{0}: no second target kind has a weight; one kind", gameObject()->name()));
            h = 1;
            o = m;
        }
    }
    // A fractional product rounds up: 3 fish at a rate of 1.5 make k run while below 4.5, so five
    // passes. Only the second pass uses the second kind.
    for (int k = 0; float(k) < mult * float(f); ++k) {
        const int index = (k == 1 && h == 2) ? o : m;
        const int listed = mSpotTargetFishKind[size_t(index)];
        const int kind = forced ? kSmallMouthBass : listed;
        DebugFishTypeNum(int(gm->getCourseType()), kind);
        SchoolController* school = FindSchool(kind);
        if (!school) {
            eng::Log::Error("GenerationProbability name");
            continue;
        }
        // The first school found sets the base position, and later fish of the group, target or
        // not, reuse it so that they stay together.
        if (!mInitBasePosition) {
            mBasePosition = school->GetRandomBasePosition();
            mInitBasePosition = true;
        }
        const SchoolChild::SizeType size = forced ? SchoolChild::SizeType::Middle : getFiahSize(listed);
        school->SetFishScaleNum(size, mBasePosition, mArea);
    }
    return true;
}

void GenerationProbability::SetNonTargetFish(bool flag) {
    const auto* row = Row();
    if (!row) return;
    GameManager* gm = GameManager::Instance();
    switch (mFishInitPositionDepth) {
        case FishInitPositionDepth::shallow:
            mSpotNonTargetFishNumProbabilityShallow = row->mSpotNonTargetFishNumProbabilityShallow;
            break;
        case FishInitPositionDepth::deep:
            mSpotNonTargetFishNumProbabilityShallow = row->mSpotNonTargetFishNumProbabilityDeep;
            break;
        default:
            mSpotNonTargetFishNumProbabilityShallow = row->mSpotNonTargetFishNumProbabilityOther;
            break;
    }
    mSpotNonTargetFishNumProbability = row->mSpotNonTargetFishNumProbability;
    mSpotNonTargetFishNumProbability2 = row->mSpotNonTargetFishNumProbability2;
    mSpotNonTargetFishKindNum = row->mSpotNonTargetFishKindNum;
    mSpotNonTargetFishKind.assign(row->mSpotNonTargetFishKind.begin(),
                                  row->mSpotNonTargetFishKind.begin() + mSpotNonTargetFishKindNum);
    mSpotNonTargetProbability.assign(row->mSpotNonTargetProbability.begin(),
                                     row->mSpotNonTargetProbability.begin() + mSpotNonTargetFishKindNum);

    const int a = Random::Range(0, 100);
    int n = 0;
    if (flag) {
        // Beside a single target fish there may be 0 to 2 others; beside more, the index is raised
        // by one, giving 1 to 3. With 50, 30, 20 and a draw of 60, the sum 80 passes at index 1,
        // which means 1 or 2 fish.
        const auto& rates =
            mMakeTargetFishNum == 1 ? mSpotNonTargetFishNumProbability : mSpotNonTargetFishNumProbability2;
        int sum = 0, first = -1;
        for (int i = 0; i < 3; ++i) {
            sum += rates[size_t(i)];
            if (sum > a) {
                first = i;
                break;
            }
        }
        if (first >= 0) n = mMakeTargetFishNum == 1 ? first : first + 1;
    } else {
        // Here each entry is compared with the draw by itself, without a running sum: 20, 60, 100
        // and a draw of 45 give 1.
        for (int i = 0; i < 3; ++i) {
            if (mSpotNonTargetFishNumProbabilityShallow[size_t(i)] >= a) {
                n = i;
                break;
            }
        }
    }
    // The foreign rate belongs to the mission being played; other modes keep every other fish.
    float foreign = 1.0f;
    if (FishGameState::Mode() == Status::Mission)
        foreign = FishSettingParameter::Current()->GetForeignGeneratedRate(int(gm->getCourseType()),
                                                                           gm->MissionNum());
    // The cast drops the fraction, so 3 fish at a rate of 0.5 become 1.
    const int count = int(float(n) * foreign);

    int picked = 0;
    for (int i = 0; i < count; ++i) {
        const int b = Random::Range(0, 100);
        int sum = 0, index = -1;
        // Unlike PickKind this makes a single pass, so a draw above the total weight yields no
        // fish for that turn.
        for (size_t k = 0; k < mSpotNonTargetProbability.size(); ++k) {
            sum += mSpotNonTargetProbability[k];
            if (sum >= b) {
                index = int(k);
                break;
            }
        }
        if (index < 0) continue;
        ++picked;
        const int kind = mSpotNonTargetFishKind[size_t(index)];
        DebugFishTypeNum(int(gm->getCourseType()), kind);
        SchoolController* school = FindSchool(kind);
        if (!school) {
            eng::Log::Error("GenerationProbability name");
            continue;
        }
        if (!mInitBasePosition) {
            mBasePosition = school->GetRandomBasePosition();
            mInitBasePosition = true;
        }
        school->SetFishScaleNum(getFiahSize(kind), mBasePosition, mArea);
    }
    if (procGroupNum >= 1) gm->DeepFishAdd(picked);
}

// Walks the four rates of the kind until the sum reaches the draw: 40, 30, 20, 10 and a draw of 65
// give size 1. Small is the fallback for a kind outside the 12 in the table and for rates that end
// below the draw.
SchoolChild::SizeType GenerationProbability::getFiahSize(int kind) {
    const float r = Random::Range(0.0f, 100.0f);
    if (kind < 0 || kind >= 12) {
        eng::Log::Error(eng::Format("GenerationProbability: no size rates for kind {0}", kind));
        return SchoolChild::SizeType::Small;
    }
    float sum = 0.0f;
    for (int s = 0; s < 4; ++s) {
        sum += mSpotFishSizeProbability[size_t(kind * 4 + s)];
        if (sum >= r) return SchoolChild::SizeType(s);
    }
    return SchoolChild::SizeType::Small;
}

// Rolls whether the point stays on, using the percentage for the season; a season outside 0 to 3
// uses entry 0. With 30, a draw of 45 switches the object off.
void GenerationProbability::ActiveFishPoint() {
    GameManager* gm = GameManager::Instance();
    const int s = int(gm->getSeason());
    const int season = s >= 0 && s < 4 ? s : 0;
    if (Random::Range(0, 100) >= m_GenerationProbability[size_t(season)])
        gameObject()->SetActive(false);
    else
        ++gm->CountFishingPointNum;
}

// Both spawn methods call this for each drawn kind before looking up its school. It raises the
// stage count of each of the course's five slots that lists the kind.
void GenerationProbability::DebugFishTypeNum(int course, int kind) {
    if (course < 0 || course >= 6) return;
    GameManager* gm = GameManager::Instance();
    const auto& slots = GameManager::GetFishFlgData()[size_t(course)];
    for (int s = 0; s < 5; ++s)
        if (int(slots[size_t(s)]) == kind) gm->StageFishNum(s);
}

}  // namespace tarn
