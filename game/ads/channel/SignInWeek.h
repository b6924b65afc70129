// The sign-in week's rules, apart from its screen: seven days from the week's first day, each signed
// once; a passed unsigned day can still be signed (a make-up day) until all seven are signed and a
// later day has come, when a new week starts. The week is kept in the preference "SignInArr".
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace tarn {

struct SignInDate {
    std::string dateVal;  // "yyyy-MM-dd"
    bool sign = false;
    friend bool operator==(const SignInDate&, const SignInDate&) = default;
};

class SignInWeek {
  public:
    static constexpr const char* PrefKey = "SignInArr";
    static constexpr int Days = 7;
    using Date = std::chrono::year_month_day;

    // "yyyy-MM-dd", exactly; none for any other text or an impossible day.
    static std::optional<Date> ParseDate(const std::string& text);
    static std::string FormatDate(Date date);

    // The stored form: {"target":[{"dateVal":"…","sign":false},…]}, without spaces.
    static std::string ToJson(const std::vector<SignInDate>& week);
    // The stored week, or none (with a log line) when the text is not a week this game wrote:
    // not JSON, no "target" list, not seven days, or a day that is no date.
    static std::optional<std::vector<SignInDate>> FromJson(const std::string& text);

    // The week as it stands on `today`: the stored one, or a new one from today when none is kept
    // (or the old one is complete and over). `SignNum` is today's index from the first day.
    struct Setup {
        std::vector<SignInDate> week;
        int SignNum = 0;
        bool started = false;  // a new week was made and must be stored
    };
    static Setup Begin(const std::optional<std::vector<SignInDate>>& stored, Date today);

    // Whether day `index` can be signed now: today or earlier, and not yet signed.
    static bool Pressable(const Setup& setup, int index);
    static bool IsToday(const std::string& dateVal, Date today);

    // Reads and writes the preference.
    static std::optional<std::vector<SignInDate>> Load();
    static void Store(const std::vector<SignInDate>& week);
};

}  // namespace tarn
