/*
 * Turns days, scores and table values into the texts, sprite names and slots that a lobby screen
 * shows. The functions are static and keep no state here, so they can be called in any order. A
 * score packs up to three parts into one integer: the cycle in units of 1000000000000, then a
 * count or length in units of 10000000, then a weight. TopThree takes whole scores and splits off
 * the cycle itself, while WithinCaps and RecordText expect a value with the cycle already removed.
 */
#include "game/modes/tournaments/TournamentLobby.h"

#include <cstdio>

#include "engine/core/Random.h"
#include "game/core/Utility.h"
#include "game/core/types/SaveEnums.h"
#include "game/core/types/TournamentReplayData.h"
#include "game/modes/tournaments/TournamentCalendar.h"

namespace tarn {

namespace {
// The largest length value within the caps, 99999 * 10000000 + 9999999 = 999999999999, is one
// below this unit, so it cannot spill into the cycle.
constexpr int64_t kLobbyCycleWeight = 1000000000000;  // the cycle leads the score
constexpr int64_t kLobbyFieldWeight = 10000000;       // count or length over the weight
constexpr int64_t kLobbyWeightCap = 9999999;          // 99999.99 g in hundredths
constexpr int64_t kLobbyLengthCap = 99999;            // 999.99 cm in hundredths

// Zero-pads to the width used in the sprite names: 7 gives "007".
std::string LobbyThreeDigits(int id) {
    char text[8];
    std::snprintf(text, sizeof text, "%03d", id);
    return text;
}

// An avatar picture id of another player's record: the twenty pictures are 0..19.
int LobbyPictureId(int id, int count) {
    // The id comes from another player's record, so one out of range falls back to picture 0
    // instead of naming a sprite outside the set.
    return id >= 0 && id < count ? id : 0;
}
}  // namespace

// A past tournament ignores index, and the current and next ones ignore pastIndex.
int TournamentLobby::LobbyDay(int serverDay, int index, bool past, int pastIndex) {
    if (past) return TournamentCalendar::PastTournamentDay(serverDay, pastIndex);
    return TournamentCalendar::TournamentDay(serverDay, index);
}

std::string TournamentLobby::TimeLeftText(int hour, int minute, bool next, bool jp) {
    const int h = next ? hour + OneDay : hour;
    return std::to_string(h) + (jp ? "時間" : "Hour") + std::to_string(minute) + (jp ? "分" : "Minute");
}

std::string TournamentLobby::ClockText(int hour, int minute) {
    return Utility::TwoDigits(hour) + ":" + Utility::TwoDigits(minute);
}

// The wetland test returns first, so the spring it gives is not passed on to the river's rule.
int TournamentLobby::ShownSeason(int course, int season) {
    const bool wetland = course == int(CourseType::NorthWetland) || course == int(CourseType::SouthWetland);
    if (wetland && season == int(GameManagerTypes::Season::Winter))
        return int(GameManagerTypes::Season::Spring);
    const bool warm =
        season == int(GameManagerTypes::Season::Spring) || season == int(GameManagerTypes::Season::Summer);
    if (course == int(CourseType::RedRiver) && warm) return int(GameManagerTypes::Season::Autumn);
    return season;
}

std::string TournamentLobby::CoursePicture(int course, int weather) {
    static constexpr const char* kStages[] = {"thunder", "circle", "north", "lake", "south", "red"};
    // A course outside the six names shows the first picture, which also keeps the array index in
    // range.
    const int c = course >= 0 && course < 6 ? course : 0;
    const bool cloudy = weather == int(GameManagerTypes::Weather::Cloudiness);
    return std::string("tournaments_stage_") + kStages[c] + (cloudy ? "_c" : "_s");
}

std::string TournamentLobby::TournamentPicture(int tournamentNum, bool jp) {
    return "tournaments_img" + Utility::TwoDigits(TournamentCalendar::Number(tournamentNum)) +
           (jp ? "_jp" : "_en");
}

std::string TournamentLobby::RankUnit(int place, bool jp) {
    if (jp) return "位";
    switch (place) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

std::string TournamentLobby::TopSlot::PlaceSprite() const {
    // Tied entrants repeat a sprite: places 1, 1, 3 draw num_b_1 twice. An empty slot keeps its
    // own position, so slot 2 draws num_b_3.
    return "num_b_" + std::to_string(taken ? place : slot + 1);
}
std::string TournamentLobby::TopSlot::FaceSprite() const {
    return "icon_character" + LobbyThreeDigits(face);
}
std::string TournamentLobby::TopSlot::ClothesSprite() const {
    return "icon_character_body" + LobbyThreeDigits(clothes);
}

// The value must come without its cycle. For FishNum, 120003500 splits into 12 fish and a weight
// of 3500 hundredths, 35.00 g; TotalWeight has no upper field, so the whole value is the weight.
bool TournamentLobby::WithinCaps(int64_t value, Condition condition) {
    // A small negative score divides to cycle 0 and so passes TopThree's cycle test there; this
    // line is what rejects it.
    if (value < 0) return false;
    switch (condition) {
        case Condition::FishNum:
            return value / kLobbyFieldWeight <= Tarn3Define::RankingMaxFishNum &&
                   value % kLobbyFieldWeight <= kLobbyWeightCap;
        case Condition::MaxLength:
            return value / kLobbyFieldWeight <= kLobbyLengthCap &&
                   value % kLobbyFieldWeight <= kLobbyWeightCap;
        case Condition::TotalWeight:
            return value <= kLobbyWeightCap;
    }
    return false;
}

// Keeps the order of the rows and does not sort, so they must arrive best first. Slots left
// unfilled stay in their empty state, numbered by position.
std::array<TournamentLobby::TopSlot, TournamentLobby::TopSlotNum> TournamentLobby::TopThree(
    const TopRankers& rows, int received, int cycle, Condition condition) {
    std::array<TopSlot, TopSlotNum> slots;
    for (int i = 0; i < TopSlotNum; ++i) slots[size_t(i)].slot = i;
    // A negative count reads as none and one beyond the array is cut to its size, so the loop
    // stays within rows.
    const int count = received < 0 ? 0 : (received > int(rows.size()) ? int(rows.size()) : received);
    if (count == 0 || !rows[0]) return slots;
    int place = 1;
    // Starts from the first row even if that row is passed over later: the first accepted entrant
    // then differs from it and gets place i + 1 = 1 all the same.
    int64_t previous = rows[0]->RankingData;
    int i = 0;
    for (int j = 0; j < count && i < TopSlotNum; ++j) {
        const TournamentTopRankerData* r = rows[size_t(j)].get();
        if (!r || !r->IsEnablePlayer()) continue;
        if (r->RankingData / kLobbyCycleWeight != cycle) continue;
        if (!WithinCaps(r->RankingData % kLobbyCycleWeight, condition)) continue;
        TopSlot& s = slots[size_t(i)];
        s.taken = true;
        s.name = r->PlayerName;
        s.face = LobbyPictureId(r->AvatarFace, Tarn3Define::FaceTypeNum);
        s.clothes = LobbyPictureId(r->AvatarClothes, Tarn3Define::ClothesTypeNum);
        if (r->RankingData != previous) {
            // i counts the slots already filled, so a lower score after a tie skips places: with
            // scores 50, 50, 40 the third entrant arrives at i = 2 and gets place 3.
            place = i + 1;
            previous = r->RankingData;
        }
        s.place = place;
        // Advances for accepted rows only, so a skipped record leaves no gap among the slots or
        // places.
        ++i;
    }
    return slots;
}

bool TournamentLobby::Entered(int participationIndex, int cycle, bool joined) {
    return participationIndex == cycle && (joined || cycle != 0);
}

std::string TournamentLobby::RecordText(Condition condition, int64_t value, bool entered, bool jp) {
    switch (condition) {
        case Condition::FishNum: {
            // The weight in the lower digits only breaks ties and is dropped here.
            const int64_t count = value / kLobbyFieldWeight;
            if (count > Tarn3Define::RankingMaxFishNum) return std::to_string(Tarn3Define::RankingMaxFishNum);
            return entered ? std::to_string(count) : Dash;
        }
        case Condition::MaxLength: {
            // Lengths are stored in hundredths of a centimetre: 45250001200 / 10000000 = 4525,
            // shown as 45.25 in Japanese and divided by OneInch in English. The cap is compared in
            // centimetres, before that conversion.
            const double length = double(value / kLobbyFieldWeight) * 0.01;
            if (length > double(Tarn3Define::RankingMaxLength))
                return TwoDecimals(Tarn3Define::RankingMaxLength);
            if (!entered) return Dash;
            return TwoDecimals(jp ? length : length / double(Tarn3Define::OneInch));
        }
        case Condition::TotalWeight: {
            // The whole value is the weight in hundredths of a gram, so 123456 becomes 1234.56
            // before any conversion to pounds.
            const double weight = double(value) * 0.01;
            if (weight > double(Tarn3Define::RankingMaxWeight))
                return TwoDecimals(Tarn3Define::RankingMaxWeight);
            if (!entered) return Dash;
            return TwoDecimals(jp ? weight : weight / double(Tarn3Define::OneLbs));
        }
    }
    return Dash;
}

std::string TournamentLobby::RankText(bool entered, int place) {
    // A place of 0 or below shows the dash even for an entered player.
    return entered && place > 0 ? std::to_string(place) : Dash;
}

std::string TournamentLobby::KeeperSizeText(float keeperCm, float drawKeeperIn, bool jp) {
    const float size = jp ? keeperCm : drawKeeperIn;
    // Written as a negation so that a NaN also counts as no size.
    if (!(size > 0)) return " - ";
    // The table's sizes are whole or half numbers; the lobby shows them as the table gives them.
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(size));
    return text;
}

TournamentLobby::RecordLabels TournamentLobby::Labels(Condition condition, bool jp) {
    switch (condition) {
        case Condition::FishNum:
            return {"common/num", "common/fish_num_unit", false};
        case Condition::MaxLength:
            return {"common/length", jp ? "common/length_unit_jp" : "common/length_unit", false};
        case Condition::TotalWeight:
            // English names the weight on its second line; Japanese in the kind label.
            if (jp) return {"common/total_weight2", "common/weight_unit_jp", false};
            return {"", "common/weight_unit", true};
    }
    return {};
}

TournamentLobby::Pick TournamentLobby::DrawRivalsAndStart() {
    // The rival ranges meet at 5 without overlapping as long as Range leaves out its upper bound:
    // a is 0 to 4 and b is 5 to 9, so the two rivals are different entries.
    Pick p;
    p.a = eng::Random::Range(randomMin, randomMax);
    p.b = eng::Random::Range(randomMinUnder, randomMaxUnder);
    p.k = eng::Random::Range(0, StartPointNum);
    return p;
}

std::string TournamentLobby::TwoDecimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string TournamentLobby::AnalyticsAction(int serverDay, int index) {
    return "Tournament " + std::to_string(TournamentCalendar::Number(serverDay + index));
}

}  // namespace tarn
