/*
 * Serves both monster-fish boards with one class, where mKind picks the backend requests, the
 * profile fields and the local record to read. Listed rows get their count and weight through
 * RowCount and RowWeight, which validity, ties and cell texts share. The player's own figures come
 * from GameManager's local record through OwnCount and OwnWeight.
 */
#include "game/rankings/MonsterRankingGUI.h"

#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/core/types/cTournamentParams.h"
#include "game/online/NCMBEventManager.h"
#include "game/rankings/ProfileBoardRules.h"

namespace tarn {

namespace Rules = LeaderBoardRules;

void MonsterRankingGUI::SendRequests() {
    NCMBEventManager* backend = NCMBEventManager::Instance();
    if (!backend) return;
    if (mKind == 0) {
        backend->GetLMBMonsterData();
        backend->GetLMBMonsterOwnRank();
    } else {
        backend->GetSMBMonsterData();
        backend->GetSMBMonsterOwnRank();
    }
}

// A missing row counts as 0 fish, which MonsterValid rejects.
int MonsterRankingGUI::RowCount(int i) const {
    const cTournamentParams* row = Row(i);
    if (!row) return 0;
    return mKind == 0 ? row->mLMBmonsterNum : row->mSMBmonsterNum;
}

float MonsterRankingGUI::RowWeight(int i) const {
    const cTournamentParams* row = Row(i);
    if (!row) return 0.0f;
    return mKind == 0 ? row->mLMBmaxWeight : row->mSMBmaxWeight;
}

bool MonsterRankingGUI::IsValid(int i) const {
    return Row(i) && ProfileBoardRules::MonsterValid(RowCount(i), RowWeight(i));
}

// Compares the stored grams exactly, not the text shown. Two rows can therefore show the same
// rounded weight and still take different places.
bool MonsterRankingGUI::SamePlace(int i, int j) const {
    return RowCount(i) == RowCount(j) && RowWeight(i) == RowWeight(j);
}

std::vector<LeaderBoardGUI::RowCell> MonsterRankingGUI::RowCells() const {
    return {{"Num", 110, true}, {"MaxWeight", 270, true}, {"MaxWeightUnit", 280, false}};
}

void MonsterRankingGUI::FillCells(eng::GameObject* row, int i) const {
    const bool english = BoardEnglish();
    SetText(row, "Num", std::to_string(RowCount(i)));
    SetText(row, "MaxWeight", Rules::WeightText(RowWeight(i), english));
    SetText(row, "MaxWeightUnit", Rules::WeightUnit(english));
    SetRowName(row, i);
}

int MonsterRankingGUI::OwnCount() const {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->monsterSizeFishing(mKind) : 0;
}

// With no catch of the kind the weight is reported as 0 without asking for the record, so the
// count and the weight both show a dash.
float MonsterRankingGUI::OwnWeight() const {
    GameManager* gm = GameManager::Instance();
    return gm && OwnCount() != 0 ? gm->getMaxWeight(mKind) : 0.0f;
}

// EventPlayerRank is used only when the player is not in the list and has both a count and a
// weight; otherwise the place is unknown, -1.
int MonsterRankingGUI::OwnRank(int listPlace) const {
    if (listPlace >= 0) return listPlace;
    GameManager* gm = GameManager::Instance();
    return gm && OwnCount() != 0 && OwnWeight() != 0.0f ? gm->EventPlayerRank : -1;
}

bool MonsterRankingGUI::OwnHasNoRecord() const {
    // No monster of the kind: the minus sign, even when the player's row is listed.
    return OwnCount() == 0;
}

void MonsterRankingGUI::FillOwnTexts() {
    const bool english = BoardEnglish();
    const int count = OwnCount();
    const float weight = OwnWeight();
    if (mPlayerValue[0]) mPlayerValue[0]->set_text(count == 0 ? Rules::DashText : std::to_string(count));
    if (mPlayerValue[1])
        mPlayerValue[1]->set_text(weight == 0.0f ? Rules::DashText : Rules::WeightText(weight, english));
    // The unit is set even beside a dash. Only slot 1 has one, since slot 0 holds a plain count.
    if (mPlayerUnit[1]) mPlayerUnit[1]->set_text(Rules::WeightUnit(english));
}

}  // namespace tarn
