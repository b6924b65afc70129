/*
 * Runs the experience boards: the container sends the requests, polls in Update until none is
 * open, then swaps the index panel for its own and has the rows created. The two lists share their
 * code and differ through WeeklyRows(), which decides the experience value used for validity,
 * ties, the cell text and the own row. Each list takes its own rank from a separate GameManager
 * field when the player is not among the drawn rows.
 */
#include "game/rankings/ExpRankingGUI.h"

#include <cstdio>

#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/core/types/cTournamentParams.h"
#include "game/language/AutoTextSetter.h"
#include "game/online/NCMBEventManager.h"
#include "game/online/ProfileRecord.h"
#include "game/rankings/ProfileBoardRules.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace Rules = LeaderBoardRules;
namespace Values = ProfileBoardRules;

namespace {
constexpr const char* kExpDash = " - ";  // one blank each side, as the experience row has it

std::string RankTitleFile(int rank) {
    char name[40];
    std::snprintf(name, sizeof name, "common/player_rank_%02d", rank);
    return name;
}
void ShowExpPart(const eng::Ref<eng::GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}
}  // namespace

// --- the lists ---

int64_t ExpRankingListGUI::RowExp(int i) const {
    const cTournamentParams* row = Row(i);
    if (!row) return 0;
    // The weekly value only has meaning together with the event day, so it goes through
    // WeeklyExpOf; the all-time value is used as stored.
    return WeeklyRows() ? Values::WeeklyExpOf(row->mWeeklyExp, NCMBEventManager::EventCourseDay())
                        : row->mExp;
}

int64_t ExpRankingListGUI::OwnExp() const {
    GameManager* gm = GameManager::Instance();
    if (!gm) return 0;
    if (!WeeklyRows()) return gm->PlayerEXP();
    // This week's experience as the upload sends it: a slot of an earlier week counts as none.
    const int day = NCMBEventManager::EventCourseDay();
    // The own value ends in the same WeeklyExpOf call as the rows, so the own row and the list are
    // measured alike.
    return Values::WeeklyExpOf(ProfileRecord::OwnWeeklyValue(day, ProfileRecord::StoredWeeklyExp(*gm, day),
                                                             Tarn3Define::offsetWeeklyExp),
                               day);
}

// The row is checked first because RowExp gives 0 for a missing row, which could not be told from
// a real 0.
bool ExpRankingListGUI::IsValid(int i) const {
    return Row(i) && Values::ExpValid(RowExp(i));
}

// Only experience decides a tie; level and rank title play no part.
bool ExpRankingListGUI::SamePlace(int i, int j) const {
    return RowExp(i) == RowExp(j);
}

std::vector<LeaderBoardGUI::RowCell> ExpRankingListGUI::RowCells() const {
    return {{"Class", 0, false}, {"Lv", 215, true}, {"Exp", 335, true}};
}

void ExpRankingListGUI::FillCells(eng::GameObject* row, int i) const {
    const cTournamentParams* data = Row(i);
    if (!data) return;
    if (eng::Transform* cell = row->transform()->Find("Class")) {
        AutoTextSetter* title = cell->gameObject()->GetComponent<AutoTextSetter>();
        // Rows are made anew at each build, so the title component is added where the cell does
        // not have one yet.
        if (!title) title = cell->gameObject()->AddComponent<AutoTextSetter>();
        title->setTextFileName(RankTitleFile(data->mRank), 0);
    }
    SetText(row, "Lv", std::to_string(data->mLv));
    SetText(row, "Exp", std::to_string(RowExp(i)));
    SetRowName(row, i);
}

bool ExpRankingListGUI::OwnHasNoRecord() const {
    return OwnExp() == 0;
}

void ExpRankingListGUI::FillOwnTexts() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const int64_t exp = OwnExp();
    if (m_PlayerClassNum) m_PlayerClassNum->setTextFileName(RankTitleFile(int(gm->PlayerRank())), 0);
    // The level is hidden along with the experience: a player with none this week sees dashes on
    // the weekly list even though a level exists. The rank title is set in either case.
    if (mPlayerValue[0]) mPlayerValue[0]->set_text(exp < 1 ? kExpDash : std::to_string(gm->PlayerLV()));
    if (mPlayerValue[1]) mPlayerValue[1]->set_text(exp < 1 ? kExpDash : std::to_string(exp));
}

// The place from the drawn list comes first, then the rank held by GameManager, and -1 when there
// is no GameManager.
int AllExpRankingGUI::OwnRank(int listPlace) const {
    GameManager* gm = GameManager::Instance();
    return listPlace >= 0 ? listPlace : gm ? gm->EventPlayerRank : -1;
}

int WeeklyExpRankingGUI::OwnRank(int listPlace) const {
    GameManager* gm = GameManager::Instance();
    return listPlace >= 0 ? listPlace : gm ? gm->WeeklyPlayerRank : -1;
}

// --- the container ---

void ExpRankingGUI::OpenExpRanking() {
    gameObject()->SetActive(true);
    // Update does nothing until this is set. Without a backend no request goes out, and Update
    // moves on to the lists straight away.
    mLoading = true;
    if (NCMBEventManager* backend = NCMBEventManager::Instance()) {
        backend->GetExpRanking();
        backend->GetExpRankingWeekly();
        backend->GetExpOwnRank();
        backend->GetExpOwnRankWeekly();
    }
}

void ExpRankingGUI::Update() {
    if (!mLoading) return;
    NCMBEventManager* backend = NCMBEventManager::IsCreateAlive() ? NCMBEventManager::Instance() : nullptr;
    // The count has to reach zero, so one slow request holds back both lists.
    if (backend && backend->GetSyncConnectingCount() != 0) return;
    ShowExpPart(m_GUI, true);
    ShowExpPart(mLeaderBoardIndexGUI, false);
    // Cleared before the rows are created, so they are created once per opening.
    mLoading = false;
    CreateScrollView();
}

LeaderBoardGUI* ExpRankingGUI::TabList(bool weekly) const {
    if (weekly) return m_ExpWeeklyRankingGUI.Get();
    return m_ExpAllRankingGUI.Get();
}

void ExpRankingGUI::CloseExpRanking() {
    // The rows have to be destroyed explicitly: both lists override OnDisable with an empty body,
    // so hiding the container would leave them in place.
    DestroyScrollView();
    closeRectangle();
}

// Hides the panels and brings the index back but leaves the rows alone; CloseExpRanking is the
// path that removes them as well.
void ExpRankingGUI::closeRectangle() {
    ShowExpPart(mBackRectangle, false);
    ShowExpPart(m_GUI, false);
    gameObject()->SetActive(false);
    ShowExpPart(mLeaderBoardIndexGUI, true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE("seCancel");
}

}  // namespace tarn
