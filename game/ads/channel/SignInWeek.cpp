/*
 * Turns the stored text into a week, decides whether that week goes on or a new one begins, and
 * tells which days can be signed. Load passes the preference through FromJson, Begin takes the
 * result with today's date and returns a Setup, Pressable reads that Setup, and Store writes the
 * list back through ToJson. Apart from the preference no state is held here, so the caller keeps
 * the week between calls. FromJson admits only dates that ParseDate accepts, and Begin relies on
 * that.
 */
#include "game/ads/channel/SignInWeek.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"

namespace tarn {

namespace {
// Gives each refusal in FromJson one log line and the same empty result, which Begin answers with
// a new week.
std::optional<std::vector<SignInDate>> RefuseStoredWeek(const char* why) {
    eng::Log::Warning(eng::Format("SignInArr: {0}; a new week starts", why));
    return std::nullopt;
}
}  // namespace

std::optional<SignInWeek::Date> SignInWeek::ParseDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    int parts[3] = {0, 0, 0};
    // Start and length of the year, the month and the day within the text.
    const int spans[3][2] = {{0, 4}, {5, 2}, {8, 2}};
    for (int p = 0; p < 3; ++p)
        for (int i = 0; i < spans[p][1]; ++i) {
            const char c = text[size_t(spans[p][0] + i)];
            if (c < '0' || c > '9') return std::nullopt;
            // Digits are gathered from the left: "12" gives 1, then 1 * 10 + 2 = 12.
            parts[p] = parts[p] * 10 + (c - '0');
        }
    const Date date{std::chrono::year(parts[0]), std::chrono::month(unsigned(parts[1])),
                    std::chrono::day(unsigned(parts[2]))};
    // The digits alone would let month 13 or 30 February through; ok() checks the date against the
    // calendar, leap years included.
    if (!date.ok()) return std::nullopt;
    return date;
}

// Zero padding makes the fixed ten characters that ParseDate demands: month 3 is written as "03".
std::string SignInWeek::FormatDate(Date date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()));
    return text;
}

std::string SignInWeek::ToJson(const std::vector<SignInDate>& week) {
    // The ordered type keeps the keys as inserted, so dateVal is written before sign.
    nlohmann::ordered_json out;
    out["target"] = nlohmann::ordered_json::array();
    for (const SignInDate& d : week) {
        nlohmann::ordered_json entry;
        entry["dateVal"] = d.dateVal;
        entry["sign"] = d.sign;
        out["target"].push_back(entry);
    }
    return out.dump();
}

std::optional<std::vector<SignInDate>> SignInWeek::FromJson(const std::string& text) {
    // With exceptions turned off, a parse failure yields a discarded value, which is not an object
    // and so is refused on the next line.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return RefuseStoredWeek("the stored text is not a JSON object");
    auto target = json.find("target");
    if (target == json.end() || !target->is_array())
        return RefuseStoredWeek("the stored week has no list of days");
    if (target->size() != size_t(Days)) return RefuseStoredWeek("the stored week is not seven days");
    std::vector<SignInDate> week;
    for (const nlohmann::json& entry : *target) {
        if (!entry.is_object()) return RefuseStoredWeek("a stored day is not a record");
        auto date = entry.find("dateVal");
        auto sign = entry.find("sign");
        // Begin dereferences the parsed first date without a check, so a bad date has to be
        // stopped here.
        if (date == entry.end() || !date->is_string() || !ParseDate(date->get<std::string>()))
            return RefuseStoredWeek("a stored day has no date");
        SignInDate day{date->get<std::string>(), false};
        // A missing or non-boolean sign counts as not signed; it does not cost the player the
        // week.
        if (sign != entry.end() && sign->is_boolean()) day.sign = sign->get<bool>();
        week.push_back(std::move(day));
    }
    return week;
}

SignInWeek::Setup SignInWeek::Begin(const std::optional<std::vector<SignInDate>>& stored, Date today) {
    Setup setup;
    if (stored && !stored->empty()) {
        int signedDays = 0;
        for (const SignInDate& d : *stored) signedDays += d.sign ? 1 : 0;
        const bool complete = signedDays == Days;
        // A week from the 1st to the 7th with all days signed is still kept on the 7th and
        // replaced on the 8th. With one day unsigned it stays on the 8th too, so that day can be
        // made up.
        if (!(complete && !IsToday(stored->back().dateVal, today))) {
            setup.week = *stored;
            const Date first = *ParseDate(stored->front().dateVal);
            // Whole days from the first day's midnight to now: the calendar days between them. A
            // week whose first day lies ahead of the clock has no day to sign yet.
            setup.SignNum = int((std::chrono::sys_days(today) - std::chrono::sys_days(first)).count());
            return setup;
        }
    }
    for (int i = 0; i < Days; ++i) {
        // The sum is made in whole days and converted back, so a week runs correctly over the end
        // of a month or year.
        const Date day{std::chrono::sys_days(today) + std::chrono::days(i)};
        setup.week.push_back({FormatDate(day), false});
        if (i > 0) eng::Log::Debug(setup.week.back().dateVal);
    }
    setup.SignNum = 0;
    setup.started = true;
    return setup;
}

bool SignInWeek::Pressable(const Setup& setup, int index) {
    if (index < 0 || index >= int(setup.week.size())) return false;
    // With SignNum 2, indices 0 to 2 are open unless signed; a negative SignNum opens none.
    return index <= setup.SignNum && !setup.week[size_t(index)].sign;
}

bool SignInWeek::IsToday(const std::string& dateVal, Date today) {
    const std::optional<Date> date = ParseDate(dateVal);
    return date && *date == today;
}

std::optional<std::vector<SignInDate>> SignInWeek::Load() {
    const std::string text = eng::PlayerPrefs::GetString(PrefKey);
    // Nothing stored gives an empty list and no warning, unlike refused text; Begin starts a new
    // week for both.
    if (text.empty()) return std::vector<SignInDate>{};
    return FromJson(text);
}

void SignInWeek::Store(const std::vector<SignInDate>& week) {
    const std::string text = ToJson(week);
    eng::Log::Info("保存成功？" + text);
    eng::PlayerPrefs::SetString(PrefKey, text);
}

}  // namespace tarn
