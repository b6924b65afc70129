/*
 * Shows the trophy board from one packed number per row: the same number decides whether a row
 * counts, whether two rows tie, and which three counts are printed. The player's own line does not
 * come from a row but from the sums the game manager holds. Opening and closing both settle the
 * return screen first, because the base class works from mReturnTo.
 */
#include "game/rankings/TrophyRankingGUI.h"

#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/types/cTournamentParams.h"
#include "game/online/NCMBEventManager.h"
#include "game/rankings/ProfileBoardRules.h"

namespace tarn {

namespace Rules = LeaderBoardRules;
namespace Values = ProfileBoardRules;

namespace {
int64_t OwnTrophyTotal() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return 0;
    return Values::TrophyTotal(gm->getSumGoldTrophy(), gm->getSumSilverTrophy(), gm->getSumBronzeTrophy());
}
}  // namespace

void TrophyRankingGUI::OpenTrophyRanking(OpenType openType) {
    PickReturn();
    BeginOpen(openType, 0);
}

// mReturnTo is overwritten at the end, so the first opener seen is kept in mIndexReturn and never
// replaced. Without that copy, one visit in the tournament mode would leave the lobby as the only
// known target and the index could not be restored. An unset lobby falls back to the index.
void TrophyRankingGUI::PickReturn() {
    // The index's own opener is kept; the lobby stands in for it in the tournament mode.
    if (!mIndexReturn && mReturnTo) mIndexReturn = mReturnTo;
    GameManager* gm = GameManager::Instance();
    const bool tournament = gm && gm->GameStatus() == GameManager::GameStatusNum::Tournament;
    mReturnTo = tournament && m_TournamentGUI ? m_TournamentGUI : mIndexReturn;
}

// The target is picked again here, as the game status may have changed since the board was opened.
void TrophyRankingGUI::closeRectangle() {
    PickReturn();
    LeaderBoardGUI::closeRectangle();
}

void TrophyRankingGUI::SendRequests() {
    NCMBEventManager* backend = NCMBEventManager::Instance();
    if (!backend) return;
    backend->GetTrophyData();
    backend->GetTrophyOwnRank();
}

bool TrophyRankingGUI::IsValid(int i) const {
    const cTournamentParams* row = Row(i);
    return row && Values::TrophyValid(row->mTournamentAllTrophyNum);
}

// Equal packed numbers unpack to equal counts, so comparing them is enough. A missing row ties
// with nothing.
bool TrophyRankingGUI::SamePlace(int i, int j) const {
    const cTournamentParams* a = Row(i);
    const cTournamentParams* b = Row(j);
    return a && b && a->mTournamentAllTrophyNum == b->mTournamentAllTrophyNum;
}

std::vector<LeaderBoardGUI::RowCell> TrophyRankingGUI::RowCells() const {
    return {{"GoldTrophyNum", 110, true}, {"SilverTrophyNum", 200, true}, {"BronzeTrophyNum", 290, true}};
}

void TrophyRankingGUI::FillCells(eng::GameObject* row, int i) const {
    const cTournamentParams* data = Row(i);
    if (!data) return;
    const Values::Trophies t = Values::DecodeTrophy(data->mTournamentAllTrophyNum);
    SetText(row, "GoldTrophyNum", std::to_string(t.gold));
    SetText(row, "SilverTrophyNum", std::to_string(t.silver));
    SetText(row, "BronzeTrophyNum", std::to_string(t.bronze));
    SetRowName(row, i);
}

// A place found in the list wins, 0 included; a negative one means not listed and falls back to
// the game manager's rank.
int TrophyRankingGUI::OwnRank(int listPlace) const {
    GameManager* gm = GameManager::Instance();
    if (listPlace >= 0) return listPlace;
    return gm ? gm->EventPlayerRank : -1;
}

bool TrophyRankingGUI::OwnHasNoRecord() const {
    return OwnTrophyTotal() == 0;
}

// The dash replaces all three values together. With any record, a zero count is printed as 0.
void TrophyRankingGUI::FillOwnTexts() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const bool none = OwnHasNoRecord();
    const int sums[3] = {gm->getSumGoldTrophy(), gm->getSumSilverTrophy(), gm->getSumBronzeTrophy()};
    for (size_t i = 0; i < 3; ++i) {
        if (eng::SpriteText* text = mPlayerValue[i].Get())
            text->set_text(none ? Rules::DashText : std::to_string(sums[i]));
    }
}

}  // namespace tarn
