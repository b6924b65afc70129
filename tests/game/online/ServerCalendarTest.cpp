// The settings record and the game calendar: fetch, write-back, and the numbers the game reads.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/save/DateTime.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "tests/game/online/OnlineFixture.h"

namespace {

using tarn::NCMBEventManager;
using tarn::test::kBackendEpochMs;
using tarn::test::SettingsRecord;
using State = NCMBEventManager::GET_NIFTY_STATE;

// Feeds settings records and server times to the manager and checks the calendar numbers that come
// out. A test stores a record, runs one fetch at a chosen server time and reads the day, the time
// left, the versions and the fetch state. The day number is static while the rest lives in the
// manager, so loops over several cases set back what an earlier case may have changed. The last
// tests cover the daily bonus, which reads the server time through the stamp on the player's
// profile.
constexpr int64_t kHour = 3600000, kMinute = 60000;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ServerCalendar : public tarn::test::OnlineFixture {};

TEST_F(ServerCalendar, TheDayAndTheTimeLeftFollowTheStartDate) {
    // The calendar is the server clock plus nine hours; kBackendEpochMs is 2016-04-01 00:00.
    struct Case {
        const char* start;
        int64_t server;  // ms
        int day;
        int remain;
    };
    // The time left is written as hours times 100 plus minutes and runs to the next day change,
    // which falls at the start date's time of day, less one minute. With a start at 00:30 and a
    // calendar time of 10:10, 9 hours 40 have passed, 14 hours 20 remain, and the result is 1419.
    // Half a day before the start still counts as day 0, with 11 hours 59 left.
    const Case kCases[] = {
        {"2016-04-01 00:00", kBackendEpochMs + 15 * kHour, 1, 2359},                // calendar 04-02 00:00
        {"2016-04-01 00:00", kBackendEpochMs + 90 * kMinute, 0, 1329},              // calendar 10:30
        {"2016-04-01 00:00", kBackendEpochMs + 14 * kHour + 59 * kMinute, 0, 0},    // calendar 23:59
        {"2016-04-01 05:30", kBackendEpochMs - 3 * kHour - 30 * kMinute, 0, 2359},  // calendar 05:30
        {"2016-04-01 00:30", kBackendEpochMs + 70 * kMinute, 0, 1419},              // calendar 10:10
        {"2016-04-01 00:00", kBackendEpochMs - 21 * kHour, 0, 1159},                // 12 h before the start
        {"2016-04-01 00:00", kBackendEpochMs + 100 * 24 * kHour - 9 * kHour, 100, 2359},
    };
    for (const Case& c : kCases) {
        Store({SettingsRecord(c.start)});
        FetchAt(c.server);
        EXPECT_EQ(NCMBEventManager::EventCourseDay(), c.day) << c.start << " " << c.server;
        EXPECT_EQ(backend->RemainTime(), c.remain) << c.start << " " << c.server;
        // Hour and minute are read separately and must put the same number together again, as in
        // 13 times 100 plus 29 for 1329.
        EXPECT_EQ(backend->RemainTimeHour() * 100 + backend->RemainTimeMinute(), c.remain);
        // 2017-03-31 00:00 less four hours, from 2016-04-01 at most 05:30: 363 whole days.
        EXPECT_EQ(backend->EventLastDay(), 363) << c.start;
        EXPECT_EQ(backend->IsGetNiftyTimeState(), State::SUCCESS_TIME);
        EXPECT_TRUE(backend->IsGetTime());
    }
}

TEST_F(ServerCalendar, ADayBeforeTheStartIsTakenAsDayZeroWithALogLine) {
    // The capture has to exist before the fetch, because the line is logged while the answer is
    // handled.
    eng::LogCapture log;
    // Minus 45 hours plus nine gives minus 36, a day and a half early. That is the difference from
    // the case 12 hours before the start, which comes out as 0 by itself.
    FetchAt(kBackendEpochMs - 45 * kHour);  // calendar 36 hours before the start: day -1
    EXPECT_EQ(NCMBEventManager::EventCourseDay(), 0);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "negative"));
}

TEST_F(ServerCalendar, TheServerTimeIsSavedAndTheReleaseDaysCount) {
    EXPECT_EQ(backend->RemainReleaseTime(), 100000) << "before the first answer";
    EXPECT_EQ(NCMBEventManager::EventCourseDay(), 0);
    const int64_t server = kBackendEpochMs + 15 * kHour + 3 * 24 * kHour;  // calendar 2016-04-05 00:00
    FetchAt(server);
    EXPECT_EQ(backend->RemainReleaseTime(), 4);
    // 2016-04-04 15:00 UTC in the save records' ticks.
    const auto expected = tarn::DateTime::FromParts(2016, 4, 4, 15, 0, 0, 0, tarn::DateTime::Kind::Utc);
    // The saved time is the plain server time without the nine hours, which is why it is still
    // April 4 while the calendar has reached April 5.
    EXPECT_EQ(gm->NowDayTime().Ticks(), expected->Ticks());
    EXPECT_EQ(backend->GetAsyncConnectingCount(), 0);
    EXPECT_FALSE(backend->IsConnectError());
    // The write-back went to the record found, with the game's text.
    EXPECT_EQ(store->Calls(eng::net::CallKind::Save), 1);
    const std::string id = backend->EventManagerId();
    EXPECT_EQ(store->GetStore().records.at(id).record.GetString("checkName"), "commonUpdate");
    // A later fetch goes straight to the known record.
    FetchAt(server + 24 * kHour);
    // Two fetches make three queries and not four, because the record's id is known by the second
    // one.
    EXPECT_EQ(store->Calls(eng::net::CallKind::Find), 3);
    EXPECT_EQ(NCMBEventManager::EventCourseDay(), 5);
}

TEST_F(ServerCalendar, VersionsAreReducedAndTheRawOneKept) {
    // Both versions keep their last three digits: 700204 becomes 204 and 123100 becomes 100. The
    // whole number stays readable through SaveVersion.
    Store({SettingsRecord("2016-04-01 00:00", 700204, 123100)});
    FetchAt(kBackendEpochMs);
    EXPECT_EQ(backend->Version(), 204);
    EXPECT_EQ(backend->SaveVersion(), 700204);
    EXPECT_EQ(backend->ForcedVersion(), 100);
}

TEST_F(ServerCalendar, OnlyANewPositiveCoinPresentRaisesTheFlag) {
    struct Case {
        int32_t stored, present;
        bool flag;
    };
    // The present must be above zero and differ from the stored one. A stored 7 followed by 8
    // raises the flag and stores 8; 0 and -5 differ as well but leave both untouched. The 1003 is
    // stored whole, not cut to three digits like a version.
    const Case kCases[] = {{7, 7, false}, {7, 0, false}, {0, -5, false}, {7, 8, true}, {0, 1003, true}};
    for (const Case& c : kCases) {
        gm->AllCoinPresentFlag = false;
        gm->PlayerData().AllCoinPresent(c.stored);
        eng::net::Record settings = SettingsRecord();
        settings.Set("coinPresent", c.present);
        Store({settings});
        FetchAt(kBackendEpochMs);
        EXPECT_EQ(gm->AllCoinPresentFlag, c.flag) << c.stored << " " << c.present;
        EXPECT_EQ(gm->PlayerData().AllCoinPresent(), c.flag ? c.present : c.stored);
    }
}

TEST_F(ServerCalendar, ABadRecordKeepsTheCalendarAndLogs) {
    // Gives the calendar a known day 1, so that a rejected record can be seen to keep it.
    FetchAt(kBackendEpochMs + 15 * kHour);
    ASSERT_EQ(NCMBEventManager::EventCourseDay(), 1);
    struct Case {
        const char* what;
        const char* key;
        eng::net::Value value;
        State state;
        int day;  // after the fetch two days later
    };
    // The fetch comes two days after day 1, so an accepted record gives day 3 and a rejected one
    // leaves 1. Bad dates reject the record, while a bad version merely reads as 0 and lets the
    // dates through.
    const Case kCases[] = {
        {"a start date that cannot be read", "startDate", std::string("2016/4/1"), State::FAILURE_TIME, 1},
        {"a month out of range", "startDate", std::string("2016-13-01 00:00"), State::FAILURE_TIME, 1},
        {"a last date of another type", "lastDate", int32_t(20170331), State::FAILURE_TIME, 1},
        {"a version that is a text reads 0", "version", std::string("1.0"), State::SUCCESS_TIME, 3},
    };
    for (const Case& c : kCases) {
        eng::LogCapture log;
        eng::net::Record settings = SettingsRecord();
        settings.Set(c.key, c.value);
        Store({settings});
        // The day is static and the error flag stays raised, so both are put back before each
        // case.
        NCMBEventManager::SetEventCourseDay(1);
        backend->IsConnectError(false);
        FetchAt(kBackendEpochMs + 15 * kHour + 2 * 24 * kHour);
        EXPECT_EQ(backend->IsGetNiftyTimeState(), c.state) << c.what;
        EXPECT_EQ(NCMBEventManager::EventCourseDay(), c.day) << c.what;
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.key)) << c.what;
        EXPECT_EQ(backend->GetAsyncConnectingCount(), 0) << c.what;
    }
    // Reads what the last case left behind, so the version case has to stay at the end of the
    // table.
    EXPECT_EQ(backend->Version(), 0);
}

TEST_F(ServerCalendar, NoSettingsRecordLeavesTheCalendarUnset) {
    Store({});
    FetchAt(kBackendEpochMs);
    // An empty answer is not a failure: the state stays at its initial value and does not become
    // FAILURE_TIME.
    EXPECT_EQ(backend->IsGetNiftyTimeState(), State::NON);
    EXPECT_FALSE(backend->IsGetTime());
    EXPECT_TRUE(backend->ErrorCheck()) << "zeros: no version or maintenance window";
}

TEST_F(ServerCalendar, AFailingStoreNeverLeavesACountOpen) {
    FetchAt(kBackendEpochMs + 15 * kHour);
    struct Case {
        const char* what;
        eng::net::CallKind kind;
        State state;
    };
    // The two failures sit at different steps. When the write-back fails the settings have already
    // been read, so the state is a success although the connection error is raised.
    const Case kCases[] = {
        {"the fetch fails", eng::net::CallKind::Find, State::FAILURE_TIME},
        {"the write-back fails", eng::net::CallKind::Save, State::SUCCESS_TIME},
    };
    for (const Case& c : kCases) {
        store->FailNext(c.kind);
        FetchAt(kBackendEpochMs + 15 * kHour + 5 * 24 * kHour);
        EXPECT_EQ(backend->IsGetNiftyTimeState(), c.state) << c.what;
        EXPECT_TRUE(backend->IsConnectError()) << c.what;
        // Five days after day 1 would be day 6. Staying at 1 in the second case too shows that the
        // calendar is not moved before the write-back is in.
        EXPECT_EQ(NCMBEventManager::EventCourseDay(), 1) << c.what << ": the calendar keeps its values";
        EXPECT_EQ(backend->GetAsyncConnectingCount(), 0) << c.what;
        EXPECT_FALSE(backend->IsNiftyTimePending()) << c.what;
        backend->IsConnectError(false);
    }
}

TEST_F(ServerCalendar, AnAnswerThatComesTwiceCountsOnce) {
    eng::LogCapture log;
    // With a count of 1 already there, a second lowering would show as 0; starting from zero it
    // could be hidden by a lower limit.
    backend->AddAsyncConnectingCount(1);  // another background request stays open
    store->AnswerNextTwice(eng::net::CallKind::Find);
    FetchAt(kBackendEpochMs + 15 * kHour);
    EXPECT_EQ(backend->GetAsyncConnectingCount(), 1) << "the second answer lowered nothing";
    EXPECT_EQ(NCMBEventManager::EventCourseDay(), 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "answered twice"));
}

TEST_F(ServerCalendar, AnAnswerAfterTheManagerWentIsDropped) {
    backend->GetNiftyTime();
    // Destroyed with the request still open, and stepped once before settling, so the answer
    // arrives when its receiver is gone.
    eng::Destroy(backend->gameObject());
    Step();
    EXPECT_TRUE(tarn::test::SettleBackend());
    // The day is static, so it can still be read, and it has not been moved by the late answer.
    EXPECT_EQ(NCMBEventManager::EventCourseDay(), 0);
}

TEST_F(ServerCalendar, DaysSinceTheLastBonus) {
    const auto last = *tarn::DateTime::FromParts(2016, 4, 10, 12, 0);
    gm->BonusDayTime(last);
    struct Case {
        int hours, minutes;
        int days;
        bool flags;
    };
    // Whole days are counted towards zero: 23:59 gives 0, 72:30 gives 3, and 30 hours backwards
    // gives -1. The two flags go up from one day on, so a clock set back does not raise them.
    const Case kCases[] = {{23, 59, 0, false}, {24, 0, 1, true}, {72, 30, 3, true}, {-30, 0, -1, false}};
    for (const Case& c : kCases) {
        // Lowered for each case, or the flags from the 24-hour case would still be up in the last
        // one.
        gm->OpenTournamentOneDayFlag(false);
        gm->OpenEventOneDayFlag(false);
        // Works in ticks from the last bonus; the 60LL makes the product 64-bit before it is
        // multiplied up to ticks.
        const auto now = tarn::DateTime::FromDateData(
            uint64_t(last.Ticks() + (c.hours * 60LL + c.minutes) * 60 * tarn::DateTime::TicksPerSecond));
        EXPECT_EQ(backend->BonusPassTime(*now), c.days) << c.hours;
        EXPECT_EQ(gm->OpenTournamentOneDayFlag(), c.flags) << c.hours;
        EXPECT_EQ(gm->OpenEventOneDayFlag(), c.flags) << c.hours;
    }
}

TEST_F(ServerCalendar, TheBonusCheckMakesAProfileWithNameAndLevelThenStampsIt) {
    gm->PlayerName("Kei");
    gm->BonusDayTime(*tarn::DateTime::FromParts(2016, 4, 1));
    gm->NowDayTime(*tarn::DateTime::FromParts(2016, 4, 3));
    // Five days after the epoch, and later than the April 3 set above, so the new time can only
    // come from the server.
    store->SetServerTime({kBackendEpochMs + 5 * 24 * kHour});
    backend->GetNiftyBonusTime();
    EXPECT_EQ(backend->GetSyncConnectingCount(), 1) << "a screen waits for it";
    ASSERT_TRUE(tarn::test::SettleBackend());
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);
    // Must be an ASSERT, as the next line dereferences the id.
    ASSERT_TRUE(gm->NiftyCloudData().ProfileId());
    const auto& profile = store->GetStore().records.at(*gm->NiftyCloudData().ProfileId()).record;
    EXPECT_EQ(profile.ClassName(), "ProfileData");
    EXPECT_EQ(profile.GetString("PlayerName"), "Kei");
    EXPECT_EQ(profile.GetInteger("Level"), 1);
    // Presence is enough here; the time itself is checked through NowDayTime below.
    EXPECT_TRUE(profile.GetString("TimeUpdate"));
    // The server clock of the stamp is the new now: 2016-04-06 00:00.
    EXPECT_EQ(gm->NowDayTime().Ticks(), tarn::DateTime::FromParts(2016, 4, 6)->Ticks());
}

}  // namespace
