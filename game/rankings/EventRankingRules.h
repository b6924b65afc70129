// The event board's rules apart from the screen: the kind and cycle a period shows (the current
// seven days or the seven before), the packed event score read with the kind's scale, the bounds a
// row keeps to be drawn, the second column's text and the two column headers of each kind.
#pragma once

#include <cstdint>
#include <string>

namespace tarn::EventRankingRules {

struct Period {
    int day = 0;    // the day the period is worked out on (never below 0)
    int group = 0;  // one of the seven event groups
    int kind = 0;   // GameManager's EventType
    int cycle = 0;  // day / 49
};
// `previous` 0 for the current period, 1 for the one before. A day before the calendar's start
// (the previous period in the first week, or a server time before it) is read as day 0.
Period PeriodOf(int serverDay, int previous);

struct Values {
    int64_t first = 0;   // the event's count
    int64_t second = 0;  // its fishing points, or the best weight in hundredths for the fish parties
    int64_t cycle = 0;   // the cycle tag
};
// cycle × 10^12 + first × scale + second, read in double with truncation toward zero; a record
// without a score (-1) reads first 0 and second -1.
Values Decode(int kind, double score);
// 0 <= first < the kind's first bound, 0 <= second < its second bound, and of the shown cycle.
bool Valid(int kind, const Values& v, int cycle);
// The two fish parties show the weight with two decimals and its unit; the other kinds a number.
bool ShowsWeight(int kind);
std::string SecondText(int kind, int64_t second, bool english);
// The text files of the two column headers.
const char* FirstHeader(int kind);
const char* SecondHeader(int kind);
// "event/event_name_" + the kind in two digits.
std::string NameFile(int kind);

}  // namespace tarn::EventRankingRules
