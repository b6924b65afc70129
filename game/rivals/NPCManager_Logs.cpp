// The rivals' catch logs and the standings queries over them.
#include <algorithm>
#include <array>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/angler/CatchLogQueries.h"
#include "game/core/GameManager.h"
#include "game/rivals/NPCManager.h"

namespace tarn {

namespace {
using Condition = GameManager::ConditionType;
}

const std::vector<NPCManager::NPCGetFishList>* NPCManager::Log(int rival) const {
    if (rival >= 0 && size_t(rival) < mNpcGetFishList.size()) return &mNpcGetFishList[size_t(rival)];
    return nullptr;
}

// An unknown rival gives a shared empty log, so the queries below need no index check of their own
// and the returned reference is never dangling at the moment of return.
const std::vector<NPCManager::NPCGetFishList>& NPCManager::GetFishList(int rival) const {
    static const std::vector<NPCGetFishList> kNone;
    const auto* log = Log(rival);
    return log ? *log : kNone;
}

// The catch is logged before the goal is tested, because the goal queries read the log and must
// include this fish. A fish under the mission's weight cannot raise the sign itself, yet it stays
// logged and counts later: with a limit of 500 and a goal of two fish, catches of 400 and then 600
// raise it on the second.
void NPCManager::SetGetFish(int rival, const NPCGetFishList& fish) {
    if (rival < 0 || size_t(rival) >= mNpcGetFishList.size()) {
        eng::Log::Error(eng::Format("NPCManager: no rival {0} to log a catch for", rival));
        return;
    }
    mNpcGetFishList[size_t(rival)].push_back(fish);
    GameManager* gm = GameManager::Instance();
    if (gm->GameStatus() != GameManager::GameStatusNum::Mission) return;
    const auto mission = gm->GetMissionInformation();
    if (mission.missionType != GameManager::MissionType::VS_Mission) return;
    if (fish.weight < float(mission.necessaryFishWeight)) return;
    if (SpeedFishingGoalMet(rival, fish))
        if (eng::GameObject* sign = mMissionFailed.Get()) sign->SetActive(true);
}

// With any fish allowed, the number and length conditions both compare the count of catches, and
// the weight condition compares the total. With a named target, only a catch of that kind can meet
// the goal, and the length condition is never met here. Reaching the goal exactly is enough: a
// fifth fish meets a goal of five.
bool NPCManager::SpeedFishingGoalMet(int rival, const NPCGetFishList& fish) const {
    const auto mission = GameManager::Instance()->GetMissionInformation();
    const Condition c = mission.conditionType;
    if (mission.targetFishName == FishType::Any) {
        if (c == Condition::VS_SpeedFishingNum || c == Condition::VS_SpeedFishingLength)
            return getFishNum(rival) >= mission.necessaryFishNum;
        if (c == Condition::VS_SpeedFishingWeight)
            return getTotalWeight(rival) >=
                   mission.GrossWeightGrams(GameManager::Instance()->CheckLanguage());
        return false;
    }
    if (mission.targetFishName == fish.fishType) {
        if (c == Condition::VS_SpeedFishingWeight)
            return getTotalWeight(rival, fish.fishType) >=
                   mission.GrossWeightGrams(GameManager::Instance()->CheckLanguage());
        if (c == Condition::VS_SpeedFishingNum)
            return getFishNum(rival, fish.fishType) >= mission.necessaryFishNum;
    }
    return false;
}

namespace {
// A rival's log counts every catch (of the kind, when given).
struct RivalLogKind {
    // Null means every kind. Otherwise it points at the calling query's own parameter, so the
    // filter must not outlive that call.
    const FishType* kind = nullptr;
    bool operator()(const NPCManager::NPCGetFishList& f) const { return CatchLogQueries::OfKind{kind}(f); }
};
struct RivalLogKindOf {
    float least;  // grams
    const FishType* kind = nullptr;
    bool operator()(const NPCManager::NPCGetFishList& f) const {
        // The limit is inclusive: a fish of exactly the least weight counts.
        return RivalLogKind{kind}(f) && f.weight >= least;
    }
};
using RivalLogEntry = NPCManager::NPCGetFishList;
// HeaviestThree takes no count, so this stops the constant from being changed without it.
static_assert(NPCManager::MaxLoopTop3 == 3, "the three heaviest");
}  // namespace

int NPCManager::getFishNum(int rival) const {
    return CatchLogQueries::Count(GetFishList(rival), RivalLogKind{});
}
int NPCManager::getFishNum(int rival, FishType kind) const {
    return CatchLogQueries::Count(GetFishList(rival), RivalLogKind{&kind});
}
int NPCManager::getFishNum(int rival, FishType kind, float weight) const {
    return CatchLogQueries::Count(GetFishList(rival), RivalLogKindOf{weight, &kind});
}
int NPCManager::getFishNum(int rival, float weight) const {
    return CatchLogQueries::Count(GetFishList(rival), RivalLogKindOf{weight});
}

float NPCManager::getTotalWeight(int rival) const {
    return CatchLogQueries::TotalWeight(GetFishList(rival), RivalLogKind{});
}
float NPCManager::getTotalWeight(int rival, FishType kind) const {
    return CatchLogQueries::TotalWeight(GetFishList(rival), RivalLogKind{&kind});
}
// The first three in the log's order, not the heaviest three.
float NPCManager::getTotalWeightTop3(int rival) const {
    // The result depends on the log's current order, which getTournamentTotalWeightTop3 changes.
    return CatchLogQueries::TotalWeight(GetFishList(rival), RivalLogKind{}, MaxLoopTop3);
}
float NPCManager::getTotalWeightTop3(int rival, FishType kind) const {
    return CatchLogQueries::TotalWeight(GetFishList(rival), RivalLogKind{&kind}, MaxLoopTop3);
}

float NPCManager::getMaxWeight(int rival) const {
    // The member pointer selects the field to compare, so the weight and length queries share one
    // helper.
    return CatchLogQueries::Best(GetFishList(rival), RivalLogKind{}, &RivalLogEntry::weight);
}
float NPCManager::getMaxWeight(int rival, FishType kind) const {
    return CatchLogQueries::Best(GetFishList(rival), RivalLogKind{&kind}, &RivalLogEntry::weight);
}
float NPCManager::getMaxLength(int rival) const {
    return CatchLogQueries::Best(GetFishList(rival), RivalLogKind{}, &RivalLogEntry::length);
}
float NPCManager::getMaxLength(int rival, FishType kind) const {
    return CatchLogQueries::Best(GetFishList(rival), RivalLogKind{&kind}, &RivalLogEntry::length);
}
float NPCManager::getMaxWeightOfLength(int rival) const {
    // This is the weight of the longest fish, which need not be the heaviest: with a 900 g fish of
    // length 40 and an 800 g fish of length 45 it gives 800.
    return CatchLogQueries::WeightOfLongest(GetFishList(rival), RivalLogKind{});
}
float NPCManager::getMaxWeightOfLength(int rival, FishType kind) const {
    return CatchLogQueries::WeightOfLongest(GetFishList(rival), RivalLogKind{&kind});
}

float NPCManager::getTournamentTotalWeightTop3(int rival) {
    return getTournamentTotalWeightTop3(rival, FishType::Any);
}

// Not const, because it sorts the log itself, and anyone holding GetFishList's reference sees the
// new order. For catches of 300, 900, 500 and 800 the tournament total is 2200; getTotalWeightTop3
// gives 1700 before this call and 2200 after it. Equal weights keep their order, and a later catch
// sits at the end until the next call. Any becomes a null kind so that the filter accepts every
// fish.
float NPCManager::getTournamentTotalWeightTop3(int rival, FishType kind) {
    if (rival < 0 || size_t(rival) >= mNpcGetFishList.size()) return 0;
    auto& log = mNpcGetFishList[size_t(rival)];
    // The log keeps the heaviest-first order afterwards; Any stands for every kind here.
    std::stable_sort(log.begin(), log.end(),
                     [](const RivalLogEntry& a, const RivalLogEntry& b) { return a.weight > b.weight; });
    return CatchLogQueries::HeaviestThree(log, RivalLogKind{kind == FishType::Any ? nullptr : &kind});
}

}  // namespace tarn
