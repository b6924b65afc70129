/*
 * Converts between tick counts and calendar fields. Parse splits a text into six numbers and
 * leaves their ranges to FromParts, which turns the date into days and ticks and packs the kind
 * above them. Year, Month and Day go the other way through Civil, which works out the whole date
 * on each call. Both directions count in 400-year eras of years that begin on 1 March, so a leap
 * day is the last day of its year.
 */
#include "game/core/save/DateTime.h"

#include <charconv>

namespace tarn {

namespace {
// Days between 0001-01-01 and 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t kDaysTo1970 = 719162;

// Days since 1970-01-01 of a civil date (the well-known era-based conversion).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // Day of the March-based year: 1 March gives 2 / 5 + 0 = 0, 1 April gives 155 / 5 + 0 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int64_t(doe) - 719468;
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}
}  // namespace

std::optional<DateTime> DateTime::FromDateData(uint64_t dateData) {
    // Only the tick part is bounded; the kind bits are taken as they come.
    if ((dateData & kTicksMask) > uint64_t(MaxTicks)) return std::nullopt;
    DateTime t;
    t.m_DateData = dateData;
    return t;
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, Kind kind) {
    // The month is tested before DaysInMonth runs, because that function indexes its table with
    // month - 1.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        return std::nullopt;
    }
    const int64_t days = DaysFromCivil(year, unsigned(month), unsigned(day)) + kDaysTo1970;
    const int64_t ticks = days * TicksPerDay +
                          ((int64_t(hour) * 60 + minute) * 60 + second) * TicksPerSecond +
                          int64_t(millisecond) * TicksPerMillisecond;
    DateTime t;
    // MaxTicks is below 2^62, so the kind's two bits never overlap the ticks.
    t.m_DateData = uint64_t(ticks) | (uint64_t(kind) << 62);
    return t;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // Fixed layout "yyyy/MM/dd HH:mm:ss": 19 characters with separators at known places.
    if (text.size() != 19 || text[4] != '/' || text[7] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    int parts[6] = {};
    const size_t at[6] = {0, 5, 8, 11, 14, 17};
    const size_t len[6] = {4, 2, 2, 2, 2, 2};
    for (int i = 0; i < 6; ++i) {
        const char* first = text.data() + at[i];
        const char* last = first + len[i];
        auto [ptr, ec] = std::from_chars(first, last, parts[i]);
        // The number must fill its whole field. A field such as "-1" does parse, and FromParts
        // then refuses it.
        if (ec != std::errc() || ptr != last) return std::nullopt;
    }
    return FromParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

DateTime::Kind DateTime::GetKind() const {
    const uint64_t bits = m_DateData >> 62;
    if (bits == 0) return Kind::Unspecified;
    // A stored 3 also reads as Local, while DateData still returns the bits unchanged.
    return bits == 1 ? Kind::Utc : Kind::Local;
}

void DateTime::Civil(int& year, int& month, int& day) const {
    const int64_t z = Ticks() / TicksPerDay - kDaysTo1970 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes out the leap days before dividing: the era's last day, 146096, gives (146096 - 100 + 4
    // - 1) / 365 = 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(int64_t(yoe) + era * 400 + (month <= 2));
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

}  // namespace tarn
