#include <algorithm>

#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/debug/DebugManager.h"

namespace tarn {

namespace {
using Entry = PlayerManager::PlayerGetFishList;
bool Counts(const Entry& e, const FishType* type) {
    return e.smallOrMore && (!type || e.fishType == *type);
}
// The largest value of one field over the keepers (of the kind, when given); 0 for none.
float Best(const std::vector<Entry>& log, const FishType* type, float Entry::*field) {
    float best = 0;
    for (const Entry& e : log)
        if (Counts(e, type) && e.*field > best) best = e.*field;
    return best;
}
}  // namespace

void PlayerManager::RegisterPlayer(tarn::Player* player) {
    if (!player || m_Player) return;
    m_Player = player;
    mPlayerGetFishList.clear();
}

void PlayerManager::SetGetFish(const PlayerGetFishList& entry) {
    mPlayerGetFishList.push_back(entry);
    sortFishLog();
    // Every landing may change who leads a versus mission or a tournament.
    GameManager::Instance()->UpdateMissionRanking();
}

std::vector<PlayerManager::PlayerGetFishList>& PlayerManager::getFishList() {
    sortFishLog();
    return mPlayerGetFishList;
}

void PlayerManager::sortFishLog() {
    std::stable_sort(mPlayerGetFishList.begin(), mPlayerGetFishList.end(),
                     [](const Entry& a, const Entry& b) { return a.gameTime < b.gameTime; });
    std::reverse(mPlayerGetFishList.begin(), mPlayerGetFishList.end());
}

void PlayerManager::setFishKind(int type) {
    if (type >= 0 && type < FishKindNum)
        mGetFishKindFlag[size_t(type)] = true;
    else
        DebugManager::DebugLog("getFishKind  " + std::to_string(type));
}

bool PlayerManager::IsDesignationKind(FishType type) {
    GameManager* gm = GameManager::Instance();
    switch (gm->GameStatus()) {
        case GameManager::GameStatusNum::Mission: {
            const FishType target = gm->GetMissionInformation().targetFishName;
            return target == FishType::Any || target == type;
        }
        case GameManager::GameStatusNum::Tournament: {
            const FishType target = gm->GetTournamentData().target;
            if (target == FishType::Any) return true;
            if (target == FishType::LargeMouthBass || target == FishType::SmallMouthBass)
                return type == FishType::LargeMouthBass || type == FishType::SmallMouthBass;
            return target == type;
        }
        default:
            return true;
    }
}

int PlayerManager::getFishNum() const {
    return int(std::count_if(mPlayerGetFishList.begin(), mPlayerGetFishList.end(),
                             [](const Entry& e) { return e.smallOrMore; }));
}
int PlayerManager::getFishNum(float valWeight) const {
    return int(std::count_if(mPlayerGetFishList.begin(), mPlayerGetFishList.end(),
                             [&](const Entry& e) { return e.smallOrMore && e.weight >= valWeight; }));
}
int PlayerManager::getFishNum(FishType type) const {
    return int(std::count_if(mPlayerGetFishList.begin(), mPlayerGetFishList.end(),
                             [&](const Entry& e) { return Counts(e, &type); }));
}
int PlayerManager::getFishNum(FishType type, float valWeight) const {
    return int(std::count_if(mPlayerGetFishList.begin(), mPlayerGetFishList.end(),
                             [&](const Entry& e) { return Counts(e, &type) && e.weight >= valWeight; }));
}

float PlayerManager::getTotalWeight() const {
    float sum = 0;
    for (const Entry& e : mPlayerGetFishList)
        if (Counts(e, nullptr)) sum += e.weight;
    return sum;
}
float PlayerManager::getTotalWeight(FishType type) const {
    float sum = 0;
    for (const Entry& e : mPlayerGetFishList)
        if (Counts(e, &type)) sum += e.weight;
    return sum;
}

int PlayerManager::getFishKindNum() const {
    return int(std::count(mGetFishKindFlag.begin(), mGetFishKindFlag.end(), true));
}

float PlayerManager::getMaxWeight() const {
    return Best(mPlayerGetFishList, nullptr, &Entry::weight);
}
float PlayerManager::getMaxWeight(FishType type) const {
    return Best(mPlayerGetFishList, &type, &Entry::weight);
}
float PlayerManager::getMaxLength() const {
    return Best(mPlayerGetFishList, nullptr, &Entry::length);
}
float PlayerManager::getMaxLength(FishType type) const {
    return Best(mPlayerGetFishList, &type, &Entry::length);
}
// The weight of the first longest keeper in the log's current order.
float PlayerManager::getMaxWeightOfLength() const {
    float length = 0, weight = 0;
    for (const Entry& e : mPlayerGetFishList)
        if (Counts(e, nullptr) && e.length > length) length = e.length, weight = e.weight;
    return weight;
}
float PlayerManager::getMaxWeightOfLength(FishType type) const {
    float length = 0, weight = 0;
    for (const Entry& e : mPlayerGetFishList)
        if (Counts(e, &type) && e.length > length) length = e.length, weight = e.weight;
    return weight;
}

float PlayerManager::Top3(const FishType* type) {
    std::stable_sort(mPlayerGetFishList.begin(), mPlayerGetFishList.end(),
                     [](const Entry& a, const Entry& b) { return a.weight < b.weight; });
    std::reverse(mPlayerGetFishList.begin(), mPlayerGetFishList.end());
    std::array<float, MaxLoopTop3> slots{};
    for (const Entry& e : mPlayerGetFishList) {
        if (!Counts(e, type)) continue;
        for (float& slot : slots)
            if (slot < e.weight) {
                slot = e.weight;
                break;
            }
    }
    return slots[0] + slots[1] + slots[2];
}
float PlayerManager::getTournamentTotalWeightTop3() {
    return Top3(nullptr);
}
float PlayerManager::getTournamentTotalWeightTop3(FishType type) {
    return Top3(&type);
}

}  // namespace tarn
