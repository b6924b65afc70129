// The standings of versus missions and tournaments as the game manager answers them; the rules that
// order the participants are the missions' own.
#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/modes/missions/MissionStandings.h"

namespace tarn {

namespace {
// Before the first evaluation readers see the player first: each unplaced slot of the outing's
// participants holds its own place.
std::array<int, GameManager::MissionCharacterNum>& FillUnplaced(
    std::array<int, GameManager::MissionCharacterNum>& slots, int participants) {
    // A slot that already holds a character is left alone. With four slots all at -1 and three
    // participants the row becomes 0, 1, 2, -1: the slot past the last participant keeps its
    // marker. The second test on p keeps the loop inside the row however many participants are
    // passed.
    for (int p = 0; p < participants && p < int(slots.size()); ++p)
        if (slots[size_t(p)] == -1) slots[size_t(p)] = p;
    // The caller gets the row it passed in, not a copy, so the filled places stay stored after the
    // first read.
    return slots;
}
}  // namespace

// Counts the player as well as the rivals, hence the + 1. Outside a mission the number of rivals
// is fixed at NpcMaxNum; in a mission it is the length of the mission's rival list, cut off at
// NpcMaxNum, so an empty list gives 1, the player alone.
int GameManager::ParticipantNum() const {
    if (m_GameStatus != GameStatusNum::Mission) return Tarn3Define::NpcMaxNum + 1;
    return std::min(int(m_MissionInformation.npcDataNum.size()), Tarn3Define::NpcMaxNum) + 1;
}

bool GameManager::UpdateMissionRanking() {
    return MissionStandings::UpdateMissionRanking(*this);
}
bool GameManager::checkClearFishNum(int npcNum) {
    return MissionStandings::checkClearFishNum(*this, npcNum);
}
bool GameManager::checkClearFishNum(int npcNum, FishType fishType) {
    return MissionStandings::checkClearFishNum(*this, npcNum, fishType);
}
bool GameManager::checkClearFishWeight(int npcNum) {
    return MissionStandings::checkClearFishWeight(*this, npcNum);
}
bool GameManager::checkClearFishWeight(int npcNum, FishType fishType) {
    return MissionStandings::checkClearFishWeight(*this, npcNum, fishType);
}
bool GameManager::checkClearFishLength(int npcNum) {
    return MissionStandings::checkClearFishLength(*this, npcNum);
}
bool GameManager::checkClearFishLength(int npcNum, FishType fishType) {
    return MissionStandings::checkClearFishLength(*this, npcNum, fishType);
}

// Reading has a side effect: it writes places into slots still at -1. Code that must see whether
// an evaluation has taken place cannot tell from this result.
std::array<int, GameManager::MissionCharacterNum>& GameManager::getRanking() {
    return FillUnplaced(mMissionRanking, ParticipantNum());
}
// The index is a place counted from 0, and the result is the character holding it. A place inside
// the row but past the last participant can still give -1, without the log line.
int GameManager::getRanking(int index) {
    if (index < 0 || index >= MissionCharacterNum) {
        eng::Log::Error("GameManager.getRanking: no place " + std::to_string(index));
        return -1;
    }
    return getRanking()[size_t(index)];
}
std::array<int, GameManager::MissionCharacterNum>& GameManager::getRankingOld() {
    return FillUnplaced(mMissionRankingOld, ParticipantNum());
}
int GameManager::getRankingOld(int index) {
    if (index < 0 || index >= MissionCharacterNum) {
        eng::Log::Error("GameManager.getRankingOld: no place " + std::to_string(index));
        return -1;
    }
    return getRankingOld()[size_t(index)];
}

// The reverse of getRanking(int): it searches the places for the character. With places 2, 0, 1
// character 1 gives 2. A character found in no place gives 0, the same number as the first place.
int GameManager::getCharacterRanking(int character) {
    const int n = ParticipantNum();
    const auto& slots = getRanking();
    for (int p = 0; p < n && p < MissionCharacterNum; ++p)
        if (slots[size_t(p)] == character) return p;
    eng::Log::Debug("getCharacterRanking");
    return 0;
}

GameManager::VSMissionFishLogStatus GameManager::getFishLogStatus(int valRank) {
    return MissionStandings::getFishLogStatus(*this, valRank);
}

// Puts back the -1 that FillUnplaced looks for, so the next read starts again from the default
// order. LoadGameToTitle calls this on the way to the main menu.
void GameManager::InitRankArray() {
    mMissionRanking.fill(-1);
    mMissionRankingOld.fill(-1);
    mMissionFishNumList.clear();
    mMissionFishWeightList.clear();
    mMissionFishLengthList.clear();
}

}  // namespace tarn
