/*
 * Ranks the player and the rivals of a versus mission or tournament and tells whether the player
 * leads. UpdateMissionRanking picks the count, weight or length family from the goal; Evaluate
 * then measures every participant, sorts the records and writes the ids by place into the
 * GameManager. The result log and the star grading read those places back through getRanking and
 * measure the catches again. The records and both rankings live in the GameManager, so they last
 * from one evaluation to the next.
 */
#include "game/modes/missions/MissionStandings.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/angler/PlayerManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/SceneLookup.h"
#include "game/rivals/NPCInfoTblManager.h"
#include "game/rivals/NPCManager.h"

namespace tarn {

namespace {
using Status = GameManager::GameStatusNum;
using Condition = GameManager::ConditionType;

// What the standings compare of one participant, over the counted catches (of the kind, unless Any).
struct Measures {
    // PlayerMeasures and RivalMeasures fill these fields by position, so a change of order here
    // must be made in both.
    int fishNum = 0;
    float totalWeight = 0;
    float maxWeight = 0;
    float maxLength = 0;
    // Not a sorting key: only the result log uses it.
    float weightOfLongest = 0;
};

Measures PlayerMeasures(FishType kind) {
    Measures m;
    const PlayerManager* pm = ScenePlayerManager();
    // Without a player manager in the scene the player ranks with zeros instead of dropping out of
    // the standings.
    if (!pm) return m;
    if (kind == FishType::Any) {
        m = {pm->getFishNum(), pm->getTotalWeight(), pm->getMaxWeight(), pm->getMaxLength(),
             pm->getMaxWeightOfLength()};
    } else {
        m = {pm->getFishNum(kind), pm->getTotalWeight(kind), pm->getMaxWeight(kind), pm->getMaxLength(kind),
             pm->getMaxWeightOfLength(kind)};
    }
    return m;
}

Measures RivalMeasures(int rival, FishType kind) {
    Measures m;
    const NPCManager* npc = NPCManager::Find();
    if (!npc) return m;
    if (kind == FishType::Any) {
        m = {npc->getFishNum(rival), npc->getTotalWeight(rival), npc->getMaxWeight(rival),
             npc->getMaxLength(rival), npc->getMaxWeightOfLength(rival)};
    } else {
        m = {npc->getFishNum(rival, kind), npc->getTotalWeight(rival, kind), npc->getMaxWeight(rival, kind),
             npc->getMaxLength(rival, kind), npc->getMaxWeightOfLength(rival, kind)};
    }
    return m;
}

// Participant 0 is the player; participant r is rival r - 1.
Measures Of(int id, FishType kind) {
    // This id scheme is shared by the records' index, the stored ranking and the result log.
    return id == 0 ? PlayerMeasures(kind) : RivalMeasures(id - 1, kind);
}

// The record's type selects the overload, which copies the goal's figure and the heaviest fish
// that breaks ties.
void Fill(GameManager::MissionFishNum& r, const Measures& m) {
    r.fishNum = m.fishNum;
    r.weight = m.maxWeight;
}
void Fill(GameManager::MissionFishWeight& r, const Measures& m) {
    r.totalWeight = m.totalWeight;
    r.maxWeight = m.maxWeight;
}
void Fill(GameManager::MissionFishLength& r, const Measures& m) {
    r.length = m.maxLength;
    // Ties in length are broken by the heaviest fish, which need not be the longest one.
    r.weight = m.maxWeight;
}

template <typename Key>
int Compare(Key a, Key b) {
    return a > b ? 1 : a < b ? -1 : 0;
}

// One evaluation of a family: the records are made once an outing, then refreshed in place, sorted
// ascending with a stable sort and reversed. Records equal on both keys therefore swap places at
// every evaluation, which the standings board shows.
template <typename Record, typename Comparer, typename Primary>
bool Evaluate(GameManager& gm, std::vector<Record>& list, int npcNum, FishType kind, Comparer compare,
              Primary primary) {
    if (list.empty()) {
        // One rival makes two records; any other number takes the full cast. The number matters
        // only while the list is empty, so later calls keep the participants of the first.
        const int count = npcNum == 1 ? 2 : GameManager::MissionCharacterNum;
        for (int id = 0; id < count; ++id) {
            Record r;
            r.index = id;
            list.push_back(r);
        }
    }
    // Goes by the record's own index, not its position, because the last evaluation left the list
    // in order of place.
    for (Record& r : list) Fill(r, Of(r.index, kind));
    std::stable_sort(list.begin(), list.end(),
                     [&](const Record& a, const Record& b) { return compare(a, b) < 0; });
    // Puts the best first. Two equal records 0, 1 keep that order in the sort and come out as 1,
    // 0, and the next evaluation turns them back.
    std::reverse(list.begin(), list.end());
    auto& ranking = gm.m_MissionRanking();
    // Bounded by both sizes: with two records, any further places in the ranking keep their old
    // values.
    for (size_t p = 0; p < list.size() && p < ranking.size(); ++p) ranking[p] = list[p].index;
    // The secondary key orders the places but a tie on the goal itself is never a clear.
    return ranking[0] == 0 && list.size() >= 2 && primary(list[0]) != primary(list[1]);
}

// 7 becomes "007"; a number of more than three digits is written whole.
std::string ThreeDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", n);
    return text;
}
}  // namespace

// A positive result means that a is the better one. Five fish with a heaviest of 900 beat five
// with a heaviest of 700, but lose to six of any weight.
int MissionStandings::SortFishNum(const MissionFishNum& a, const MissionFishNum& b) {
    const int c = Compare(a.fishNum, b.fishNum);
    return c != 0 ? c : Compare(a.weight, b.weight);
}
int MissionStandings::SortFishWeight(const MissionFishWeight& a, const MissionFishWeight& b) {
    const int c = Compare(a.totalWeight, b.totalWeight);
    return c != 0 ? c : Compare(a.maxWeight, b.maxWeight);
}
int MissionStandings::SortFishLength(const MissionFishLength& a, const MissionFishLength& b) {
    const int c = Compare(a.length, b.length);
    return c != 0 ? c : Compare(a.weight, b.weight);
}

bool MissionStandings::checkClearFishNum(GameManager& gm, int npcNum, FishType kind) {
    // The last argument is the goal's figure alone: at four fish each the player may stand first
    // by weight, yet this is no clear.
    return Evaluate(gm, gm.mMissionFishNum(), npcNum, kind, SortFishNum,
                    [](const MissionFishNum& r) { return r.fishNum; });
}
bool MissionStandings::checkClearFishWeight(GameManager& gm, int npcNum, FishType kind) {
    return Evaluate(gm, gm.mMissionFishWeight(), npcNum, kind, SortFishWeight,
                    [](const MissionFishWeight& r) { return r.totalWeight; });
}
// Length decides the place and the clear; weight only orders equal lengths.
bool MissionStandings::checkClearFishLength(GameManager& gm, int npcNum, FishType kind) {
    return Evaluate(gm, gm.mMissionFishLength(), npcNum, kind, SortFishLength,
                    [](const MissionFishLength& r) { return r.length; });
}

bool MissionStandings::UpdateMissionRanking(GameManager& gm) {
    const Status status = gm.GameStatus();
    // In any other status both the current and the previous ranking stay as they are.
    if (status != Status::Mission && status != Status::Tournament) return false;
    // Must be copied before an evaluation overwrites the places, so that the two can be compared
    // afterwards. A solo mission gets the copy too, although it is not ranked.
    gm.m_MissionRankingOld() = gm.m_MissionRanking();
    if (status == Status::Mission) {
        const auto mission = gm.GetMissionInformation();
        if (mission.missionType != GameManager::MissionType::VS_Mission) return false;
        // The table allows two rivals at most; the rivals' manager plays no more.
        const int npcNum = std::min(int(mission.npcDataNum.size()), Tarn3Define::NpcMaxNum);
        const FishType kind = mission.targetFishName;
        switch (mission.conditionType) {
            // Races share the family of their plain goal. True means only that the player leads on
            // that figure; no amount to be reached is tested here.
            case Condition::VS_FishNum:
            case Condition::VS_SpeedFishingNum:
                return checkClearFishNum(gm, npcNum, kind);
            // Both weight goals compare the total weight, not the heaviest fish.
            case Condition::VS_MaxWeight:
            case Condition::VS_SpeedFishingWeight:
                return checkClearFishWeight(gm, npcNum, kind);
            case Condition::VS_MaxLength:
            case Condition::VS_SpeedFishingLength:
                return checkClearFishLength(gm, npcNum, kind);
            default:
                return false;
        }
    }
    const auto tournament = gm.GetTournamentData();
    // A tournament has no rival list to count, so it takes the greatest number of rivals.
    const int npcNum = Tarn3Define::NpcMaxNum;
    switch (tournament.condition) {
        case GameManager::TournamentConditionType::FishNum:
            return checkClearFishNum(gm, npcNum, tournament.target);
        case GameManager::TournamentConditionType::TotalWeight:
            return checkClearFishWeight(gm, npcNum, tournament.target);
        case GameManager::TournamentConditionType::MaxLength:
            return checkClearFishLength(gm, npcNum, tournament.target);
    }
    return false;
}

GameManager::VSMissionFishLogStatus MissionStandings::getFishLogStatus(GameManager& gm, int valRank) {
    GameManager::VSMissionFishLogStatus row;
    const auto mission = gm.GetMissionInformation();
    if (gm.GameStatus() != Status::Mission || mission.missionType != GameManager::MissionType::VS_Mission)
        return row;
    // Places run from 0 to ParticipantNum() - 1; anything else returns the empty row.
    if (valRank < 0 || valRank >= gm.ParticipantNum()) {
        eng::Log::Error(eng::Format("MissionStandings: no place {0} in the result log", valRank));
        return row;
    }
    // Read through the filling reader: a log built before any evaluation still names a participant.
    const int id = gm.getRanking(valRank);
    // The minimum weight applies to the fish count alone; the weights and lengths below cover
    // catches under it as well.
    const float minimum = mission.NecessaryWeightGrams(gm.CheckLanguage());
    const FishType kind = mission.targetFishName;
    const bool any = kind == FishType::Any;
    const Measures m = Of(id, kind);
    row.maxLength = m.maxLength;
    // The weight shown beside the longest fish is that fish's own, while maxWeight may come from
    // another one.
    row.weight = m.weightOfLongest;
    row.maxWeight = m.maxWeight;
    row.totalWeight = m.totalWeight;
    if (id == 0) {
        auto& player = gm.PlayerData();
        row.faceIconPass = "icon_character" + ThreeDigits(player.getEquipFace());
        row.clothesIconPass = "icon_character_body" + ThreeDigits(player.getEquipClothes());
        row.name = gm.PlayerName();
        // Counted again with the minimum, since the count in m ignores it. Without a manager the
        // row keeps its default count.
        if (const PlayerManager* pm = ScenePlayerManager())
            row.fishNum = any ? pm->getFishNum(minimum) : pm->getFishNum(kind, minimum);
        row.playerFlag = true;
        return row;
    }
    const int rival = id - 1;
    // The standings can hold more participants than the mission has rivals: id 2 is rival 1 and
    // needs two entries in the list.
    if (rival >= int(mission.npcDataNum.size())) {
        eng::Log::Error(eng::Format("MissionStandings: the mission has no rival {0}", id));
        // A fresh row, because the measures have already been written into the other one.
        return {};
    }
    // The mission names its rival by an actor number, which is looked up in the current course's
    // table for face, clothes and name.
    const int actor = mission.npcDataNum[size_t(rival)].npcActorNum;
    const NPCInfoTbl::NPCInfo& info =
        NPCInfoTblManager::Instance()->GetNPCInfoTbl(int(gm.getCourseType())).getFishInfo(actor);
    row.faceIconPass = "icon_character" + ThreeDigits(info.npcFaceNumber);
    row.clothesIconPass = "icon_character_body" + ThreeDigits(info.npcClothesNumber);
    row.name = info.NpcNamePass;
    if (const NPCManager* npc = NPCManager::Find())
        row.fishNum = any ? npc->getFishNum(rival, minimum) : npc->getFishNum(rival, kind, minimum);
    return row;
}

int MissionStandings::ClearStarNum(GameManager& gm, float minutesLeft) {
    const auto mission = gm.GetMissionInformation();
    const float t0 = float(mission.checkStarTime0), t1 = float(mission.checkStarTime1);
    // t0 is the higher threshold and is tested first. This one accepts an equal measure, while
    // byMore asks for a greater one; neither gives less than one star.
    auto byAtLeast = [&](float measure) { return measure >= t0 ? 3 : measure >= t1 ? 2 : 1; };
    auto byMore = [&](float measure) { return measure > t0 ? 3 : measure > t1 ? 2 : 1; };
    const Condition c = mission.conditionType;
    const bool race = c == Condition::VS_SpeedFishingNum || c == Condition::VS_SpeedFishingWeight ||
                      c == Condition::VS_SpeedFishingLength;
    // Time decides here, so no ranking is needed and the standings are not read.
    if (mission.missionType == GameManager::MissionType::Solo_Mission || race) return byAtLeast(minutesLeft);
    int stars = 0;
    const int runnerUp = gm.getRanking(1);
    // Id 0 at place 1 is the player, which leaves no runner-up to measure against.
    if (runnerUp > 0) {
        const Measures player = Of(0, mission.targetFishName);
        const Measures rival = Of(runnerUp, mission.targetFishName);
        switch (c) {
            case Condition::VS_FishNum:
                // With thresholds 3 and 1, six fish against four give a margin of 2 and so two
                // stars.
                stars = byAtLeast(float(player.fishNum - rival.fishNum));
                break;
            case Condition::VS_MaxWeight:
                // The total weight again, matching the figure that checkClearFishWeight ranks by.
                stars = byMore(player.totalWeight - rival.totalWeight);
                break;
            case Condition::VS_MaxLength:
                stars = byMore(player.maxLength - rival.maxLength);
                break;
            default:
                break;
        }
    }
    // Still zero only if there was no runner-up to measure or the goal is not one of the three
    // above; a small or negative margin already earned one star.
    if (stars == 0)
        eng::Log::Warning(
            eng::Format("MissionStandings: mission {0} was cleared without a grade; it earns one star",
                        gm.MissionNum() + 1));
    return std::max(stars, 1);
}

}  // namespace tarn
