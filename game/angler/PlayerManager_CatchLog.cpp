/*
 * Keeps the outing's catch log and answers questions about it: a landed fish is appended, the log
 * is put newest first, and the mission or tournament standings are then updated. Counts, totals
 * and bests run through CatchLogQueries with a keeper predicate, so a fish without smallOrMore
 * stays in the log but adds nothing to them. The order of the log is shared state: the time sort
 * and the top-three sort both rewrite it in place, and the last one run decides what later readers
 * meet. The kinds caught live apart from the log, in a flag array that setFishKind fills.
 */
#include <algorithm>

#include "game/angler/CatchLogQueries.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/debug/DebugManager.h"

namespace tarn {

namespace {
using PlayerLogEntry = PlayerManager::PlayerGetFishList;
// The player's log counts keepers only (of the kind, when given).
struct PlayerLogKeeper {
    // Points at the caller's own variable and not at a copy, so a predicate must not outlive the
    // call that built it. Null sets no limit on the kind.
    const FishType* kind = nullptr;
    bool operator()(const PlayerLogEntry& e) const {
        return e.smallOrMore && CatchLogQueries::OfKind{kind}(e);
    }
};
// The weight limit is inclusive: with least at 1000, a keeper of exactly 1000 g passes and one of
// 999 g does not.
struct PlayerLogKeeperOf {
    float least;  // grams
    const FishType* kind = nullptr;
    bool operator()(const PlayerLogEntry& e) const { return PlayerLogKeeper{kind}(e) && e.weight >= least; }
};
// Ties the header's constant to the query that adds up three fish; changing the constant alone
// stops the build.
static_assert(PlayerManager::MaxLoopTop3 == 3, "the three heaviest");
}  // namespace

// The first angler stays registered. The log is cleared here, while the kind flags and the combo
// keep their values.
void PlayerManager::RegisterPlayer(tarn::Player* player) {
    if (!player || m_Player) return;
    m_Player = player;
    mPlayerGetFishList.clear();
}

void PlayerManager::SetGetFish(const PlayerGetFishList& entry) {
    mPlayerGetFishList.push_back(entry);
    sortFishLog();
    // The standings of a versus mission or a tournament follow every catch; the log does not need
    // the judgment.
    if (GameManager::IsAlive()) GameManager::Instance()->UpdateMissionRanking();
}

// Sorts on every call, which also undoes the heaviest-first order left by Top3. The reference is
// to the member itself, so a later catch or sort can move entries under a held index or pointer.
std::vector<PlayerManager::PlayerGetFishList>& PlayerManager::getFishList() {
    sortFishLog();
    return mPlayerGetFishList;
}

// Entries of equal time come out in the reverse of the order they went in with: A then B, both at
// time 10, end as B, A.
void PlayerManager::sortFishLog() {
    std::stable_sort(
        mPlayerGetFishList.begin(), mPlayerGetFishList.end(),
        [](const PlayerLogEntry& a, const PlayerLogEntry& b) { return a.gameTime < b.gameTime; });
    std::reverse(mPlayerGetFishList.begin(), mPlayerGetFishList.end());
}

// A repeated kind sets the same flag again, so getFishKindNum counts distinct kinds and not fish.
void PlayerManager::setFishKind(int type) {
    if (type >= 0 && type < FishKindNum)
        mGetFishKindFlag[size_t(type)] = true;
    else
        DebugManager::DebugLog("getFishKind  " + std::to_string(type));
}

// The two modes treat bass differently: with LargeMouthBass as the target, a SmallMouthBass counts
// in a tournament but not in a mission, where the kind must match exactly.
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
        // The other modes ask for no kind, so any fish fits.
        default:
            return true;
    }
}

int PlayerManager::getFishNum() const {
    return CatchLogQueries::Count(mPlayerGetFishList, PlayerLogKeeper{});
}
int PlayerManager::getFishNum(float valWeight) const {
    return CatchLogQueries::Count(mPlayerGetFishList, PlayerLogKeeperOf{valWeight});
}
int PlayerManager::getFishNum(FishType type) const {
    return CatchLogQueries::Count(mPlayerGetFishList, PlayerLogKeeper{&type});
}
int PlayerManager::getFishNum(FishType type, float valWeight) const {
    return CatchLogQueries::Count(mPlayerGetFishList, PlayerLogKeeperOf{valWeight, &type});
}

float PlayerManager::getTotalWeight() const {
    return CatchLogQueries::TotalWeight(mPlayerGetFishList, PlayerLogKeeper{});
}
float PlayerManager::getTotalWeight(FishType type) const {
    return CatchLogQueries::TotalWeight(mPlayerGetFishList, PlayerLogKeeper{&type});
}

// Reads the flags and not the log, so the result stays within 0 to FishKindNum however many fish
// are logged.
int PlayerManager::getFishKindNum() const {
    return int(std::count(mGetFishKindFlag.begin(), mGetFishKindFlag.end(), true));
}

// The member pointer picks the field to compare, so one query serves both weight and length.
float PlayerManager::getMaxWeight() const {
    return CatchLogQueries::Best(mPlayerGetFishList, PlayerLogKeeper{}, &PlayerLogEntry::weight);
}
float PlayerManager::getMaxWeight(FishType type) const {
    return CatchLogQueries::Best(mPlayerGetFishList, PlayerLogKeeper{&type}, &PlayerLogEntry::weight);
}
float PlayerManager::getMaxLength() const {
    return CatchLogQueries::Best(mPlayerGetFishList, PlayerLogKeeper{}, &PlayerLogEntry::length);
}
float PlayerManager::getMaxLength(FishType type) const {
    return CatchLogQueries::Best(mPlayerGetFishList, PlayerLogKeeper{&type}, &PlayerLogEntry::length);
}
// The weight of the first longest keeper in the log's current order.
float PlayerManager::getMaxWeightOfLength() const {
    return CatchLogQueries::WeightOfLongest(mPlayerGetFishList, PlayerLogKeeper{});
}
// The last sort settles a tie: of two 50 cm keepers weighing 2000 g and 1800 g, the heavier is
// first after Top3, the newer after a time sort.
float PlayerManager::getMaxWeightOfLength(FishType type) const {
    return CatchLogQueries::WeightOfLongest(mPlayerGetFishList, PlayerLogKeeper{&type});
}

// Sorts the whole log, other kinds and fish that are no keepers included; the predicate leaves
// those out of the sum. Keepers of 900, 2500, 1200 and 1800 g become 2500, 1800, 1200, 900 and
// give 5500 g.
float PlayerManager::Top3(const FishType* type) {
    // The log keeps the heaviest-first order afterwards.
    std::stable_sort(mPlayerGetFishList.begin(), mPlayerGetFishList.end(),
                     [](const PlayerLogEntry& a, const PlayerLogEntry& b) { return a.weight < b.weight; });
    std::reverse(mPlayerGetFishList.begin(), mPlayerGetFishList.end());
    return CatchLogQueries::HeaviestThree(mPlayerGetFishList, PlayerLogKeeper{type});
}
float PlayerManager::getTournamentTotalWeightTop3() {
    return Top3(nullptr);
}
// The address of the parameter stays valid because Top3 finishes with it before this call returns.
float PlayerManager::getTournamentTotalWeightTop3(FishType type) {
    return Top3(&type);
}

}  // namespace tarn
