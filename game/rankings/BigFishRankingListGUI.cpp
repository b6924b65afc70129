/*
 * Supplies the big-fish lists with their rows, the player's own row and the profile card behind a
 * row. Row picks the weekly or the all-time array in GameManager by mWeekly, and the values, name,
 * avatar and profile id of a row are read through it. For the own row the weekly list prefers the
 * player's entry among the drawn rows and falls back to the local weekly record, while the
 * all-time list uses the local maximum weight and length. Both rely on FishNumber naming the kind
 * whose answers are in the arrays.
 */
#include "game/rankings/BigFishRankingListGUI.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/core/types/cTournamentParams.h"
#include "game/online/FishRankingRecord.h"
#include "game/online/NCMBEventManager.h"
#include "game/rankings/ProfileBoardRules.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace Rules = LeaderBoardRules;
namespace Values = ProfileBoardRules;

namespace {
// The own row's two values and their units.
void SetBigFishOwn(LeaderBoardGUI& list, const std::string& weight, const std::string& length) {
    // The units are written even where the value is a dash.
    const bool english = LeaderBoardGUI::BoardEnglish();
    if (list.mPlayerValue[0]) list.mPlayerValue[0]->set_text(weight);
    if (list.mPlayerValue[1]) list.mPlayerValue[1]->set_text(length);
    if (list.mPlayerUnit[0]) list.mPlayerUnit[0]->set_text(Rules::WeightUnit(english));
    if (list.mPlayerUnit[1]) list.mPlayerUnit[1]->set_text(Rules::LengthUnit(english));
}
// Read afresh at each call, for the kind in FishNumber and the backend's event course day; without
// a GameManager the result is a default WeeklyOwn.
Values::WeeklyOwn LocalWeekly() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return {};
    const int day = NCMBEventManager::EventCourseDay();
    return Values::WeeklyOwnRecord(FishRankingRecord::StoredWeekly(*gm, gm->FishNumber, day), day);
}
}  // namespace

int BigFishRankingListGUI::Kind() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->FishNumber : 0;
}

void BigFishRankingListGUI::ActiveRanking() {
    m_CountNum.fill(-1);
    if (mContent) {
        // Only y returns to 0, so a list that was scrolled earlier starts from its resting
        // position; x and z are kept.
        eng::Vector3 p = mContent->transform()->localPosition();
        p.y = 0.0f;
        mContent->transform()->set_localPosition(p);
    }
    Build();
}

// Gives a pointer into GameManager's own array, not a copy, and null for an index outside 0 to
// RowNum - 1. Callers have to test it.
const RankingParams* BigFishRankingListGUI::Row(int i) const {
    GameManager* gm = GameManager::Instance();
    if (!gm || i < 0 || i >= Rules::RowNum) return nullptr;
    return &(mWeekly ? gm->WeeklyRanking : gm->AllRanking)[size_t(i)];
}

float BigFishRankingListGUI::Weight(int i) const {
    const RankingParams* row = Row(i);
    // -1 tells a missing row apart from a row whose weight is 0.
    if (!row) return -1.0f;
    return mWeekly ? row->WeeklyWeight() : row->AllWeight();
}

float BigFishRankingListGUI::Length(int i) const {
    const RankingParams* row = Row(i);
    if (!row) return -1.0f;
    return mWeekly ? row->WeeklyLength() : row->AllLength();
}

int BigFishRankingListGUI::Received() const {
    GameManager* gm = GameManager::Instance();
    if (!gm) return 0;
    return mWeekly ? gm->WeeklyRankingCount : gm->AllRankingCount;
}

bool BigFishRankingListGUI::IsValid(int i) const {
    return Row(i) && Values::BigFishValid(Weight(i), Length(i));
}

// Both values must match exactly: 5.0 with 40.0 and 5.0 with 41.0 are different places.
bool BigFishRankingListGUI::SamePlace(int i, int j) const {
    return Weight(i) == Weight(j) && Length(i) == Length(j);
}

// FillCells writes to cells by these same names, so a rename here has to be made there too.
std::vector<LeaderBoardGUI::RowCell> BigFishRankingListGUI::RowCells() const {
    if (mWeekly)
        return {{"WeeklyWeight", 150, true},
                {"WeeklyWeightUnit", 160, false},
                {"WeeklyLength", 300, true},
                {"WeeklyLengthUnit", 310, false}};
    return {{"AllWeight", 150, true},
            {"AllWeightUnit", 160, false},
            {"AllLength", 300, true},
            {"AllLengthUnit", 310, false}};
}

void BigFishRankingListGUI::FillCells(eng::GameObject* row, int i) const {
    const RankingParams* data = Row(i);
    const bool english = LeaderBoardGUI::BoardEnglish();
    SetText(row, mWeekly ? "WeeklyWeight" : "AllWeight", Rules::WeightText(Weight(i), english));
    SetText(row, mWeekly ? "WeeklyLength" : "AllLength", Rules::LengthText(Length(i), english));
    SetText(row, mWeekly ? "WeeklyWeightUnit" : "AllWeightUnit", Rules::WeightUnit(english));
    SetText(row, mWeekly ? "WeeklyLengthUnit" : "AllLengthUnit", Rules::LengthUnit(english));
    SetText(row, "Name", data && data->PlayerName() ? *data->PlayerName() : std::string());
}

int BigFishRankingListGUI::RowFace(int i) const {
    const RankingParams* row = Row(i);
    return row ? row->AvatarID() : 0;
}

int BigFishRankingListGUI::RowClothes(int i) const {
    const RankingParams* row = Row(i);
    return row ? row->AvatarClothesID() : 0;
}

std::optional<std::string> BigFishRankingListGUI::RowProfileId(int i) const {
    const RankingParams* row = Row(i);
    return row ? row->ProfileId() : std::nullopt;
}

// The index is a data row, or OwnIndex for the player's own row. A touch that was a drag is
// ignored. m_IndexNum keeps the choice because the answer comes later, in ProfileArrived.
void BigFishRankingListGUI::OpenProfile(int index) {
    if (WasDrag()) return;
    if (index < 0 || index > OwnIndex) return;
    m_IndexNum = index;
    const std::optional<std::string> id = index == OwnIndex ? std::nullopt : RowProfileId(index);
    // On the weekly list the player's entry among the rows opens the same card as the own row,
    // without a request.
    if (index == OwnIndex || (mWeekly && IsOwnId(id))) {
        OpenCard(OwnIndex);
    } else if (mWeekly && !id) {
        return;  // a weekly row without a profile has no card
    } else {
        // The all-time list fetches every row's card, the player's own too.
        SetFrame(index, 1);
        if (NCMBEventManager* backend = NCMBEventManager::Instance())
            backend->GetOwnProfileData(id.value_or(""));
        // Set once the request is out. The row's frame stays at 1 meanwhile, and ProfileArrived
        // puts it back to 0 if no profile came.
        mLoadProfileFlag = true;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE("seButton");
}

void BigFishRankingListGUI::ProfileArrived() {
    GameManager* gm = GameManager::Instance();
    // Both lists read the answer from WeeklySelectProfile. The conditional yields a temporary
    // copy, which the reference keeps alive until the function ends.
    const std::optional<std::string>& id = gm ? gm->WeeklySelectProfile.mProfileId : std::nullopt;
    if (!id || id->empty()) {
        // The player's profile is gone from the store: say so and keep the list.
        if (NCMBEventManager* backend = NCMBEventManager::Instance())
            backend->OpenErrorWindow(NCMBEventManager::ABSENT_PROFILE_DATA);
        SetFrame(m_IndexNum, 0);
        return;
    }
    LeaderBoardGUI::ProfileArrived();
}

// --- the weekly list ---

int BigFishWeeklyRankingGUI::OwnRank(int listPlace) const {
    // A place found in the list comes first. Otherwise the rank from GameManager counts only while
    // a local weekly record exists, and -1 means no rank.
    if (listPlace >= 0) return listPlace;
    GameManager* gm = GameManager::Instance();
    return gm && !LocalWeekly().empty ? gm->WeeklyPlayerRank : -1;
}

bool BigFishWeeklyRankingGUI::OwnHasNoRecord() const {
    return OwnPlace() == -1 || LocalWeekly().empty;
}

void BigFishWeeklyRankingGUI::FillOwnTexts() {
    // Reset on each fill, because -1 means "not found in the list" below; values left from another
    // kind would pass for the player's entry.
    mServerMyWeight = mServerMyLength = -1.0f;
    // Only drawn rows are searched, and the loop runs on after a match, so the last row with the
    // player's id counts.
    for (const Rules::DrawnRow& d : DrawnRows())
        if (IsOwnId(RowProfileId(d.dataRow))) {
            mServerMyWeight = Weight(d.dataRow);
            mServerMyLength = Length(d.dataRow);
        }
    const Values::WeeklyOwn own = LocalWeekly();
    const bool listed = mServerMyWeight != -1.0f;
    // The store's list wins over the local record where the two differ.
    const float weight = mServerMyWeight != -1.0f ? mServerMyWeight : own.weight;
    const float length = mServerMyLength != -1.0f ? mServerMyLength : own.length;
    // Ranks past RankMax are cut to it, while -1 passes through min unchanged and still selects
    // the dashes below.
    const int t = std::min(OwnPlace(), Rules::RankMax);
    const bool english = LeaderBoardGUI::BoardEnglish();
    SetBigFishOwn(*this, t == -1 || t == 0 ? Rules::DashText : Rules::WeightText(weight, english),
                  t == -1 || length == 0.0f ? Rules::DashText : Rules::LengthText(length, english));
    // Checked after the texts are set, so the row drawn now keeps the values read before the
    // clearing. Save then stores the cleared record.
    if (Values::ResetsWeeklyRecord(own, listed)) {
        GameManager* gm = GameManager::Instance();
        eng::Log::Warning(eng::Format(
            "BigFishWeeklyRankingGUI: the weekly record of fish kind {0} has a weight or a length "
            "alone; the kind's weekly records are cleared",
            Kind()));
        gm->InitWeeklyFishData(Kind());
        gm->Save();
    }
}

// --- the all-time list ---

namespace {
// A negative stored maximum is clamped to exactly 0, which is why the comparisons with 0.0f below
// are reliable: -1 becomes 0 and is shown as a dash.
float OwnAllWeight() {
    GameManager* gm = GameManager::Instance();
    return gm ? std::clamp(gm->getMaxWeight(gm->FishNumber), 0.0f, Tarn3Define::RankingMaxWeight) : 0.0f;
}
float OwnAllLength() {
    GameManager* gm = GameManager::Instance();
    return gm ? std::clamp(gm->getMaxLength(gm->FishNumber), 0.0f, Tarn3Define::RankingMaxLength) : 0.0f;
}
}  // namespace

int BigFishAllRankingGUI::OwnRank(int listPlace) const {
    if (listPlace >= 0) return listPlace;
    GameManager* gm = GameManager::Instance();
    // GameManager's rank is used only if both own values exist; otherwise the result is -1.
    return gm && !OwnHasNoRecord() ? gm->AllPlayerRank : -1;
}

bool BigFishAllRankingGUI::OwnHasNoRecord() const {
    // One missing value is enough: a weight of 3.2 with a length of 0 counts as no record.
    return OwnAllWeight() == 0.0f || OwnAllLength() == 0.0f;
}

void BigFishAllRankingGUI::FillOwnTexts() {
    const bool english = LeaderBoardGUI::BoardEnglish();
    const float weight = OwnAllWeight(), length = OwnAllLength();
    // Each value gets its dash separately, so a weight without a length still shows the weight
    // beside a dash.
    SetBigFishOwn(*this, weight == 0.0f ? Rules::DashText : Rules::WeightText(weight, english),
                  length == 0.0f ? Rules::DashText : Rules::LengthText(length, english));
}

}  // namespace tarn
