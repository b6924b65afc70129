/*
 * Fills the shared leaderboard screen with mission points and clears taken from the listed
 * profiles. SendRequests asks the backend for the list and the own place, and the row methods then
 * read what GameManager holds through Row, which checks the index. The own texts and the test for
 * an own record use GameManager's local mission totals instead, so they do not depend on the
 * player being listed.
 */
#include "game/rankings/MissionRankingGUI.h"

#include <algorithm>

#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/core/types/cTournamentParams.h"
#include "game/online/NCMBEventManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace Rules = LeaderBoardRules;

// This board has no event day, so 0 goes where the tournament boards pass theirs.
void MissionRankingGUI::OpenMissionRanking(OpenType openType) {
    BeginOpen(openType, 0);
}

void MissionRankingGUI::SendRequests() {
    NCMBEventManager* backend = NCMBEventManager::Instance();
    if (!backend) return;
    backend->GetMissionClearProfileData();
    backend->GetMissionClearOwnRank();
}

// Gives null outside 0..24, so the own index 25 has no row here. A slot in range can also hold
// null, and callers test for it.
const cTournamentParams* MissionRankingGUI::Row(int i) const {
    GameManager* gm = GameManager::Instance();
    if (!gm || i < 0 || i >= Rules::RowNum) return nullptr;
    return gm->SelectProfile()[size_t(i)].get();
}

int MissionRankingGUI::Received() const {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->RankingCount : 0;
}

bool MissionRankingGUI::IsValid(int i) const {
    const cTournamentParams* row = Row(i);
    return row && Rules::MissionValid(row->mMissionTotalPoint, row->mMissionTotalClearNum);
}

// Both values must match: 120 points with 8 clears does not tie 120 points with 7.
bool MissionRankingGUI::SamePlace(int i, int j) const {
    const cTournamentParams* a = Row(i);
    const cTournamentParams* b = Row(j);
    return a && b && a->mMissionTotalPoint == b->mMissionTotalPoint &&
           a->mMissionTotalClearNum == b->mMissionTotalClearNum;
}

std::vector<LeaderBoardGUI::RowCell> MissionRankingGUI::RowCells() const {
    return {{"TotalPoint", 150, true}, {"TotalClear", 300, true}};
}

void MissionRankingGUI::FillCells(eng::GameObject* row, int i) const {
    const cTournamentParams* data = Row(i);
    if (!data) return;
    SetText(row, "TotalPoint", std::to_string(data->mMissionTotalPoint));
    SetText(row, "TotalClear", std::to_string(data->mMissionTotalClearNum));
    SetText(row, "Name", data->mName.value_or(""));
}

int MissionRankingGUI::RowFace(int i) const {
    const cTournamentParams* row = Row(i);
    return row ? row->mAvatarID : 0;
}

int MissionRankingGUI::RowClothes(int i) const {
    const cTournamentParams* row = Row(i);
    return row ? row->mAvatarClothes : 0;
}

std::optional<std::string> MissionRankingGUI::RowProfileId(int i) const {
    const cTournamentParams* row = Row(i);
    return row ? row->mProfileId : std::nullopt;
}

// A place from the list wins over the one in EventPlayerRank. Without it, one zero total is enough
// for -1, while OwnHasNoRecord needs both at zero: 50 points and 0 clears give -1 here, yet still
// count as a record there.
int MissionRankingGUI::OwnRank(int listPlace) const {
    if (listPlace >= 0) return listPlace;
    GameManager* gm = GameManager::Instance();
    if (!gm || OwnHasNoRecord() || gm->GetMissionTotalPoint() == 0 || gm->GetMissionTotalClear() == 0)
        return -1;
    return gm->EventPlayerRank;
}

bool MissionRankingGUI::OwnHasNoRecord() const {
    GameManager* gm = GameManager::Instance();
    return !gm || (gm->GetMissionTotalPoint() == 0 && gm->GetMissionTotalClear() == 0);
}

// Each total is capped at its limit and gets its own dash, so 50 points with 0 clears shows 50
// beside a dash.
void MissionRankingGUI::FillOwnTexts() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const int points = std::min(gm->GetMissionTotalPoint(), Tarn3Define::MaxMissionTotalPoint);
    const int clears = std::min(gm->GetMissionTotalClear(), Tarn3Define::MaxMissionTotalClear);
    if (mPlayerValue[0]) mPlayerValue[0]->set_text(points == 0 ? Rules::DashText : std::to_string(points));
    if (mPlayerValue[1]) mPlayerValue[1]->set_text(clears == 0 ? Rules::DashText : std::to_string(clears));
}

void MissionRankingGUI::OpenProfile(int index) {
    if (WasDrag()) return;
    if (index < 0 || index > OwnIndex) return;
    m_IndexNum = index;
    // The card comes from the listed profile: nothing to fetch, rows without an id open as well.
    if (index != OwnIndex && !IsOwnId(RowProfileId(index))) SetFrame(index, 1);
    // The player's own listed row opens the own card, just as index 25 does, and gets no SetFrame
    // call above. m_IndexNum still keeps the index that was tapped.
    OpenCard(index != OwnIndex && IsOwnId(RowProfileId(index)) ? OwnIndex : index);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE("seButton");
}

void MissionRankingGUI::closeRectangle() {
    if (mBackRectangle) mBackRectangle->SetActive(false);
    gameObject()->SetActive(false);
    // The hook runs first, and mReturnTo is shown only when the hook is unset or returns false, so
    // the two screens never both open from here. The hook also clears its mark, so call it just
    // once per close.
    if (!(returnToMissionScreen && returnToMissionScreen()) && mReturnTo) mReturnTo->SetActive(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE("seCancel");
}

}  // namespace tarn
