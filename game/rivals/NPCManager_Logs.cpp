// The rivals' catch logs and the standings queries over them.
#include <algorithm>
#include <array>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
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

const std::vector<NPCManager::NPCGetFishList>& NPCManager::GetFishList(int rival) const {
    static const std::vector<NPCGetFishList> kNone;
    const auto* log = Log(rival);
    return log ? *log : kNone;
}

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

int NPCManager::getFishNum(int rival) const {
    return int(GetFishList(rival).size());
}
int NPCManager::getFishNum(int rival, FishType kind) const {
    const auto& log = GetFishList(rival);
    return int(
        std::count_if(log.begin(), log.end(), [&](const NPCGetFishList& f) { return f.fishType == kind; }));
}
int NPCManager::getFishNum(int rival, FishType kind, float weight) const {
    const auto& log = GetFishList(rival);
    return int(std::count_if(log.begin(), log.end(), [&](const NPCGetFishList& f) {
        return f.fishType == kind && f.weight >= weight;
    }));
}
int NPCManager::getFishNum(int rival, float weight) const {
    const auto& log = GetFishList(rival);
    return int(
        std::count_if(log.begin(), log.end(), [&](const NPCGetFishList& f) { return f.weight >= weight; }));
}

namespace {
template <typename Pred>
float SumWeights(const std::vector<NPCManager::NPCGetFishList>& log, Pred keep, size_t most) {
    float sum = 0;
    size_t n = 0;
    for (const auto& f : log) {
        if (n >= most) break;
        if (!keep(f)) continue;
        sum += f.weight;
        ++n;
    }
    return sum;
}
const auto kAll = [](const NPCManager::NPCGetFishList&) { return true; };
}  // namespace

float NPCManager::getTotalWeight(int rival) const {
    return SumWeights(GetFishList(rival), kAll, SIZE_MAX);
}
float NPCManager::getTotalWeight(int rival, FishType kind) const {
    return SumWeights(
        GetFishList(rival), [&](const NPCGetFishList& f) { return f.fishType == kind; }, SIZE_MAX);
}
float NPCManager::getTotalWeightTop3(int rival) const {
    return SumWeights(GetFishList(rival), kAll, MaxLoopTop3);
}
float NPCManager::getTotalWeightTop3(int rival, FishType kind) const {
    return SumWeights(
        GetFishList(rival), [&](const NPCGetFishList& f) { return f.fishType == kind; }, MaxLoopTop3);
}

float NPCManager::getMaxWeight(int rival) const {
    float best = 0;
    for (const auto& f : GetFishList(rival)) best = std::max(best, f.weight);
    return best;
}
float NPCManager::getMaxWeight(int rival, FishType kind) const {
    float best = 0;
    for (const auto& f : GetFishList(rival))
        if (f.fishType == kind) best = std::max(best, f.weight);
    return best;
}
float NPCManager::getMaxLength(int rival) const {
    float best = 0;
    for (const auto& f : GetFishList(rival)) best = std::max(best, f.length);
    return best;
}
float NPCManager::getMaxLength(int rival, FishType kind) const {
    float best = 0;
    for (const auto& f : GetFishList(rival))
        if (f.fishType == kind) best = std::max(best, f.length);
    return best;
}
float NPCManager::getMaxWeightOfLength(int rival) const {
    float length = 0, weight = 0;
    for (const auto& f : GetFishList(rival))
        if (f.length > length) length = f.length, weight = f.weight;
    return weight;
}
float NPCManager::getMaxWeightOfLength(int rival, FishType kind) const {
    float length = 0, weight = 0;
    for (const auto& f : GetFishList(rival))
        if (f.fishType == kind && f.length > length) length = f.length, weight = f.weight;
    return weight;
}

float NPCManager::getTournamentTotalWeightTop3(int rival) {
    return getTournamentTotalWeightTop3(rival, FishType::Any);
}

float NPCManager::getTournamentTotalWeightTop3(int rival, FishType kind) {
    if (rival < 0 || size_t(rival) >= mNpcGetFishList.size()) return 0;
    auto& log = mNpcGetFishList[size_t(rival)];
    std::stable_sort(log.begin(), log.end(),
                     [](const NPCGetFishList& a, const NPCGetFishList& b) { return a.weight > b.weight; });
    std::array<float, MaxLoopTop3> slots{};
    for (const auto& f : log) {
        if (kind != FishType::Any && f.fishType != kind) continue;
        for (float& s : slots)
            if (s < f.weight) {
                s = f.weight;
                break;
            }
    }
    return slots[0] + slots[1] + slots[2];
}

}  // namespace tarn
