/*
 * Drives the event board on top of the base list: opening a period fixes the kind and the screen
 * to go back to, the list request goes out, and the base's Update builds the rows once no request
 * is open. Row scores stay packed in GameManager and are decoded on demand with mEventType, so the
 * validity check, the tie check and the cell texts all work from the same numbers. The own score
 * is read from GameManager by kind, not from the list. mCheckNowEvent picks current or previous
 * data on these paths, so it has to be set first.
 */
#include "game/rankings/EventRankingGUI.h"

#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/types/cTournamentParams.h"
#include "game/language/AutoTextSetter.h"
#include "game/online/NCMBEventManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace Rules = LeaderBoardRules;
namespace Ev = EventRankingRules;

namespace {
constexpr const char* kEventDash = "-";  // a single minus, as the event board shows no value
}

// The order matters: Shown() reads mCheckNowEvent, and BeginOpen calls SendRequests at once, which
// reads it too. Both fields therefore have to be set before BeginOpen.
void EventRankingGUI::OpenPeriod(int previous) {
    mCheckNowEvent = previous;
    mEventType = Shown().kind;
    // The screen that opened the board gets it back.
    mReturnTo = previous == 1 ? m_OldEventGUI : m_EventGUI;
    BeginOpen(OpenType::PauseState, NCMBEventManager::EventCourseDay());
}

void EventRankingGUI::SendRequests() {
    NCMBEventManager* backend = NCMBEventManager::Instance();
    GameManager* gm = GameManager::Instance();
    if (!backend || !gm) return;
    // No own-place request: the event screens asked for the place when they opened.
    backend->GetEventRankingData(mCheckNowEvent == 1 ? gm->CurrentEventOld() : gm->CurrentEvent(),
                                 mCheckNowEvent);
}

Ev::Period EventRankingGUI::Shown() const {
    return Ev::PeriodOf(NCMBEventManager::EventCourseDay(), mCheckNowEvent);
}

const EventRankingData* EventRankingGUI::Row(int i) const {
    GameManager* gm = GameManager::Instance();
    if (!gm || i < 0 || i >= int(gm->EventRanking.size())) return nullptr;
    return &gm->EventRanking[size_t(i)];
}

// A missing row is decoded as -1, which gives first 0 and second -1. Valid then turns it down
// because second has to be at least 0, so callers need no null check of their own.
Ev::Values EventRankingGUI::Values(int i) const {
    const EventRankingData* row = Row(i);
    return Ev::Decode(mEventType, row ? row->RankingData : -1.0);
}

int EventRankingGUI::Received() const {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->EventRank : 0;
}

// The cycle check drops entries that carry the tag of another cycle, even when both of their
// values are within bounds.
bool EventRankingGUI::IsValid(int i) const {
    return Ev::Valid(mEventType, Values(i), Shown().cycle);
}

// Both values have to match for a shared place. The cycle needs no comparison between valid rows,
// since IsValid ties each of them to the shown one.
bool EventRankingGUI::SamePlace(int i, int j) const {
    const Ev::Values a = Values(i), b = Values(j);
    return a.first == b.first && a.second == b.second;
}

// FillCells finds the cells by these names. SetText skips a child it cannot find, so a name
// changed in one place only would leave the column without text and without an error.
std::vector<LeaderBoardGUI::RowCell> EventRankingGUI::RowCells() const {
    return {{"Data00", 110, true}, {"Data01", 300, true}};
}

void EventRankingGUI::FillCells(eng::GameObject* row, int i) const {
    const EventRankingData* data = Row(i);
    const Ev::Values v = Values(i);
    SetText(row, "Data00", std::to_string(v.first));
    SetText(row, "Data01", Ev::SecondText(mEventType, v.second, BoardEnglish()));
    SetText(row, "Name", data ? data->PlayerName : std::string());
}

int EventRankingGUI::RowFace(int i) const {
    const EventRankingData* row = Row(i);
    return row ? row->AvatarFace : 0;
}

int EventRankingGUI::RowClothes(int i) const {
    const EventRankingData* row = Row(i);
    return row ? row->AvatarClothes : 0;
}

std::optional<std::string> EventRankingGUI::RowProfileId(int i) const {
    const EventRankingData* row = Row(i);
    return row ? row->ProfileId : std::nullopt;
}

// Without a GameManager all values are 0, which OwnHasNoRecord reads as no record.
Ev::Values EventRankingGUI::Own() const {
    GameManager* gm = GameManager::Instance();
    if (!gm) return {};
    const double score =
        mCheckNowEvent == 1 ? gm->getEventIndexOldData(mEventType) : gm->getEventIndexData(mEventType);
    return Ev::Decode(mEventType, score);
}

int EventRankingGUI::OwnRank(int listPlace) const {
    GameManager* gm = GameManager::Instance();
    if (!gm) return -1;
    const double score =
        mCheckNowEvent == 1 ? gm->getEventIndexOldData(mEventType) : gm->getEventIndexData(mEventType);
    // Reading the reward flag brings a stale flag of the kind to the current cycle.
    gm->getEventRewardFlag(mEventType);
    // A zero score means no place, even if GameManager still holds a rank.
    if (score == 0.0) return -1;
    // The place found while drawing the list goes before the rank GameManager holds, so the own
    // row agrees with the rows above it.
    if (listPlace >= 0) return listPlace;
    return mCheckNowEvent == 1 ? gm->EventMyOldRank : gm->EventMyRank;
}

// A place alone is not enough: with a second value of 0 both columns show the dash, whatever the
// first value is.
bool EventRankingGUI::OwnHasNoRecord() const {
    return OwnPlace() == -1 || Own().second == 0;
}

void EventRankingGUI::FillOwnTexts() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const Ev::Values own = Own();
    const bool none = OwnHasNoRecord();
    if (mPlayerValue[0]) mPlayerValue[0]->set_text(none ? kEventDash : std::to_string(own.first));
    if (mPlayerValue[1])
        mPlayerValue[1]->set_text(none ? kEventDash
                                       : Ev::SecondText(mEventType, own.second, gm->CheckLanguage()));
    // The same board object shows different kinds over time, so the headers and the event name are
    // set again at every build.
    if (mTextData00) mTextData00->setTextFileName(Ev::FirstHeader(mEventType), 0);
    if (mTextData01) mTextData01->setTextFileName(Ev::SecondHeader(mEventType), 0);
    if (mTournamentName) mTournamentName->setTextFileName(Ev::NameFile(mEventType), 0);
}

// Differs from the base in three ways: an index out of range is ignored without a log entry, the
// player's own listed row opens the own card without a request, and an empty id is still fetched.
void EventRankingGUI::OpenProfile(int index) {
    if (WasDrag()) return;
    if (index < 0 || index > OwnIndex) return;
    // ProfileArrived and CloseProfile work on this index later, so it is stored before anything is
    // requested.
    m_IndexNum = index;
    const std::optional<std::string> id = index == OwnIndex ? std::nullopt : RowProfileId(index);
    if (index == OwnIndex || IsOwnId(id)) {
        OpenCard(OwnIndex);
    } else if (!id) {
        return;  // an entry without a profile has no card
    } else {
        // An empty id is asked for like any other; the card shows what comes back.
        SetFrame(index, 1);
        if (NCMBEventManager* backend = NCMBEventManager::Instance()) backend->GetOwnProfileData(*id);
        mLoadProfileFlag = true;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE("seButton");
}

void EventRankingGUI::CloseEventRanking() {
    gameObject()->SetActive(false);
    if (mParent) mParent->SetActive(false);
    if (mReturnTo) mReturnTo->SetActive(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE("seCancel");
}

}  // namespace tarn
