// The store contract, run against the in-process and the embedded store.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/MemoryBackend.h"
#include "engine/net/SqliteBackend.h"
#include "tests/support/BackendContract.h"
#include "tests/support/TempDir.h"

namespace {

using eng::net::Answer;
using eng::net::Backend;
using eng::net::DateTime;
using eng::net::Error;
using eng::net::Query;
using eng::net::Record;
using eng::net::TakeoverResult;
using eng::net::Value;
using tarn::test::BackendContract;
using tarn::test::BackendContractQueries;
using tarn::test::kStart;
using tarn::test::StoreHarness;
using tarn::test::StoreMaker;

// Client a writes and client b reads, so a value that stayed on the writer's side without reaching
// the store would fail here.
TEST_P(BackendContract, ASaveCreatesARecordThatComesBackWithEveryType) {
    Record r("Profile");
    // The lowest int32 is written as a subtraction because 2147483648 does not fit an int, so
    // negating that literal would happen in a wider type.
    const std::vector<std::pair<std::string, Value>> values = {
        {"s", std::string("名前 and text")},
        {"i32", int32_t(-2147483647 - 1)},
        {"i64", int64_t(9007199254740993)},  // 2^53 + 1: a double would round it
        {"d", 0.1},
        {"f", 2.5f},
        {"yes", true},
        {"i32s", std::vector<int32_t>{1, -2, 3}},
        {"i64s", std::vector<int64_t>{int64_t(1) << 40, -5}},
        {"bools", std::vector<bool>{true, false, true}},
        {"ds", std::vector<double>{1.5, -0.25}},
        {"ss", std::vector<std::string>{"a", "", "c"}},
        {"when", DateTime{kStart + 123}},
    };
    for (const auto& [k, v] : values) r.Set(k, v);
    // The clock is set before the save because both dates are stamped from it. The 5000 ms offset
    // also keeps them apart from the record's own "when" value, which is 123 ms after kStart.
    harness->SetServerTime(kStart + 5000);
    Answer saved = Save(*a, r);
    ASSERT_TRUE(saved.ok());
    ASSERT_EQ(saved.records.size(), 1u);
    const std::string id = saved.records[0].ObjectId();
    EXPECT_EQ(id.size(), 16u);
    EXPECT_EQ(saved.records[0].UpdateDate()->ms, kStart + 5000) << "the update time is the server clock";
    EXPECT_EQ(saved.records[0].CreateDate()->ms, kStart + 5000);

    Answer got = Fetch(*b, "Profile", id);
    ASSERT_TRUE(got.ok());
    const Record& back = got.records.at(0);
    EXPECT_EQ(back.ObjectId(), id);
    for (const auto& [k, v] : values) {
        // Find's result is dereferenced on the next line, so a missing key has to end the test
        // here.
        ASSERT_TRUE(back.Find(k)) << k;
        EXPECT_EQ(*back.Find(k), v) << k;
    }
    // Reading twelve keys from the store must not count as changing them.
    EXPECT_TRUE(back.ChangedKeys().empty());
}

// A name read from a damaged save can hold bytes that are not UTF-8; every store keeps the record,
// the texts as they were or with the bad bytes replaced, and never fails or stops on them.
TEST_P(BackendContract, TextsThatAreNotUtf8AreSavedNotRefused) {
    // The bytes 0xFF and 0xFE never occur in valid UTF-8, so this text is damaged whatever comes
    // before or after them.
    const std::string bad("a\xff\xfe", 3);
    Record r("Profile");
    r.Set("s", bad);
    r.Set("ss", std::vector<std::string>{bad, "b"});
    Answer saved = Save(*a, r);
    ASSERT_TRUE(saved.ok());
    Answer got = Fetch(*b, "Profile", saved.records.at(0).ObjectId());
    ASSERT_TRUE(got.ok());
    const Record& back = got.records.at(0);
    // Just the first byte is compared, since a store may keep the two bad bytes or replace them. A
    // missing key becomes an empty text and fails the compare instead of throwing.
    EXPECT_EQ(back.GetString("s").value_or("").substr(0, 1), "a");
    const auto* list = back.GetAs<std::vector<std::string>>("ss");
    ASSERT_TRUE(list);
    // The damaged entry must keep its place in the list: dropping it would leave one element, and
    // at(1) below would throw.
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(list->at(0).substr(0, 1), "a");
    EXPECT_EQ(list->at(1), "b");
}

TEST_P(BackendContract, AnUpdateWritesOnlyTheKeysSetAndStampsTheTime) {
    Record r("Profile");
    r.Set("Level", int32_t(3));
    r.Set("PlayerName", std::string("Kei"));
    const std::string id = Made(*a, r);

    Record change("Profile");
    // Setting an object id turns the save into an update of that record. Without one, as in the
    // save above, the store makes a new record.
    change.SetObjectId(id);
    change.Set("Level", int32_t(4));
    // The clock moves on by one day (24 * 60 * 60 * 1000 = 86400000 ms), so a create date that was
    // wrongly stamped again would differ from kStart.
    harness->SetServerTime(kStart + 86400000);
    Answer up = Save(*a, change);
    ASSERT_TRUE(up.ok());
    EXPECT_EQ(up.records.at(0).UpdateDate()->ms, kStart + 86400000);
    EXPECT_EQ(up.records.at(0).CreateDate()->ms, kStart);

    Record back = Fetch(*a, "Profile", id).records.at(0);
    EXPECT_EQ(back.GetInteger("Level"), 4);
    EXPECT_EQ(back.GetString("PlayerName"), "Kei") << "a key not set on the update is kept";
}

TEST_P(BackendContract, AMissingObjectIdIsNotFoundForEveryCall) {
    Record change("Profile");
    // This id has 16 characters, the length of the ids the store hands out, so its form gives no
    // other reason to refuse it.
    change.SetObjectId("NoSuchRecord0000");
    change.Set("Level", int32_t(1));
    EXPECT_EQ(CodeOf(Save(*a, change)), Error::Code::NotFound);
    EXPECT_EQ(CodeOf(Fetch(*a, "Profile", "NoSuchRecord0000")), Error::Code::NotFound);
    EXPECT_EQ(CodeOf(Delete(*a, "Profile", "NoSuchRecord0000")), Error::Code::NotFound);
    // An id of another class is not found in this one either.
    Record other("Board1");
    other.Set("sort", int64_t(1));
    const std::string id = Made(*a, other);
    EXPECT_EQ(CodeOf(Fetch(*a, "Profile", id)), Error::Code::NotFound);
}

TEST_P(BackendContract, ADeletedRecordIsGone) {
    Record r("Profile");
    r.Set("Level", int32_t(1));
    const std::string id = Made(*a, r);
    EXPECT_TRUE(Delete(*a, "Profile", id).ok());
    EXPECT_EQ(CodeOf(Fetch(*a, "Profile", id)), Error::Code::NotFound);
    // The deletion must reach queries too, not just the fetch by id.
    EXPECT_EQ(Count(*a, Query("Profile")).count, 0);
}

// The expected answers fix the order of the fixture's six Board1 records by falling sort value: e,
// c, b, d, a, f. A change to the fixture's data has to be worked through these cases by hand.
TEST_P(BackendContractQueries, ConditionsOrderAndLimit) {
    using Q = Query;
    struct Case {
        const char* what;
        Q query;
        const char* names;  // in the answer's order; sorted by hand when the query has no order
        // Number of matches before any limit, so it can exceed the length of names: the query
        // limited to 2 finds "ec" but counts 6.
        int64_t count;
    };
    // The range cases take c1 as included and c2 as excluded. The record a sits exactly on c1 and
    // is found with "greater than or equal", while c lies at c2 or above and drops out.
    const int64_t c1 = 1000000000000, c2 = 2000000000000;
    // The mixed int64 and double cases need an exact compare. As a double, 2^53 + 1 rounds to 2^53
    // and is no longer greater than it, which would lose e. Cut to a whole number, d's
    // 1000000000003.5 becomes 1000000000003 and would fail "greater than 1000000000003".
    const Case cases[] = {
        {"equal on a text", Q("Board1").WhereEqualTo("name", std::string("c")), "c", 1},
        {"equal, int64 value against a double bound", Q("Board1").WhereEqualTo("sort", 1000000000005.0), "b",
         1},
        {"cycle 1 range, descending",
         Q("Board1")
             .WhereGreaterThanOrEqualTo("sort", c1)
             .WhereLessThan("sort", c2)
             .OrderByDescending("sort"),
         "bda", 3},
        {"a double bound between int64 values",
         Q("Board1")
             .WhereGreaterThan("sort", 1000000000003.0)
             .WhereLessThan("sort", c2)
             .OrderByDescending("sort"),
         "bd", 2},
        {"an int64 bound just under a double value",
         Q("Board1")
             .WhereGreaterThan("sort", int64_t(1000000000003))
             .WhereLessThan("sort", c2)
             .OrderByDescending("sort"),
         "bd", 2},
        {"2^53 + 1 is greater than the double 2^53", Q("Board1").WhereGreaterThan("sort", 9007199254740992.0),
         "e", 1},
        {"descending with a limit (the count ignores it)", Q("Board1").OrderByDescending("sort").Limit(2),
         "ec", 6},
        {"greater than own value: the place count",
         Q("Board1").WhereGreaterThan("sort", int64_t(1000000000003)).OrderByDescending("sort").Limit(1), "e",
         4},
        {"not equal to the own profile",
         Q("Board1").WhereNotEqualTo("ProfileId", std::string("e")).OrderByDescending("sort"), "cbdaf", 5},
        {"no match", Q("Board1").WhereGreaterThan("sort", 1e17), "", 0},
        {"a text bound never meets a number", Q("Board1").WhereGreaterThan("sort", std::string("0")), "", 0},
        {"another class of the family", Q("Board2").OrderByDescending("sort"), "?", 1},
        {"a class with no records", Q("Board9").OrderByDescending("sort"), "", 0},
    };
    for (const Case& c : cases) {
        Answer found = Find(*a, c.query);
        // An ASSERT leaves the whole test, so the cases after a failing one are not run; the text
        // in what tells which one it was.
        ASSERT_TRUE(found.ok()) << c.what;
        // The order is compared too. The queries without an OrderByDescending expect at most one
        // record, so no case depends on the order a store picks by itself.
        EXPECT_EQ(Names(found), c.names) << c.what;
        Answer counted = Count(*a, c.query);
        ASSERT_TRUE(counted.ok()) << c.what;
        EXPECT_EQ(counted.count, c.count) << c.what;
    }
}

// Client a repeats one count while both clients write, so a count that a had kept from before b's
// write would show up as stale. The expected numbers run 3, 4, 3, 4, 3.
TEST_P(BackendContractQueries, ACountSeesEveryWriteOfEveryInstallation) {
    const Query above =
        Query("Board1").WhereGreaterThan("sort", int64_t(1000000000000)).WhereLessThan("sort", 3e12);
    EXPECT_EQ(Count(*a, above).count, 3);  // b, c, d
    Record mine("Board1");
    // 2.5e12 lies between the bounds 1e12 and 3e12, so the count rises by one; the later change to
    // 7 takes the same record out of the range again.
    mine.Set("sort", int64_t(2500000000000));
    const std::string id = Made(*b, mine);  // another installation writes
    EXPECT_EQ(Count(*a, above).count, 4);
    Record down("Board1");
    down.SetObjectId(id);
    down.Set("sort", int64_t(7));
    EXPECT_TRUE(Save(*b, down).ok());
    EXPECT_EQ(Count(*a, above).count, 3);
    // The record a starts at exactly 1e12, which the strict lower bound leaves out. Its new value
    // of 1.5e12 and a half brings it into the range.
    Record up = Find(*a, Query("Board1").WhereEqualTo("name", std::string("a"))).records.at(0);
    up.Set("sort", 1500000000000.5);  // its own record, now a double
    EXPECT_TRUE(Save(*a, up).ok());
    EXPECT_EQ(Count(*a, above).count, 4);
    EXPECT_TRUE(Delete(*a, "Board1", up.ObjectId()).ok());
    EXPECT_EQ(Count(*a, above).count, 3);
    EXPECT_EQ(Count(*b, above).count, 3);
}

TEST_P(BackendContractQueries, FindByObjectIdAndByAnIdKey) {
    Answer all = Find(*a, Query("Board1").WhereEqualTo("name", std::string("d")));
    ASSERT_EQ(all.records.size(), 1u);
    const std::string id = all.records[0].ObjectId();
    // The object id is not set with Set like other keys, yet a query can name it as "objectId" and
    // must find the same record from another client.
    Answer byId = Find(*b, Query("Board1").WhereEqualTo("objectId", id).Limit(1));
    ASSERT_EQ(byId.records.size(), 1u);
    // The exact compare holds because this value, a half included, is far below 2^53 and so has an
    // exact double.
    EXPECT_EQ(byId.records[0].GetNumber("sort"), 1000000000003.5);
    EXPECT_EQ(Find(*b, Query("Board1").WhereEqualTo("objectId", std::string("")).Limit(1)).records.size(),
              0u);
}

TEST_P(BackendContract, OnlyTheOwningInstallationChangesItsRecords) {
    Record r("Profile");
    r.Set("Level", int32_t(7));
    const std::string id = Made(*a, r);
    Record change("Profile");
    change.SetObjectId(id);
    change.Set("Level", int32_t(99));
    EXPECT_EQ(CodeOf(Save(*b, change)), Error::Code::Forbidden);
    EXPECT_EQ(CodeOf(Delete(*b, "Profile", id)), Error::Code::Forbidden);
    // Reading a Profile is open to other installations; the refusals above concern writing and
    // deleting.
    EXPECT_EQ(Fetch(*b, "Profile", id).records.at(0).GetInteger("Level"), 7) << "nothing changed";
    // The very change that b was refused passes when a sends it, so it was the sender and not the
    // content that was turned down.
    EXPECT_TRUE(Save(*a, change).ok());
    EXPECT_EQ(Fetch(*b, "Profile", id).records.at(0).GetInteger("Level"), 99);
}

TEST_P(BackendContract, AnOperatorsKeyTakesOnlyZeroFromAClient) {
    Record r("Profile");
    r.Set("gift", int32_t(0));
    r.Set("Level", int32_t(1));
    const std::string id = Made(*a, r);
    struct Case {
        Value value;
        bool allowed;
    };
    // Zero passes in each of the three number types. The refused values catch looser checks: -5
    // would pass a test for "greater than zero", 0.5 would be cut to 0 as an integer, and the text
    // "0" merely looks like a zero.
    const Case kCases[] = {{int32_t(0), true},       {int64_t(0), true},   {0.0, true},
                           {int32_t(5), false},      {int32_t(-5), false}, {0.5, false},
                           {std::string("0"), false}};
    for (const Case& c : kCases) {
        Record change("Profile");
        change.SetObjectId(id);
        change.Set("gift", c.value);
        // The message gives the value's type as a number, so the int32 cases 0, 5 and -5 share one
        // message; the expected result helps to tell them apart.
        EXPECT_EQ(Save(*a, change).ok(), c.allowed) << int(eng::net::TypeOf(c.value));
    }
    Record self("Profile");
    self.Set("gift", int32_t(500));
    EXPECT_EQ(CodeOf(Save(*a, self)), Error::Code::Forbidden) << "nor does a new record give itself one";
    Record other("Profile");
    other.SetObjectId(id);
    other.Set("Level", int32_t(2));
    EXPECT_TRUE(Save(*a, other).ok()) << "the record's other keys are the owner's";
    // The last accepted write was the 0.0 case, so this also reads a whole number from a key last
    // set as a double.
    EXPECT_EQ(Fetch(*b, "Profile", id).records.at(0).GetInteger("gift"), 0);
}

TEST_P(BackendContract, TheSettingsClassIsReadOnlyButItsWriteBack) {
    Record settings("Settings");
    settings.Set("version", int32_t(204));
    settings.Set("checkName", std::string(""));
    // The settings record has to come in as a seed, because a client's attempt to make one is
    // refused, as the save of made below shows.
    Open({settings});
    Answer first = Find(*a, Query("Settings").Limit(1));
    ASSERT_EQ(first.records.size(), 1u);
    const std::string id = first.records[0].ObjectId();
    EXPECT_EQ(first.records[0].GetInteger("version"), 204);

    Record made("Settings");
    made.Set("version", int32_t(1));
    EXPECT_EQ(CodeOf(Save(*a, made)), Error::Code::Forbidden) << "no client makes a settings record";
    // This is a copy of the fetched record and carries its object id, so the save is an update and
    // not another attempt to make a record.
    Record bump = first.records[0];
    bump.Set("version", int32_t(999));
    EXPECT_EQ(CodeOf(Save(*a, bump)), Error::Code::Forbidden);
    EXPECT_EQ(CodeOf(Delete(*a, "Settings", id)), Error::Code::Forbidden);

    Record check = first.records[0];
    check.Set("checkName", std::string("commonUpdate"));
    // The clock moves on by an hour before the write-back; otherwise the new update time could not
    // be told from the old one.
    harness->SetServerTime(kStart + 3600000);
    // Client b writes here after a has read, so this key is not tied to one installation as a
    // Profile's keys are.
    Answer written = Save(*b, check);
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(written.records.at(0).UpdateDate()->ms, kStart + 3600000)
        << "the write-back reads the server clock";
    // Neither the refused 999 nor the write-back of another key has touched the version.
    EXPECT_EQ(Fetch(*a, "Settings", id).records.at(0).GetInteger("version"), 204);
}

TEST_P(BackendContract, TheTakeoverClassIsReadOnlyThroughThePasswordCheck) {
    Record r("Takeover");
    r.Set("TakeoverID", std::string("abcd1234"));
    r.Set("Password", std::string("wxyz"));
    r.Set("Coin", int32_t(500));
    const std::string id = Made(*a, r);

    EXPECT_EQ(CodeOf(Find(*b, Query("Takeover"))), Error::Code::Forbidden);
    EXPECT_EQ(CodeOf(Count(*b, Query("Takeover"))), Error::Code::Forbidden);
    EXPECT_EQ(CodeOf(Fetch(*b, "Takeover", id)), Error::Code::Forbidden);
    EXPECT_EQ(CodeOf(Fetch(*a, "Takeover", id)), Error::Code::Forbidden) << "not even by its owner";

    Answer found = Takeover(*b, "abcd1234", "wxyz");
    ASSERT_TRUE(found.ok());
    // The outcome of the password check is in the takeover field, separate from ok() and the error
    // codes; a caller has to look at both.
    EXPECT_EQ(found.takeover, TakeoverResult::Found);
    ASSERT_EQ(found.records.size(), 1u);
    EXPECT_EQ(found.records[0].GetInteger("Coin"), 500);
    EXPECT_FALSE(found.records[0].Has("Password")) << "the password never leaves the store";

    // The wrong password differs in its last letter alone, so a compare that stops early would
    // take it for the right one.
    Answer wrong = Takeover(*b, "abcd1234", "wxya");
    EXPECT_EQ(wrong.takeover, TakeoverResult::WrongPassword);
    ASSERT_EQ(wrong.records.size(), 1u);
    EXPECT_EQ(wrong.records[0].ObjectId(), id);
    // A wrong password still names the record by its object id but gives none of its values.
    EXPECT_TRUE(wrong.records[0].Values().empty());
    EXPECT_EQ(Takeover(*b, "zzzz9999", "wxyz").takeover, TakeoverResult::NotFound);

    // The receiving installation writes its answer into the record, and nothing else.
    Record answer("Takeover");
    answer.SetObjectId(id);
    answer.Set("Answer", int32_t(3));
    EXPECT_TRUE(Save(*b, answer).ok());
    Record steal("Takeover");
    steal.SetObjectId(id);
    steal.Set("Coin", int32_t(999999));
    // Client b gave the right password above and may still not change Coin: a takeover does not
    // make it the owner of this record.
    EXPECT_EQ(CodeOf(Save(*b, steal)), Error::Code::Forbidden);
    // The issuer reads the answer through the password check as well, since a plain Fetch is
    // refused even to it.
    Answer again = Takeover(*a, "abcd1234", "wxyz");
    EXPECT_EQ(again.records.at(0).GetInteger("Answer"), 3);
    EXPECT_EQ(again.records.at(0).GetInteger("Coin"), 500);
}

TEST_P(BackendContract, ARightTakeoverPasswordHandsTheIssuersRecordsToTheFetcher) {
    Record profile("Profile");
    profile.Set("Level", int32_t(7));
    const std::string profileId = Made(*a, profile);
    Record board("Board1");
    board.Set("sort", int64_t(100));
    const std::string boardId = Made(*a, board);
    std::shared_ptr<Backend> c = Client("install-c");
    // The same profile is saved a second time, now by c. This relies on the first save leaving no
    // object id in it, or c would be updating a's record instead of making its own.
    const std::string othersId = Made(*c, profile);
    Record issue("Takeover");
    issue.Set("TakeoverID", std::string("abcd1234"));
    issue.Set("Password", std::string("wxyz"));
    const std::string issueId = Made(*a, issue);

    // Builds a fresh update for each call, holding the id and the level alone, so nothing is
    // carried over from one attempt to the next.
    auto levelChange = [](const std::string& id, int32_t level) {
        Record change("Profile");
        change.SetObjectId(id);
        change.Set("Level", level);
        return change;
    };
    // Neither a wrong password, an unknown id nor the issuer's own read of its answer moves anything.
    EXPECT_EQ(Takeover(*b, "abcd1234", "wxya").takeover, TakeoverResult::WrongPassword);
    EXPECT_EQ(Takeover(*b, "zzzz9999", "wxyz").takeover, TakeoverResult::NotFound);
    // The issuer's own takeover succeeds but must not change ownership; the two saves below prove
    // it, with b still refused and a still allowed.
    EXPECT_EQ(Takeover(*a, "abcd1234", "wxyz").takeover, TakeoverResult::Found);
    EXPECT_EQ(CodeOf(Save(*b, levelChange(profileId, 8))), Error::Code::Forbidden);
    EXPECT_TRUE(Save(*a, levelChange(profileId, 9)).ok());

    // Ownership moves at this call. It is an ASSERT because the checks below make no sense without
    // it.
    ASSERT_EQ(Takeover(*b, "abcd1234", "wxyz").takeover, TakeoverResult::Found);
    EXPECT_TRUE(Save(*b, levelChange(profileId, 30)).ok()) << "the receiver goes on with the profile";
    EXPECT_EQ(CodeOf(Save(*a, levelChange(profileId, 1))), Error::Code::Forbidden) << "the issuer no more";
    // The 30 is b's write: a's later attempt to set 1 was refused and left no trace.
    EXPECT_EQ(Fetch(*c, "Profile", profileId).records.at(0).GetInteger("Level"), 30);
    Record score("Board1");
    score.SetObjectId(boardId);
    score.Set("sort", int64_t(250));
    EXPECT_TRUE(Save(*b, score).ok()) << "every class moves, the boards too";
    EXPECT_EQ(CodeOf(Save(*b, levelChange(othersId, 2))), Error::Code::Forbidden)
        << "a third installation's records stay its own";

    // The takeover record stays the issuer's: the receiver writes only its answer, the issuer deletes.
    Record steal("Takeover");
    steal.SetObjectId(issueId);
    steal.Set("Password", std::string("0000"));
    EXPECT_EQ(CodeOf(Save(*b, steal)), Error::Code::Forbidden);
    // The issuer can still delete its takeover record although its profile and board now belong to
    // b.
    EXPECT_TRUE(Delete(*a, "Takeover", issueId).ok());
}

TEST_P(BackendContract, AnOperatorsTakeoverRecordHandsNothingOver) {
    Record issue("Takeover");
    issue.Set("TakeoverID", std::string("abcd1234"));
    issue.Set("Password", std::string("wxyz"));
    Record seeded("Profile");
    seeded.Set("Level", int32_t(5));
    // Both records are seeded, so no client has made them. The right password therefore has no
    // issuing client whose records could move to b.
    Open({issue, seeded});
    Answer found = Find(*a, Query("Profile").Limit(1));
    ASSERT_EQ(found.records.size(), 1u);
    ASSERT_EQ(Takeover(*b, "abcd1234", "wxyz").takeover, TakeoverResult::Found);
    Record change("Profile");
    change.SetObjectId(found.records[0].ObjectId());
    change.Set("Level", int32_t(6));
    EXPECT_EQ(CodeOf(Save(*b, change)), Error::Code::Forbidden) << "the seeded records stay the operator's";
}

TEST_P(BackendContract, RepeatedWrongPasswordsHoldTheId) {
    Record r("Takeover");
    r.Set("TakeoverID", std::string("abcd1234"));
    r.Set("Password", std::string("wxyz"));
    Made(*a, r);
    // The clock stands still during these tries, so the three failures and the right password
    // after them fall at the same moment.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Takeover(*b, "abcd1234", "0000").takeover, TakeoverResult::WrongPassword);
    EXPECT_EQ(CodeOf(Takeover(*b, "abcd1234", "wxyz")), Error::Code::TooManyAttempts)
        << "held: even the right password waits";
    // The hold must be over after 60000 ms; how much sooner it may end is not tested.
    harness->SetServerTime(kStart + 60000);
    EXPECT_EQ(Takeover(*b, "abcd1234", "wxyz").takeover, TakeoverResult::Found) << "the hold has passed";
}

TEST_P(BackendContract, NamesThatAreNotTheGamesAreRefusedBeforeTheStore) {
    // The capture has to exist before the refused calls, since their log lines are counted below.
    eng::LogCapture log;
    Record badClass("Profile; DROP TABLE records");
    badClass.Set("Level", int32_t(1));
    EXPECT_EQ(CodeOf(Save(*a, badClass)), Error::Code::BadRequest);
    Record badKey("Profile");
    badKey.Set("Level') --", int32_t(1));
    EXPECT_EQ(CodeOf(Save(*a, badKey)), Error::Code::BadRequest);
    EXPECT_EQ(CodeOf(Find(*a, Query("Profile").WhereEqualTo("x=1 OR 1", int32_t(1)))),
              Error::Code::BadRequest);
    EXPECT_EQ(CodeOf(Find(*a, Query("Unknown"))), Error::Code::BadRequest);
    EXPECT_EQ(CodeOf(Fetch(*a, "Board", "x")), Error::Code::BadRequest) << "a prefix alone is no class";
    // Five calls were refused above, so at least five lines are expected; further lines do no
    // harm.
    EXPECT_GE(log.Lines().size(), 5u);
    // Texts that look like SQL are plain values.
    Record quoted("Profile");
    quoted.Set("PlayerName", std::string("'); DELETE FROM fields; --"));
    const std::string id = Made(*a, quoted);
    EXPECT_EQ(Fetch(*a, "Profile", id).records.at(0).GetString("PlayerName"), "'); DELETE FROM fields; --");
}

// --- the stores ---

class MemoryHarness final : public StoreHarness {
  public:
    // Every client comes from this first backend through OtherClient, which is how they share one
    // set of records.
    MemoryHarness(const eng::net::Schema& schema, const std::vector<Record>& seed)
        : m_First(std::make_shared<eng::net::MemoryBackend>(schema, "seed")) {
        m_First->Seed(seed);
    }
    std::shared_ptr<Backend> Client(const std::string& installation) override {
        return m_First->OtherClient(installation);
    }
    void SetServerTime(int64_t ms) override { m_First->SetServerTime({ms}); }
    // Nothing to wait for here, unlike the SQLite harness, which flushes the client's queued work.
    void Settle(Backend&) override {}

  private:
    std::shared_ptr<eng::net::MemoryBackend> m_First;
};

// Each client is a backend of its own on the same database file, so what one writes reaches
// another through that file. The clock is the other thing they share.
class SqliteHarness final : public StoreHarness {
  public:
    SqliteHarness(const eng::net::Schema& schema, const std::vector<Record>& seed) : m_Schema(schema) {
        // This must come before the seeder is made: Options copies the pointer into the clock
        // function, and a null one would be dereferenced at the first reading. The clock stands at
        // 0 until SetServerTime is called.
        m_Now = std::make_shared<std::atomic<int64_t>>(0);
        // The store is made (and seeded) by its first client.
        m_Seeder = std::make_shared<eng::net::SqliteBackend>(m_Schema, Options("seed", seed));
    }
    std::shared_ptr<Backend> Client(const std::string& installation) override {
        return std::make_shared<eng::net::SqliteBackend>(m_Schema, Options(installation, {}));
    }
    // All clients read the same counter, so the new time holds for them at once. It is atomic
    // because a backend may read it from its own thread.
    void SetServerTime(int64_t ms) override { *m_Now = ms; }
    // The cast is unchecked, so the client must be one made by this harness.
    void Settle(Backend& client) override { static_cast<eng::net::SqliteBackend&>(client).Flush(); }

  private:
    eng::net::SqliteBackend::Options Options(const std::string& installation, std::vector<Record> seed) {
        eng::net::SqliteBackend::Options o;
        o.path = m_Dir.File("backend.db");
        o.installation = installation;
        // The list is captured by value because the backend may call this after Options has
        // returned and its parameter is gone.
        o.seed = [seed] { return seed; };
        // The copied shared_ptr keeps the counter alive for as long as a backend holds this
        // function, even beyond the harness.
        o.clock = [now = m_Now] { return now->load(); };
        return o;
    }
    // Declared first and so destroyed last: the seeder below is gone before the folder with its
    // database is. Clients handed out are not held here and have to be released by their users.
    tarn::test::TempDir m_Dir;
    eng::net::Schema m_Schema;
    std::shared_ptr<std::atomic<int64_t>> m_Now;
    std::shared_ptr<eng::net::SqliteBackend> m_Seeder;
};

// tarn-server's tests compile these cases too and instantiate them for the server's stores alone.
#ifndef TARN_CONTRACT_CASES_ONLY
const StoreMaker kMemory{"Memory", [](const eng::net::Schema& s, const std::vector<Record>& seed) {
                             return std::unique_ptr<StoreHarness>(new MemoryHarness(s, seed));
                         }};
const StoreMaker kSqlite{"Sqlite", [](const eng::net::Schema& s, const std::vector<Record>& seed) {
                             return std::unique_ptr<StoreHarness>(new SqliteHarness(s, seed));
                         }};
// Gives the last part of the test name, as in Stores/BackendContract.ADeletedRecordIsGone/Sqlite.
// GoogleTest needs these names to be unique and free of spaces and punctuation.
std::string StoreName(const ::testing::TestParamInfo<StoreMaker>& info) {
    return info.param.name;
}

// The two suites are parameterized separately, so a new store has to be added to both lines.
INSTANTIATE_TEST_SUITE_P(Stores, BackendContract, ::testing::Values(kMemory, kSqlite), StoreName);
INSTANTIATE_TEST_SUITE_P(Stores, BackendContractQueries, ::testing::Values(kMemory, kSqlite), StoreName);
#endif

}  // namespace
