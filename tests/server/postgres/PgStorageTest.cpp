// The PostgreSQL storage on a real cluster: what its tables must get right beyond the contract
// suite (exact numbers, texts as bytes, a board of many records), and what a shared database brings
// (several connections at once, two servers on one database, a restarted database, one that
// cannot be reached).
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "server/postgres/PgStorage.h"
#include "tests/server/postgres/PgTestDatabase.h"
#include "tests/support/BackendContract.h"

namespace {

using eng::net::Answer;
using eng::net::CallKind;
using eng::net::DateTime;
using eng::net::Error;
using eng::net::Query;
using eng::net::Record;
using eng::net::Request;
using eng::net::TakeoverResult;
using eng::net::Value;
using tarn::server::PgStorage;

constexpr int64_t kPgNow = 1459468800000;  // 2016-04-01 00:00 UTC

class PgStorageTest : public ::testing::Test {
  protected:
    std::unique_ptr<PgStorage> Open(const std::vector<Record>& seed = {}, int connections = 4) {
        tarn::server::StorageOptions o;
        o.address = db->Conninfo();
        o.connections = connections;
        o.seed = [seed] { return seed; };
        return std::make_unique<PgStorage>(tarn::test::ContractSchema(), o, kPgNow);
    }
    void SetUp() override {
        db = tarn::test::PgTestDatabase::Make(whyNot);
        if (!db) GTEST_SKIP() << whyNot;
        store = Open();
        ASSERT_TRUE(store->IsOpen());
    }
    Answer Run(Request r, const std::string& who = "install-a", int64_t now = kPgNow) {
        return store->Execute(r, who, now);
    }
    std::string Save(const Record& rec, const std::string& who = "install-a") {
        Request r;
        r.kind = CallKind::Save;
        r.record = rec;
        Answer a = Run(r, who);
        EXPECT_TRUE(a.ok()) << (a.error ? a.error->message : "");
        return a.records.empty() ? std::string() : a.records[0].ObjectId();
    }
    Answer Find(const Query& q) {
        Request r;
        r.kind = CallKind::Find;
        r.query = q;
        return Run(r);
    }
    int64_t Count(const Query& q) {
        Request r;
        r.kind = CallKind::Count;
        r.query = q;
        Answer a = Run(r);
        EXPECT_TRUE(a.ok()) << (a.error ? a.error->message : "");
        return a.count;
    }
    Answer Fetch(const std::string& cls, const std::string& id) {
        Request r;
        r.kind = CallKind::Fetch;
        r.className = cls;
        r.objectId = id;
        return Run(r);
    }
    Answer Takeover(const std::string& id, const std::string& password, PgStorage& on, int64_t now) {
        Request r;
        r.kind = CallKind::Takeover;
        r.className = "Takeover";
        r.takeoverId = id;
        r.takeoverPassword = password;
        return on.Execute(r, "install-b", now);
    }

    std::string whyNot;
    std::unique_ptr<tarn::test::PgTestDatabase> db;
    std::unique_ptr<PgStorage> store;
};

// Numbers are compared by their true values, whatever the type each side was saved with.
TEST_F(PgStorageTest, NumbersCompareByTheirExactValues) {
    const int64_t big = int64_t(1) << 53;
    struct Row {
        const char* name;
        Value sort;
    };
    const Row rows[] = {
        {"2^53", big},
        {"2^53+1", big + 1},
        {"2^53 as double", double(big)},
        {"0.1", 0.1},
        {"0.1f", 0.1f},
        {"-2.5", -2.5},
        {"inf", std::numeric_limits<double>::infinity()},
        {"true", true},
        {"date", DateTime{kPgNow}},
    };
    for (const Row& row : rows) {
        Record r("Board1");
        r.Set("name", std::string(row.name));
        r.Set("sort", row.sort);
        Save(r);
    }
    struct Case {
        const char* what;
        Query query;
        int64_t count;
    };
    const Case cases[] = {
        // 2^53 (the int64 and the double), 2^53+1 and infinity are above 2^53 - 1; the date is not.
        {"greater than 2^53-1", Query("Board1").WhereGreaterThan("sort", big - 1), 4},
        // Only the int64 2^53+1 and infinity lie above the double 2^53.
        {"greater than the double 2^53", Query("Board1").WhereGreaterThan("sort", double(big)), 2},
        {"equal to the int64 2^53", Query("Board1").WhereEqualTo("sort", big), 2},
        // 0.1f is 0.100000001490116..., just above the double 0.1.
        {"greater than the double 0.1, below 1",
         Query("Board1").WhereGreaterThan("sort", 0.1).WhereLessThan("sort", int32_t(1)), 1},
        {"equal to the double 0.1", Query("Board1").WhereEqualTo("sort", 0.1), 1},
        // true is 1, and -2.5 lies below 0.
        {"at most 1", Query("Board1").WhereLessThanOrEqualTo("sort", int64_t(1)), 4},
        {"below -2", Query("Board1").WhereLessThan("sort", int32_t(-2)), 1},
        {"a NaN bound meets nothing", Query("Board1").WhereGreaterThan("sort", std::nan("")), 0},
        {"a text bound meets no number", Query("Board1").WhereGreaterThan("sort", std::string("")), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Count(c.query), c.count) << c.what;

    Answer top = Find(Query("Board1").OrderByDescending("sort").Limit(3));
    ASSERT_TRUE(top.ok());
    ASSERT_EQ(top.records.size(), 3u);
    EXPECT_EQ(top.records[0].GetString("name"), "inf");
    EXPECT_EQ(top.records[1].GetString("name"), "2^53+1");
}

TEST_F(PgStorageTest, EveryNumberComesBackAsItWasSaved) {
    const Value values[] = {
        Value(std::numeric_limits<int64_t>::min()),
        Value(std::numeric_limits<int64_t>::max()),
        Value(std::numeric_limits<double>::max()),
        Value(std::numeric_limits<double>::denorm_min()),
        Value(-std::numeric_limits<double>::infinity()),
        Value(1e-300),
        Value(123456.789f),
        Value(std::numeric_limits<float>::max()),
    };
    Record r("Profile");
    for (size_t i = 0; i < std::size(values); ++i) r.Set("v" + std::to_string(i), values[i]);
    r.Set("nan", std::nan(""));
    const std::string id = Save(r);
    Answer got = Fetch("Profile", id);
    ASSERT_TRUE(got.ok());
    const Record& back = got.records.at(0);
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(*back.Find("v" + std::to_string(i)), values[i]) << i;
    const double* nan = back.GetAs<double>("nan");
    ASSERT_TRUE(nan);
    EXPECT_TRUE(std::isnan(*nan));
}

// Texts are bytes: any bytes survive (a NUL, bytes that are not UTF-8), and they order as bytes.
TEST_F(PgStorageTest, TextsAreKeptAndComparedAsBytes) {
    const std::string odd("a\0b\xff\xfe", 5);
    const char* names[] = {"B", "a", "\xc3\xa9", "ab"};
    for (const char* n : names) {
        Record r("Board1");
        r.Set("name", std::string(n));
        Save(r);
    }
    Record r("Board1");
    r.Set("name", odd);
    r.Set("list", std::vector<std::string>{"x", "名前"});
    const std::string id = Save(r);
    Answer got = Fetch("Board1", id);
    ASSERT_TRUE(got.ok());
    EXPECT_EQ(got.records.at(0).GetString("name"), odd);
    EXPECT_EQ(*got.records.at(0).Find("list"), Value(std::vector<std::string>{"x", "名前"}));

    // "B" (0x42) < "a" (0x61) < "a\0..." < "ab" < "é" (0xc3 0xa9).
    EXPECT_EQ(Count(Query("Board1").WhereGreaterThan("name", std::string("a"))), 3);
    EXPECT_EQ(Count(Query("Board1").WhereLessThan("name", std::string("a"))), 1);
    EXPECT_EQ(Count(Query("Board1").WhereEqualTo("name", odd)), 1);
    // An object id that no store would give still gets an answer, not a failure.
    EXPECT_EQ(Count(Query("Board1").WhereEqualTo("objectId", odd)), 0);
    EXPECT_EQ(Count(Query("Board1").WhereLessThan("objectId", std::string("\xff"))), 5);
    Answer missing = Fetch("Board1", odd);
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->code, Error::Code::NotFound);
}

// A board as the game reads it: the top of the class and a player's own place.
TEST_F(PgStorageTest, ABoardsTopAndOwnPlace) {
    for (int i = 0; i < 300; ++i) {
        Record r("Board1");
        r.Set("sort", int64_t(i % 100));  // three records of each score 0..99
        r.Set("name", std::to_string(i));
        Save(r, "install-" + std::to_string(i % 7));
    }
    Answer top = Find(Query("Board1").OrderByDescending("sort").Limit(25));
    ASSERT_TRUE(top.ok());
    ASSERT_EQ(top.records.size(), 25u);
    // 25 records: the three 99s, the three 98s, ... down to the first of the 91s.
    EXPECT_EQ(top.records.front().GetInteger("sort"), 99);
    EXPECT_EQ(top.records.back().GetInteger("sort"), 91);
    for (size_t i = 1; i < top.records.size(); ++i) {
        const auto& a = top.records[i - 1];
        const auto& b = top.records[i];
        const bool ordered = *a.GetInteger("sort") > *b.GetInteger("sort") ||
                             (*a.GetInteger("sort") == *b.GetInteger("sort") && a.ObjectId() > b.ObjectId());
        EXPECT_TRUE(ordered) << "equal scores go by object id, the greater first, at " << i;
    }
    // A player on 50 has the 49 scores 51..99 above, three records each.
    EXPECT_EQ(Count(Query("Board1").WhereGreaterThan("sort", int64_t(50))), 147);
}

// The own place is counted from the board's numbers kept in memory; every write brings them along,
// this server's and another's on the same database, whatever it does to the number.
TEST_F(PgStorageTest, AnOwnPlaceFollowsEveryWriteOfEveryServer) {
    std::vector<std::string> ids;
    for (int64_t score : {10, 20, 30, 40, 50}) {
        Record r("Board1");
        r.Set("sort", score);
        ids.push_back(Save(r));
    }
    auto above = [&](int64_t score) { return Count(Query("Board1").WhereGreaterThan("sort", score)); };
    auto change = [&](const std::string& id, Value v, PgStorage& on) {
        Request r;
        r.kind = CallKind::Save;
        r.record = Record("Board1");
        r.record.SetObjectId(id);
        r.record.Set("sort", std::move(v));
        EXPECT_TRUE(on.Execute(r, "install-a", kPgNow).ok());
    };
    EXPECT_EQ(above(25), 3);
    change(ids[2], int64_t(5), *store);  // 30 -> 5
    EXPECT_EQ(above(25), 2);
    EXPECT_EQ(Count(Query("Board1")
                        .WhereGreaterThanOrEqualTo("sort", int64_t(5))
                        .WhereLessThanOrEqualTo("sort", int64_t(20))),
              3);
    change(ids[3], std::string("forty"), *store);  // a text is no number on the board
    EXPECT_EQ(above(25), 1);
    Request del;
    del.kind = CallKind::Delete;
    del.className = "Board1";
    del.objectId = ids[4];
    ASSERT_TRUE(Run(del).ok());
    EXPECT_EQ(above(25), 0);
    EXPECT_EQ(above(0), 3);

    std::unique_ptr<PgStorage> other = Open();
    ASSERT_TRUE(other->IsOpen());
    change(ids[0], int64_t(90), *other);
    Request add;
    add.kind = CallKind::Save;
    add.record = Record("Board1");
    add.record.Set("sort", 2.5);
    ASSERT_TRUE(other->Execute(add, "install-b", kPgNow).ok());
    EXPECT_EQ(above(25), 1) << "the other server's change is counted here";
    EXPECT_EQ(above(0), 4);
    EXPECT_EQ(Count(Query("Board1").WhereLessThan("sort", int64_t(5))), 1);

    // Writes of one class from many threads at once leave the kept numbers right.
    constexpr int kThreads = 8, kEach = 10;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            Request r;
            r.kind = CallKind::Save;
            r.record = Record("Board1");
            r.record.Set("sort", int64_t(1000 + t));
            Answer made = store->Execute(r, "install-a", kPgNow);
            ASSERT_TRUE(made.ok());
            for (int i = 1; i <= kEach; ++i) {
                change(made.records.at(0).ObjectId(), int64_t(1000 + 100 * i + t), i % 2 ? *store : *other);
                above(1000);
            }
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(above(1999), kThreads) << "each thread's record ends on 2000 + t";
    EXPECT_EQ(above(25), kThreads + 1);
}

// A save that sets no key (a record saved again as it was fetched, as the game refreshes the
// computer entrants) or only a key that is no number leaves every kept number where it was.
TEST_F(PgStorageTest, ASaveThatChangesNoNumberKeepsTheOwnPlace) {
    std::vector<std::string> ids;
    for (int64_t score : {10, 20, 30}) {
        Record r("Board1");
        r.Set("sort", score);
        r.Set("name", std::string("entrant"));
        ids.push_back(Save(r));
    }
    auto above = [&](int64_t score) { return Count(Query("Board1").WhereGreaterThan("sort", score)); };
    ASSERT_EQ(above(15), 2);  // the numbers are kept from here on
    for (int round = 0; round < 3; ++round)
        for (const std::string& id : ids) {
            Answer fetched = Fetch("Board1", id);
            ASSERT_TRUE(fetched.ok());
            Request again;
            again.kind = CallKind::Save;
            again.record = fetched.records.at(0);
            ASSERT_TRUE(again.record.ChangedKeys().empty());
            ASSERT_TRUE(Run(again).ok());
            again.record.Set("name", std::string("renamed"));
            ASSERT_TRUE(Run(again).ok());
        }
    EXPECT_EQ(above(15), 2);
    EXPECT_EQ(above(0), 3);
    EXPECT_EQ(Count(Query("Board1").WhereGreaterThanOrEqualTo("sort", int64_t(0))), 3);
}

TEST_F(PgStorageTest, CallsFromManyThreadsAllLand) {
    constexpr int kThreads = 8, kEach = 25;
    std::vector<std::thread> threads;
    std::atomic<int> failed{0};
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                Request r;
                r.kind = CallKind::Save;
                r.record = Record("Board1");
                r.record.Set("sort", int64_t(t * 1000 + i));
                if (!store->Execute(r, "install-" + std::to_string(t), kPgNow).ok()) ++failed;
                Request c;
                c.kind = CallKind::Count;
                c.query = Query("Board1").WhereGreaterThan("sort", int64_t(t * 1000 + i));
                if (!store->Execute(c, "install-" + std::to_string(t), kPgNow).ok()) ++failed;
            }
        });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(failed.load(), 0);
    EXPECT_EQ(Count(Query("Board1")), kThreads * kEach);
}

TEST_F(PgStorageTest, TwoServersOnOneDatabaseSeedItOnceAndShareTheTakeoverHold) {
    db->Exec("DROP TABLE tarn_fields, tarn_records, tarn_meta, tarn_takeover_holds");
    Record settings("Settings");
    settings.Set("version", int64_t(100000));
    Record takeover("Takeover");
    takeover.Set("TakeoverID", std::string("ID-1"));
    takeover.Set("Password", std::string("secret"));
    std::unique_ptr<PgStorage> first, second;
    std::thread a([&] { first = Open({settings, takeover}); });
    std::thread b([&] { second = Open({settings, takeover}); });
    a.join();
    b.join();
    ASSERT_TRUE(first->IsOpen());
    ASSERT_TRUE(second->IsOpen());
    EXPECT_EQ(db->Scalar("SELECT count(*) FROM tarn_records"), "2");
    EXPECT_EQ(db->Scalar("SELECT count(*) FROM tarn_fields WHERE encode(txt, 'escape') = 'secret'"), "0")
        << "the takeover password is kept only as its salted hash";

    // The contract schema holds an id after three wrong passwords in a row, for a minute.
    EXPECT_EQ(Takeover("ID-1", "wrong", *first, kPgNow).takeover, TakeoverResult::WrongPassword);
    EXPECT_EQ(Takeover("ID-1", "wrong", *second, kPgNow + 1).takeover, TakeoverResult::WrongPassword);
    EXPECT_EQ(Takeover("ID-1", "wrong", *first, kPgNow + 2).takeover, TakeoverResult::WrongPassword);
    Answer held = Takeover("ID-1", "secret", *second, kPgNow + 3);
    ASSERT_TRUE(held.error);
    EXPECT_EQ(held.error->code, Error::Code::TooManyAttempts) << "the other server holds the id too";
    Answer later = Takeover("ID-1", "secret", *second, kPgNow + 2 + 60000);
    ASSERT_TRUE(later.ok());
    EXPECT_EQ(later.takeover, TakeoverResult::Found);
    EXPECT_FALSE(later.records.at(0).Has("Password"));
}

TEST_F(PgStorageTest, ARestartedDatabaseCostsNoCall) {
    Record r("Profile");
    r.Set("Level", int32_t(1));
    const std::string id = Save(r);
    db->DropSessions();            // as when the database restarts: every open connection is gone
    for (int i = 0; i < 6; ++i) {  // more calls than connections, so each is found lost and made anew
        Answer got = Fetch("Profile", id);
        EXPECT_TRUE(got.ok()) << i << ": " << (got.error ? got.error->message : "");
    }
    Record change("Profile");
    change.SetObjectId(id);
    change.Set("Level", int32_t(2));
    db->DropSessions();
    Save(change);
    EXPECT_EQ(Fetch("Profile", id).records.at(0).GetInteger("Level"), 2);
}

TEST_F(PgStorageTest, ADatabaseOfAnotherFormatIsLeftAsItIs) {
    db->Exec("UPDATE tarn_meta SET value = '99' WHERE key = 'format'");
    eng::LogCapture log;
    std::unique_ptr<PgStorage> other = Open();
    EXPECT_FALSE(other->IsOpen());
    EXPECT_TRUE(log.Contains("store format 99"));
    EXPECT_EQ(db->Scalar("SELECT value FROM tarn_meta WHERE key = 'format'"), "99");
    Request r;
    r.kind = CallKind::Count;
    r.query = Query("Board1");
    Answer a = other->Execute(r, "install-a", kPgNow);
    ASSERT_TRUE(a.error);
    EXPECT_EQ(a.error->code, Error::Code::StoreFailure);
}

TEST_F(PgStorageTest, InstallationsAreFoundByTheirTokensHash) {
    EXPECT_TRUE(store->RegisterInstallation("install-a", "hash-a", kPgNow));
    EXPECT_TRUE(store->RegisterInstallation("install-b", "hash-b", kPgNow));
    EXPECT_EQ(store->InstallationOf("hash-a"), "install-a");
    EXPECT_EQ(store->InstallationOf("hash-b"), "install-b");
    EXPECT_EQ(store->InstallationOf("hash-c"), std::nullopt);
    EXPECT_EQ(store->InstallationOf(std::string("hash-a\0", 7)), std::nullopt);
    eng::LogCapture log;
    EXPECT_FALSE(store->RegisterInstallation("install-c", "hash-a", kPgNow))
        << "a token hash is one installation's";
    EXPECT_EQ(store->InstallationOf("hash-a"), "install-a");
    // A second server on the database knows them too.
    EXPECT_EQ(Open()->InstallationOf("hash-b"), "install-b");
}

TEST_F(PgStorageTest, AnUnreachableDatabaseIsSaidWithoutItsPassword) {
    eng::LogCapture log;
    tarn::server::StorageOptions o;
    // Port 1 on loopback: nothing listens there.
    o.address =
        "host=127.0.0.1 port=1 dbname=tarn user=tarn password=" + db->Password() + " connect_timeout=2";
    PgStorage dead(tarn::test::ContractSchema(), o, kPgNow);
    EXPECT_FALSE(dead.IsOpen());
    EXPECT_TRUE(log.Contains("PostgreSQL cannot be reached"));
    EXPECT_FALSE(log.Contains(db->Password()));
}

}  // namespace
