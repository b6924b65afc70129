/*
 * Builds the display strings and resource names for the event screens from an event kind, a goal,
 * a rank or a day. The wording sits in four parallel tables, Japanese and English, that share the
 * event kind as their row index. The text methods pull the kind into range first, then pick the
 * language, and only in English let the screen change the wording. Nothing is stored between
 * calls, so each result depends on the arguments and on the shared event constants and day
 * calculations.
 */
#include "game/menus/EventScreenTexts.h"

#include "game/core/Utility.h"
#include "game/core/save/SaveData_EventData.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

namespace {

// Number of rows in each of the four tables. A table given fewer rows would still compile, but its
// tail would hold null pointers, and building a std::string from one is undefined, so a new kind
// needs a row in all four.
constexpr int kKinds = 17;

struct GoalWords {
    const char* prefix;
    const char* suffix;
};

// The row position is the event kind, so rows can't be reordered: 9 (coins) and 14 (bingo) are
// also tested by number further down. The bingo prefix is empty because the Japanese line starts
// with the number itself.
constexpr GoalWords kJapanese[kKinds] = {
    {"ミッションを", "クリアしよう！"},
    {"VSポイントを", "集めよう！"},
    {"評価ポイントを", "集めよう！"},
    {"モンスターサイズの魚を", "匹釣ろう！"},
    {"ビッグサイズ以上の魚を", "匹釣ろう！"},
    {"魚を", "匹釣ろう！"},
    {"バスを", "匹釣ろう！"},
    {"ラージマウスバスを", "匹釣ろう！"},
    {"パイクを", "匹釣ろう！"},
    {"コインを", "集めよう！"},
    {"ブルーギルを", "匹釣ろう！"},
    {"クラッピーを", "匹釣ろう！"},
    {"ティラピアを", "匹釣ろう！"},
    {"小魚を", "匹釣ろう！"},
    {"", "ビンゴを完成させよう！"},
    {"30cm以上の魚を", "匹釣ろう！"},
    {"1000g以上の魚を", "匹釣ろう！"},
};

// The spaces around the number belong to these strings, since GoalText joins the parts without
// adding any.
constexpr GoalWords kEnglish[kKinds] = {
    {"Clear the ", " missions!"},
    {"Collect ", " VS Points!"},
    {"Collect ", " Value Point"},
    {"Catch ", " monster size fish"},
    {"Catch ", " big size fish!"},
    {"Catch ", " fish!"},
    {"Catch ", " Bass!"},
    {"Catch ", " Large Mouth Bass!"},
    {"Catch ", " Pike"},
    {"Collect ", " coins!"},
    {"Catch ", " Bluegill!"},
    {"Catch ", " Crappie!"},
    {"Catch ", " Tilapia!"},
    {"Catch ", " small fish!"},
    {"Complete ", "bingo!"},
    {"Catch ", " fishes over 10 in!"},
    {"Catch ", " fishes over 2 lbs.!"},
};

// Whole sentences without a number, kept apart from the goal tables because the counter after the
// number (匹) has to go as well.
constexpr const char* kAllClearJapanese[kKinds] = {
    "ミッションをクリアしよう！",
    "VSポイントを集めよう！",
    "評価ポイントを集めよう！",
    "モンスターサイズの魚を釣ろう！",
    "ビッグサイズ以上の魚を釣ろう！",
    "魚を釣ろう！",
    "バスを釣ろう！",
    "ラージマウスバスを釣ろう！",
    "パイクを釣ろう！",
    "コインを集めよう！",
    "ブルーギルを釣ろう！",
    "クラッピーを釣ろう！",
    "ティラピアを釣ろう！",
    "小魚を釣ろう！",
    "ビンゴを完成させよう！",
    "30cm以上の魚を釣ろう！",
    "1000g以上の魚を釣ろう！",
};

constexpr const char* kAllClearEnglish[kKinds] = {
    "Clear the mission!",
    "Collect the VS Points!",
    "Collect the Value Point!",
    "Catch the monster size fish!",
    "Catch the big size fish!",
    "Catch the fish!",
    "Catch the Bass!",
    "Catch the Large Mouth Bass!",
    "Catch the Pike!",
    "Collect the coin!",
    "Catch the Bluegill!",
    "Catch the Crappie!",
    "Catch the Tilapia!",
    "Catch the small fish!",
    "Complete the bingo!",
    "Catch the fish over 10 in!",
    "Catch the fish over 2lbs.!",
};

// Keeps table access in bounds: 0 to 16 pass through, while -1 or 17 become 0 and so read as the
// mission goal instead of failing.
int Kind(int kind) {
    return kind >= 0 && kind < kKinds ? kind : 0;
}

}  // namespace

std::string EventScreenTexts::GoalPrefix(int kind, bool english, Screen screen) {
    kind = Kind(kind);
    // Returning here means the screen has no influence on the Japanese wording.
    if (!english) return kJapanese[kind].prefix;
    // The previous event screen and the reward window word two goals their own way.
    if (kind == 14 && screen != Screen::Current) return "Complete the ";
    if (kind == 9 && screen == Screen::RewardWindow) return "Collecct ";
    return kEnglish[kind].prefix;
}

std::string EventScreenTexts::GoalSuffix(int kind, bool english) {
    kind = Kind(kind);
    return english ? kEnglish[kind].suffix : kJapanese[kind].suffix;
}

// Kind 5 with goal 10 gives "Catch " + "10" + " fish!", or "魚を10匹釣ろう！" in Japanese. The kind goes
// on unchecked because both halves bring it into range themselves.
std::string EventScreenTexts::GoalText(int kind, int64_t goal, bool english, Screen screen) {
    return GoalPrefix(kind, english, screen) + std::to_string(goal) + GoalSuffix(kind, english);
}

std::string EventScreenTexts::AllClearText(int kind, bool english, Screen screen) {
    kind = Kind(kind);
    if (!english) return kAllClearJapanese[kind];
    // Here only the previous event screen departs from the table; the reward window takes the
    // table's bingo line, unlike in GoalPrefix.
    if (kind == 14 && screen == Screen::Previous) return "Complete bingo!";
    return kAllClearEnglish[kind];
}

std::string EventScreenTexts::RankText(int rank, bool english, bool shown) {
    // The placeholder ignores the rank, so a caller without a valid rank can pass any number along
    // with shown = false.
    if (!shown) return english ? "  -  th" : "  -  位";
    if (!english) return std::to_string(rank) + "位";
    const char* suffix = rank == 1 ? "st" : rank == 2 ? "nd" : rank == 3 ? "rd" : "th";
    return std::to_string(rank) + suffix;
}

std::string EventScreenTexts::TimeLeftText(int remainHour, int remainMinute, int day, bool english) {
    // The remainder of a negative number is zero or negative in C++, which would add days to the
    // time left, so days before the start count as day 0.
    if (day < 0) day = 0;
    // Whole days left in the period are folded into the hours, so the text has no day part. With
    // remainHour 5 and a bracket worth 2, the result is 5 + 24 * 2 = 53 hours; the minutes are
    // printed as given.
    const int hours =
        remainHour + 24 * (Tarn3Define::EventHoldingPeriodCul - day % Tarn3Define::EventHoldingPeriod);
    if (english) return std::to_string(hours) + "hr. " + std::to_string(remainMinute) + "min.";
    return std::to_string(hours) + "時間" + std::to_string(remainMinute) + "分";
}

// The kind is not brought into range here: an unknown one gets the plain number file, whereas the
// text methods would treat it as kind 0.
std::string EventScreenTexts::UnitFile(int kind) {
    switch (kind) {
        case 0:
            return "event/event_ranking_mission_clear";
        case 1:
            return "event/event_ranking_vs_mission_clear";
        case 2:
            return "event/event_ranking_mission_value";
        case 9:
            return "event/event_ranking_coin";
        case 14:
            return "event/event_ranking_bingo";
        default:
            return "common/num";
    }
}

std::string EventScreenTexts::DescriptionFile(int day) {
    const int g = SaveData::EventData::EventGroup(day);
    // The run wraps round the number of descriptions in its group, so they repeat in order: with 3
    // in the group, run 7 shows index 1. The group indexes the array unchecked and its entry must
    // not be zero.
    const int index = SaveData::EventData::EventRun(day) % Tarn3Define::EventGroupMaxNum[g];
    return "event/event_description_" + Utility::TwoDigits(g) + "_" + Utility::TwoDigits(index);
}

}  // namespace tarn
