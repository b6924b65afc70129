/*
 * Runs the three tournament boards from one class, with mBoard choosing the cells, units and
 * texts. A row's packed score is decoded by Values whenever it is needed, and validity, ties and
 * cell texts all work from that result. mEventCourseDay ties the steps together: the requests are
 * sent for it, rows are checked against it, and the player's own score and participation are
 * looked up by it.
 */
#include "game/rankings/TournamentRankingGUI.h"

#include <cstdio>

#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/core/types/cTournamentParams.h"
#include "game/language/AutoTextSetter.h"
#include "game/online/NCMBEventManager.h"

namespace tarn {

namespace Rules = LeaderBoardRules;
using Board = LeaderBoardRules::TournamentBoard;

namespace {
constexpr int kBoardsPlace = 2;  // the own-place request's caller: the boards

}  // namespace

void TournamentRankingGUI::OpenTournamentRanking(OpenType openType, int day) {
    BeginOpen(openType, day);
}

// Without a day from the caller, the board opens for the current event day.
void TournamentRankingGUI::OpenTournamentRanking(OpenType openType) {
    OpenTournamentRanking(openType, NCMBEventManager::EventCourseDay());
}

void TournamentRankingGUI::SendRequests() {
    NCMBEventManager* backend = NCMBEventManager::Instance();
    if (!backend) return;
    backend->GetTournamentRankingData(mEventCourseDay);
    backend->GetTournamentRankingDataOwnRank(mEventCourseDay, kBoardsPlace);
}

// The range here is the vector's real size, not a fixed 25. The pointer goes into
// TournamentRanking itself, so use it at once and do not keep it: refilling the vector can leave
// it dangling.
const TournamentRankingData* TournamentRankingGUI::Row(int i) const {
    GameManager* gm = GameManager::Instance();
    if (!gm || i < 0 || i >= int(gm->TournamentRanking.size())) return nullptr;
    return &gm->TournamentRanking[size_t(i)];
}

// A missing row is decoded from -1, so callers get a set of values and need no null test.
Rules::TournamentValues TournamentRankingGUI::Values(int i) const {
    const TournamentRankingData* row = Row(i);
    return Rules::DecodeTournament(mBoard, row ? row->mRankingData : -1);
}

int TournamentRankingGUI::Received() const {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->TournamentRank : 0;
}

// The day takes part in the check because a score carries a cycle tag; a score from another cycle
// is not drawn even when its numbers are within the limits.
bool TournamentRankingGUI::IsValid(int i) const {
    return Rules::TournamentValid(mBoard, Values(i), mEventCourseDay);
}

bool TournamentRankingGUI::SamePlace(int i, int j) const {
    return Rules::TournamentSamePlace(mBoard, Values(i), Values(j));
}

// The cell names must match those FillCells writes for the same board, so change the two together.
std::vector<LeaderBoardGUI::RowCell> TournamentRankingGUI::RowCells() const {
    switch (mBoard) {
        case Board::FishNum:
            return {{"Num", 110, true}, {"MaxWeight", 270, true}, {"MaxWeightUnit", 280, false}};
        case Board::TotalWeight:
            return {{"TotalWeight", 270, true}, {"TotalWeightUnit", 280, false}};
        case Board::MaxLength:
            // The max-length case leaves the switch for the return below it, which gives the
            // function a value on every path.
            break;
    }
    return {{"MaxLength", 110, true},
            {"MaxLengthUnit", 120, false},
            {"MaxWeight", 270, true},
            {"MaxWeightUnit", 280, false}};
}

void TournamentRankingGUI::FillCells(eng::GameObject* row, int i) const {
    const TournamentRankingData* data = Row(i);
    const Rules::TournamentValues v = Values(i);
    const bool english = BoardEnglish();
    // The name is set before the switch because all three boards show it; a missing row or a
    // missing name clears the text.
    SetText(row, "Name", data && data->mPlayerName ? *data->mPlayerName : std::string());
    switch (mBoard) {
        case Board::FishNum:
            SetText(row, "Num", std::to_string(v.count));
            SetText(row, "MaxWeight", Rules::WeightText(v.weight, english));
            SetText(row, "MaxWeightUnit", Rules::WeightUnit(english));
            break;
        case Board::TotalWeight:
            SetText(row, "TotalWeight", Rules::WeightText(v.weight, english));
            SetText(row, "TotalWeightUnit", Rules::WeightUnit(english));
            break;
        case Board::MaxLength:
            SetText(row, "MaxLength", Rules::LengthText(v.length, english));
            SetText(row, "MaxLengthUnit", Rules::LengthUnit(english));
            SetText(row, "MaxWeight", Rules::WeightText(v.weight, english));
            SetText(row, "MaxWeightUnit", Rules::WeightUnit(english));
            break;
    }
}

int TournamentRankingGUI::RowFace(int i) const {
    const TournamentRankingData* row = Row(i);
    return row ? row->mAvatarFace : 0;
}

int TournamentRankingGUI::RowClothes(int i) const {
    const TournamentRankingData* row = Row(i);
    return row ? row->mAvatarBody : 0;
}

std::optional<std::string> TournamentRankingGUI::RowProfileId(int i) const {
    const TournamentRankingData* row = Row(i);
    return row ? row->mProfileId : std::nullopt;
}

// The place found in the list comes first, then the one held in TournamentPlayerRank, and -1 when
// there is no GameManager.
int TournamentRankingGUI::OwnRank(int listPlace) const {
    if (listPlace >= 0) return listPlace;
    GameManager* gm = GameManager::Instance();
    return gm ? gm->TournamentPlayerRank : -1;
}

// The whole-number division turns the day into a cycle number. If TournamentNum were 10, days 20
// to 29 would all give 2, and the player counts as entered only when the participation index
// stored for the current tournament is that same 2.
bool TournamentRankingGUI::OwnHasNoRecord() const {
    GameManager* gm = GameManager::Instance();
    if (!gm) return true;
    return gm->PlayerData().getTournamentParticipationIndex(gm->GetTournamentNum) !=
           mEventCourseDay / Tarn3Define::TournamentNum;
}

// The dash depends on participation, not on the score: a player who entered but caught nothing
// sees zeros, and one who did not enter sees dashes. Units are written in both cases.
void TournamentRankingGUI::FillOwnTexts() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const bool english = gm->CheckLanguage();
    const bool none = OwnHasNoRecord();
    Rules::TournamentValues own =
        Rules::DecodeTournament(mBoard, gm->getTournamentRankingScore(mEventCourseDay));
    // Without a fish there is no weight to show either.
    if ((mBoard == Board::FishNum && own.count == 0) || (mBoard == Board::MaxLength && own.length == 0.0f))
        own.weight = 0.0f;
    // Text fields the scene leaves unset are skipped, so each case can name its slots without
    // testing them.
    auto set = [](const eng::Ref<eng::SpriteText>& text, const std::string& value) {
        if (text) text->set_text(value);
    };
    const std::string dash = Rules::DashText;
    switch (mBoard) {
        case Board::FishNum:
            set(mPlayerValue[0], none ? dash : std::to_string(own.count));
            set(mPlayerValue[1], none ? dash : Rules::WeightText(own.weight, english));
            set(mPlayerUnit[1], Rules::WeightUnit(english));
            break;
        // This board has a single value and puts it in slot 1, the weight slot of the other two
        // boards; slot 0 is left untouched.
        case Board::TotalWeight:
            set(mPlayerValue[1], none ? dash : Rules::WeightText(own.weight, english));
            set(mPlayerUnit[1], Rules::WeightUnit(english));
            break;
        case Board::MaxLength:
            set(mPlayerValue[0], none ? dash : Rules::LengthText(own.length, english));
            set(mPlayerUnit[0], Rules::LengthUnit(english));
            set(mPlayerValue[1], none ? dash : Rules::WeightText(own.weight, english));
            set(mPlayerUnit[1], Rules::WeightUnit(english));
            break;
    }
    if (mTournamentName) {
        char name[64];
        // The number is padded to two digits, so 3 gives "tournament/tournament_name_03". The
        // fixed part is 27 characters, which leaves ample room in the 64-byte buffer for any int.
        std::snprintf(name, sizeof name, "tournament/tournament_name_%02d", gm->GetTournamentNum);
        mTournamentName->setTextFileName(name, 0);
    }
}

// Only the max-length board moves a one-digit place toward the tens. A board kind added later
// would get AtMinus unless it is named here.
Rules::SingleDigit TournamentRankingGUI::OwnSingleDigit() const {
    return mBoard == Board::MaxLength ? Rules::SingleDigit::TowardTens : Rules::SingleDigit::AtMinus;
}

}  // namespace tarn
