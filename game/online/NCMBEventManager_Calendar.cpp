// The server settings record and the game calendar: the settings record is read, written back so
// that the store stamps it with the server clock, and the calendar is computed from that stamp.
#include <cstdint>
#include <ctime>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/host/DeviceClock.h"
#include "engine/net/Backend.h"
#include "game/core/GameManager.h"
#include "game/core/save/DateTime.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/online/BackendSchema.h"
#include "game/online/NCMBEventManager.h"

namespace tarn {

namespace {

// Times in this file are whole milliseconds since 1970-01-01, and a span becomes a day count by
// integer division, which drops the fraction toward zero.
constexpr int64_t kDayMs = 86400000;
constexpr int64_t kHourMs = 3600000;
// 1970-01-01 in the save records' 100-nanosecond ticks since 0001-01-01.
constexpr int64_t kUnixEpochTicks = 621355968000000000;

// Counts days since 1970-01-01 in the Gregorian calendar. The year is taken to begin in March, so
// a leap day falls at its end and the month lengths follow one formula; January and February
// therefore belong to the year before. For 1970-01-01: year 1969, era 4, yoe 369, doy 306, doe
// 135080, and 4 * 146097 + 135080 - 719468 = 0.
int64_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// A date text read by position: year 0-3, month 5-6, day 8-9, hour 11-12, minute 14-15. With
// withTime false only the date is read (the rest may be anything). Nullopt when a field is not a
// number in its range.
std::optional<int64_t> ParseDate(const std::string& text, bool withTime) {
    // The length is checked before any character is read, so a short text gives nullopt. Only
    // digits pass, so a sign or a blank fails too; the separators between the fields are not
    // looked at.
    auto field = [&](size_t at, size_t n) -> std::optional<int> {
        if (text.size() < at + n) return std::nullopt;
        int v = 0;
        for (size_t i = at; i < at + n; ++i) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            v = v * 10 + (text[i] - '0');
        }
        return v;
    };
    auto y = field(0, 4), mo = field(5, 2), d = field(8, 2);
    if (!y || !mo || !d || *mo < 1 || *mo > 12 || *d < 1 || *d > 31) return std::nullopt;
    int hour = 0, minute = 0;
    if (withTime) {
        auto h = field(11, 2), mi = field(14, 2);
        if (!h || !mi || *h > 23 || *mi > 59) return std::nullopt;
        hour = *h;
        minute = *mi;
    }
    return DaysFromCivil(*y, *mo, *d) * kDayMs + hour * kHourMs + minute * 60000;
}

// The remainder is taken twice because C++ keeps the sign of a negative time: -3600000, one hour
// before 1970, becomes 82800000 and so hour 23, not -1.
int HourOf(int64_t ms) {
    return int(((ms % kDayMs) + kDayMs) % kDayMs / kHourMs);
}
int MinuteOf(int64_t ms) {
    return int(((ms % kHourMs) + kHourMs) % kHourMs / 60000);
}

// The two top bits of the date data carry the kind and the rest the ticks, so the UTC mark is
// joined on with a shift by 62. Data that FromDateData does not accept turns into a default
// DateTime.
DateTime FromUnixMs(int64_t ms) {
    const uint64_t ticks = uint64_t(kUnixEpochTicks + ms * DateTime::TicksPerMillisecond);
    return DateTime::FromDateData(ticks | (uint64_t(DateTime::Kind::Utc) << 62)).value_or(DateTime());
}

// Cut to whole seconds: 1234567 becomes 1234000. It is used only where an answer of the store has
// no update time.
int64_t DeviceNowMs() {
    return eng::DeviceClock::NowMs() / 1000 * 1000;
}

// The device's local time with its offset from UTC, ISO 8601 ("2026-12-29T21:07:53+09:00").
std::string LocalTimeText() {
    std::tm local = eng::DeviceClock::LocalNow();
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
    std::string s = text;
    // strftime writes the offset without a colon, as in "+0900"; the insertion before the last two
    // characters makes it "+09:00".
    if (s.size() >= 5) s.insert(s.size() - 2, ":");
    return s;
}

}  // namespace

const char* NCMBEventManager::SettingsClassName() {
    // Desktop builds are no Android build: the other platforms' class.
    return BackendSchema::SettingsClassAmazon;
}

// Whole days from the release date to the server calendar, so the number grows as time passes.
// Until OnSettingsWritten has set the span, 100000 is returned in its place.
int NCMBEventManager::RemainReleaseTime() const {
    if (!isGetTime) return 100000;
    return int(releaseTimeSpanMs / kDayMs);
}

// Compares the last five decimal digits of the build's number with the server's: 1200345 counts as
// 345, which is latest for a server version of 345 but not of 346. Without a GameManager the build
// counts as 0.
bool NCMBEventManager::IsLatestVersion() const {
    const GameManager* gm = GameManager::Instance();
    return (gm ? gm->VersionInfo() : 0) % 100000 >= version;
}

// The comparison is strict, so a build equal to forcedVersion may go on. A forcedVersion missing
// from the record is read as 0, which forces no build whose number is not negative.
bool NCMBEventManager::IsForcedUpdate() const {
    const GameManager* gm = GameManager::Instance();
    return (gm ? gm->VersionInfo() : 0) % 100000 < forcedVersion;
}

// Starts the chain that sets the calendar: find the record if its id is not known, read it, write
// it back, then compute from the update time of that write. The state goes back to NON first, so
// that a result of an earlier request is not taken for this one's.
void NCMBEventManager::GetNiftyTime() {
    mRequests.push_back("GetNiftyTime");
    mIsGetNiftyTimeState = GET_NIFTY_STATE::NON;
    if (!IsReachableNetwork()) {
        isConnectError = true;
        mIsGetNiftyTimeState = GET_NIFTY_STATE::NOT_CONNECTED_NETWORK;
        return;
    }
    if (!eventManagerId.empty()) {
        GetNiftyTimeSub();
        return;
    }
    FindSettingsRecord();
}

void NCMBEventManager::FindSettingsRecord() {
    // Both counters go up before the request and down at the end of its callback. A follow-up
    // request made inside the callback is counted before this one is taken off, so the counts do
    // not touch zero between two steps of the chain.
    AddAsyncConnectingCount(1);
    ++mNiftyTimeRequests;
    eng::Ref<NCMBEventManager> self = this;
    eng::net::Net::Current().Find(
        eng::net::Query(SettingsClassName()).Limit(1), [self](const eng::net::Answer& a) {
            NCMBEventManager* m = self.Get();
            if (!m) return;
            if (!a.ok()) {
                m->isConnectError = true;
                m->mIsGetNiftyTimeState = GET_NIFTY_STATE::FAILURE_TIME;
            } else {
                m->isConnectError = false;
                // An empty answer is not a connection error: isConnectError is false by now and
                // the state stays NON, so a caller that waits for SUCCESS_TIME or FAILURE_TIME
                // gets neither.
                if (!a.records.empty()) {
                    eng::Log::Info("EventManager発見.登録");
                    m->eventManagerId = a.records[0].ObjectId();
                    if (GameManager* gm = GameManager::Instance())
                        gm->NiftyCloudData().EventManagerId(m->eventManagerId);
                    m->GetNiftyTimeSub();
                } else {
                    eng::Log::Warning(
                        eng::Format("backend: no {0} record; the calendar stays unset", SettingsClassName()));
                }
            }
            --m->mNiftyTimeRequests;
            m->AddAsyncConnectingCount(-1);
        });
}

// Reads the record by its known id and, if its dates are good, writes it back. Only the answer to
// that write moves the calendar.
void NCMBEventManager::GetNiftyTimeSub() {
    if (eventManagerId.empty()) return;
    AddAsyncConnectingCount(1);
    ++mNiftyTimeRequests;
    eng::Ref<NCMBEventManager> self = this;
    const eng::net::Query query =
        eng::net::Query(SettingsClassName()).WhereEqualTo("objectId", eventManagerId);
    eng::net::Net::Current().Find(query, [self](const eng::net::Answer& a) {
        NCMBEventManager* m = self.Get();
        if (!m) return;
        if (!a.ok()) {
            m->isConnectError = true;
            m->mIsGetNiftyTimeState = GET_NIFTY_STATE::FAILURE_TIME;
        } else if (a.records.empty()) {
            // The record went (a store made anew): the first record of the class is looked up again.
            eng::Log::Warning("backend: the settings record found before is gone; looking for it again");
            m->isConnectError = false;
            // The old id is dropped before the search, so if no record is found the next
            // GetNiftyTime searches by class again instead of asking for the lost id.
            m->eventManagerId.clear();
            m->FindSettingsRecord();
        } else if (!m->ReadSettings(a.records[0])) {
            // Settings that cannot be read count as a failed time but leave isConnectError as it
            // was, since the store did answer.
            m->mIsGetNiftyTimeState = GET_NIFTY_STATE::FAILURE_TIME;
        } else {
            // Success is reported once the settings are read, while the write-back is still to
            // come. The calendar is valid only when isGetTime is set, and a failed write-back
            // shows in isConnectError, not in this state.
            m->mIsGetNiftyTimeState = GET_NIFTY_STATE::SUCCESS_TIME;
            m->isConnectError = false;
            eng::net::Record writeBack(SettingsClassName());
            writeBack.SetObjectId(a.records[0].ObjectId());
            // The content of this field does not matter to the calendar; the write exists so that
            // the store gives the record a new update time, which OnSettingsWritten takes as the
            // server's present time.
            writeBack.Set("checkName", std::string("commonUpdate"));
            m->AddAsyncConnectingCount(1);
            ++m->mNiftyTimeRequests;
            eng::net::Net::Current().Save(writeBack, [self](const eng::net::Answer& saved) {
                NCMBEventManager* w = self.Get();
                if (!w) return;
                if (!saved.ok() || saved.records.empty())
                    w->isConnectError = true;
                else
                    w->OnSettingsWritten(saved.records[0]);
                --w->mNiftyTimeRequests;
                w->AddAsyncConnectingCount(-1);
            });
        }
        --m->mNiftyTimeRequests;
        m->AddAsyncConnectingCount(-1);
    });
}

// Checks the three dates before it changes any member, so a false return leaves versions, state
// and dates as they were. OnSettingsWritten relies on this: it parses the kept texts again and
// dereferences the results without a test.
bool NCMBEventManager::ReadSettings(const eng::net::Record& record) {
    eng::Log::Info("EventManager発見.データ取得して日付更新する");
    // A key that is missing or of another kind reads as 0 (no version window, normal state).
    auto integer = [&](const char* key) -> int64_t {
        if (std::optional<int64_t> v = record.GetInteger(key)) return *v;
        eng::Log::Error(
            eng::Format("backend settings: \"{0}\" is missing or not a whole number; 0 is used", key));
        return 0;
    };
    auto text = [&](const char* key) { return record.GetString(key).value_or(std::string()); };
    const std::string start = text("startDate"), last = text("lastDate"), release = text("releaseData");
    if (!ParseDate(start, true) || !ParseDate(last, false) || !ParseDate(release, false)) {
        eng::Log::Error(
            eng::Format("backend settings: a date of \"startDate\" \"{0}\", \"lastDate\" \"{1}\", "
                        "\"releaseData\" \"{2}\" cannot be read; the calendar keeps its values",
                        start.substr(0, 32), last.substr(0, 32), release.substr(0, 32)));
        return false;
    }
    const int64_t rawVersion = integer("version");
    saveVersion = int(rawVersion);
    // Only the last three digits take part in the version checks, while saveVersion keeps the
    // whole number: 12045 gives version 45.
    version = int(rawVersion % 1000);
    eng::Log::Info(eng::Format("server version:{0}", version));
    forcedVersion = int(integer("forcedVersion") % 1000);
    state = int(integer("eventState"));
    startDayString = start;
    lastDayString = last;
    releaseDayString = release;
    eng::Log::Info("server startDate:" + start);
    // Only a positive present number pays: a negative one would take coins away.
    const int64_t coinPresent = integer("coinPresent");
    if (GameManager* gm = GameManager::Instance()) {
        // The flag is raised once for each new amount: with 100 kept, a server value of 100 does
        // nothing, while 300 raises the flag and is kept. The upper bound keeps the cast to int
        // exact; zero and larger amounts are passed over without a log line.
        if (coinPresent > 0 && coinPresent <= INT32_MAX && coinPresent != gm->PlayerData().AllCoinPresent()) {
            gm->AllCoinPresentFlag = true;
            gm->PlayerData().AllCoinPresent(int(coinPresent));
        } else if (coinPresent < 0) {
            eng::Log::Error(
                eng::Format("backend settings: coin present {0} is negative; nothing is given", coinPresent));
        }
    }
    return true;
}

void NCMBEventManager::OnSettingsWritten(const eng::net::Record& saved) {
    isConnectError = false;
    int64_t serverMs = 0;
    if (std::optional<eng::net::DateTime> t = saved.UpdateDate()) {
        serverMs = t->ms;
    } else {
        eng::Log::Warning("backend: the write-back has no update time; the device clock stands in");
        serverMs = DeviceNowMs();
    }
    GameManager* gm = GameManager::Instance();
    if (gm) {
        // The saved time is UTC; the nine hours are added only for the calendar below.
        gm->NowDayTime(FromUnixMs(serverMs));
        gm->Save();
    }
    // ReadSettings checked the three dates.
    const int64_t calendar = serverMs + 9 * kHourMs;
    // The date texts are counted as if they were UTC, so the nine hours added to the server time
    // put both sides on the same UTC+9 clock and their differences are true spans.
    const int64_t start = *ParseDate(startDayString, true);
    const int64_t release = *ParseDate(releaseDayString, false);
    const int64_t last = *ParseDate(lastDayString, false);
    const int64_t span = calendar - start;
    const int day = int(span / kDayMs);
    // Time left until the start's time of day comes round again. Counting from 59 leaves out the
    // minute already running, and a sum of 60 or more gives back the borrowed hour. With a start
    // at 04:30 and the calendar at 21:07: 30 + 59 - 7 = 82, so 22 minutes and no borrow, and 24 -
    // 21 + 4 = 7 hours.
    int minutes = MinuteOf(start) + 59 - MinuteOf(calendar);
    int borrow = 1;
    if (minutes >= 60) {
        minutes -= 60;
        borrow = 0;
    }
    const int hours = ((24 - borrow - HourOf(calendar) + HourOf(start)) % 24 + 24) % 24;
    // Hours and minutes packed as decimal digits, not a count of minutes: 7 hours 22 minutes is
    // 722. The range runs from 0 to 2359.
    remainTime = hours * 100 + minutes;
    releaseTimeSpanMs = calendar - release;
    // Whole days from the start to four hours before midnight at the beginning of the last date. A
    // start on the 5th at 04:00 and a last date of the 19th leave 13 days 16 hours, so 13.
    eventLastDay = int((last - 4 * kHourMs - start) / kDayMs);
    isGetTime = true;
    SetEventCourseDay(day);
    eng::Log::Info(eng::Format(
        "updatedAt:{0} startedAt:{1} timespan day:{2} timespan milli:{3} courseDay:{4} remainig:{5}",
        calendar, start, day, span, day, remainTime));
}

// Counts full 24-hour spans since the last bonus, not changes of date: 23 hours give 0 and 49
// hours give 2. A positive count opens the two one-day flags and saves; BonusDayTime itself is not
// moved here.
int NCMBEventManager::BonusPassTime(const DateTime& nowTime) {
    const GameManager* gm = GameManager::Instance();
    const int64_t last = gm ? gm->BonusDayTime().Ticks() : 0;
    passTime = int((nowTime.Ticks() - last) / DateTime::TicksPerDay);
    if (passTime == 0) return 0;
    // A server time before the last bonus (a negative span) opens nothing.
    if (passTime > 0) {
        GameManager* m = GameManager::Instance();
        m->OpenTournamentOneDayFlag(true);
        m->OpenEventOneDayFlag(true);
        m->Save();
    }
    return passTime;
}

void NCMBEventManager::GetNiftyBonusTime() {
    if (!IsReachableNetwork()) {
        isConnectError = true;
        return;
    }
    GameManager* gm = GameManager::Instance();
    // Works from the saved server time, so a time request must have been answered before for the
    // result to be current. The call also opens the daily flags, and does so before any request is
    // sent, so they stay open even if the stamping fails.
    if (!gm || BonusPassTime(gm->NowDayTime()) <= 0) return;
    if (!IsMissingId(gm->NiftyCloudData().ProfileId())) {
        GetNiftyBonusTimeSub();
        return;
    }
    // A profile upload under way makes the record itself; stamping waits for the next visit.
    if (mIsSendProfileDataFlag) return;
    eng::net::Record profile("ProfileData");
    profile.Set("PlayerName", gm->PlayerName());
    profile.Set("Level", int32_t(gm->PlayerData().Lv));
    AddSyncConnectingCount(1);
    eng::Ref<NCMBEventManager> self = this;
    eng::net::Net::Current().Save(profile, [self](const eng::net::Answer& a) {
        NCMBEventManager* m = self.Get();
        if (!m) return;
        if (!a.ok() || a.records.empty()) {
            m->isConnectError = true;
        } else {
            m->isConnectError = false;
            if (GameManager* g = GameManager::Instance()) {
                // The id must be kept before GetNiftyBonusTimeSub runs, because that method reads
                // it from here and returns at once when it is missing.
                g->NiftyCloudData().ProfileId(a.records[0].ObjectId());
                g->SaveNifty();
            }
            m->GetNiftyBonusTimeSub();
        }
        m->AddSyncConnectingCount(-1);
    });
}

// Looks the profile up by id and writes a time text into it, which makes the store give a fresh
// update time. If the record is not there, nothing is written and the saved time stays.
void NCMBEventManager::GetNiftyBonusTimeSub() {
    GameManager* gm = GameManager::Instance();
    if (!gm || IsMissingId(gm->NiftyCloudData().ProfileId())) return;
    AddSyncConnectingCount(1);
    eng::Ref<NCMBEventManager> self = this;
    const eng::net::Query query =
        eng::net::Query("ProfileData").WhereEqualTo("objectId", *gm->NiftyCloudData().ProfileId());
    eng::net::Net::Current().Find(query, [self](const eng::net::Answer& a) {
        NCMBEventManager* m = self.Get();
        if (!m) return;
        if (!a.ok()) {
            m->isConnectError = true;
        } else {
            m->isConnectError = false;
            for (const eng::net::Record& found : a.records) {
                eng::net::Record stamp("ProfileData");
                stamp.SetObjectId(found.ObjectId());
                stamp.Set("TimeUpdate", LocalTimeText());
                // Counted before the lookup's own count is taken off below, so the connection
                // count stays above zero until the write is answered.
                m->AddSyncConnectingCount(1);
                eng::net::Net::Current().Save(stamp, [self](const eng::net::Answer& saved) {
                    NCMBEventManager* w = self.Get();
                    if (!w) return;
                    if (!saved.ok() || saved.records.empty()) {
                        w->isConnectError = true;
                    } else {
                        w->isConnectError = false;
                        const std::optional<eng::net::DateTime> t = saved.records[0].UpdateDate();
                        if (GameManager* g = GameManager::Instance()) {
                            // The time kept is the store's update time, not the local text just
                            // sent; the device clock is used only when the answer has none.
                            g->NowDayTime(FromUnixMs(t ? t->ms : DeviceNowMs()));
                            g->Save();
                        }
                    }
                    w->AddSyncConnectingCount(-1);
                });
            }
        }
        m->AddSyncConnectingCount(-1);
    });
}

}  // namespace tarn
